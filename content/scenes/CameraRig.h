#pragma once
// The main camera rig (tag "MainCamera": the chase, orbit and cab views, with the audio listener)
// and the map camera, which looks straight down with screen-up along world −x and screen-right
// along world +z, over the whole network.
#include "platform/core/Builder.h"
#include "platform/present/Camera.h"

class Camfollow;

namespace content {

struct CameraRigParts {
    platform::Ref<Camfollow> rig;
    platform::Ref<platform::Camera> map;
};

class CameraRig {
  public:
    // The orbit starts around `target` (the train's body target) at a yaw of `yaw` degrees:
    // behind the train looking along the track, or ahead of the engine looking back at the
    // coaches while it has to couple.
    static CameraRigParts Build(platform::Vector3 target, float yaw, platform::Vector3 mapCentre);
    // The yaw the orbit starts at for a train standing at `heading` degrees, not yet coupled.
    [[nodiscard]] static float CouplingYaw(float heading) { return heading + 180; }
    // Where the train's body target stands above its spawn point, units.
    static constexpr float TargetHeight = 3;
};

}  // namespace content
