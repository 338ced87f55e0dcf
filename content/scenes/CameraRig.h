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
    // `at`: where the rig waits before the station set-up moves it to the start station.
    static CameraRigParts Build(platform::Vector3 at, platform::Vector3 mapCentre);
};

}  // namespace content
