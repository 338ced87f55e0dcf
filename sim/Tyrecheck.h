#pragma once
// On a wheel body: caps its spin and sets the process-wide layer rule for wheels (layer 8):
// wheels pass through the ground layer (0) and collide with each other.
#include "platform/core/Behaviour.h"

class Tyrecheck : public platform::Behaviour {
  public:
    static constexpr int GroundLayer = 0;
    static constexpr int WheelLayer = 8;
    static constexpr float MaxSpin = 50;  // rad/s

    void Start() override;  // frame start step
};
