#pragma once
// Hills on the horizon: one band of hilltops in a ring round the main camera, faded by the fog
// to a pale outline, so the world ends in a skyline instead of at the ground's edge. The ring
// follows the camera each late frame.
#include "platform/core/Behaviour.h"

namespace content {

class Skyline : public platform::Behaviour {
  public:
    static constexpr float Radius = 2400;  // units from the camera, inside its far clip

    // The ring, in the active scene.
    static void Build();
    void LateUpdate() override;

  private:
    platform::Ref<platform::SceneObject> camera;
};

}  // namespace content
