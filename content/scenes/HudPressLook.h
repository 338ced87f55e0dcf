#pragma once
// The HUD's buttons show a press: while the pointer holds one down, its face draws darker and a
// little smaller, as the kit's canvas buttons do. Late frame, through the HUD camera's ray.
#include "platform/core/Behaviour.h"
#include "platform/present/Camera.h"
#include "platform/present/Color.h"

namespace content {

class HudPressLook : public platform::Behaviour {
  public:
    platform::Ref<platform::Camera> Cam;  // the HUD camera

    void LateUpdate() override;

  private:
    void Press(platform::Transform* face);
    void Release();

    platform::Ref<platform::SceneObject> pressed;  // the held button's face
    platform::Vector3 scale;                       // its scale before the press
    platform::Color colour;                        // its colour before the press
};

}  // namespace content
