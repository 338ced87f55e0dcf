#pragma once
// The people waiting on the start station's platform: one boarding group (level 1) that walks
// the train's paths to their seats when the engine couples.
#include "platform/core/Builder.h"

namespace content {

class Passengers {
  public:
    static constexpr int Count = 6;
    // The group under `parent`, standing right of the track behind the stop point.
    static platform::Ref<platform::SceneObject> Build(platform::Transform* parent = nullptr);
};

}  // namespace content
