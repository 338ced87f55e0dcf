#pragma once
// Turns its object once about z, a full turn in 15 game seconds at an even pace, then rests.
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"

class Rotate : public platform::Behaviour {
  public:
    void Start() override;
    void DeclareMethods(platform::MethodTable& table) override;

    // The tween's update: the z angle in degrees, from the start value down by 360.
    void RotateAmount(float currentVal);

  private:
    platform::Vector3 angle;  // world Euler angles being applied
};
