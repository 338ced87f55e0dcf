#pragma once
// The stored template "Train": the engine standing a little ahead of its three coaches (it
// couples by reversing onto them), the coupler with its two hinge joints, the five engine
// models, camera anchors, the cab with its levers, nine sound sources and eleven clips, the
// passengers' paths and seats. The template's origin is where the engine stands; the coaches
// stand behind it along −z.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace content {

class TrainTemplate {
  public:
    static constexpr const char* Path = "Train";

    static void Register();  // under Path
    // Builds one train at the origin (what Instantiate copies).
    static platform::Ref<platform::SceneObject> Build();
};

}  // namespace content
