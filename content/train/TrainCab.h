#pragma once
// The cab interior: a cab shell, the cab camera with its look-around, and four levers on the
// layer "Controls3d" (throttle, gear, track change and a spare horizontal one). It is not a child
// of the engine body: the engine eases it toward its pose marker each late frame, so its lever
// colliders never become part of the body's contacts.
#include "platform/core/Builder.h"
#include "sim/Controls3d.h"

namespace content {

struct TrainCabParts {
    platform::Ref<platform::SceneObject> interior;
    platform::Ref<platform::SceneObject> camera;
    platform::Ref<Controls3d> throttle, gear, track, horizontal;
};

class TrainCab {
  public:
    // Builds the interior under `root`, hidden; it starts at the pose marker's place.
    static TrainCabParts Build(platform::ObjectBuilder& root, platform::Vector3 at);
};

}  // namespace content
