#pragma once
// A mouse-driven orbit camera that scenes may carry; no game code uses it. Late each frame,
// with a target set: pointer button 0 held turns it by the pointer's movement, the scroll wheel
// sets the distance (3 to 10 units), distance and position ease toward the orbit pose, and it
// looks at the target.
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

class CameraDefault : public platform::Behaviour {
  public:
    platform::Ref<platform::Transform> TargetLookAt;  // orbit centre; nothing happens without it

    void Start() override;
    void LateUpdate() override;

  private:
    void ReadPointer();
    void MoveTowardOrbit();

    float Distance = 5;         // units
    float desiredDistance = 5;  // units
    float mouseX = 0;           // yaw, degrees
    float mouseY = 0;           // pitch, degrees
    float velocityDistance = 0;
    platform::Vector3 velocity;  // of the position's easing
};
