#pragma once
// Turns its object each frame by x, y and z degrees about its own axes. The turn is per frame,
// not per second, and goes on while the game is paused.
#include "platform/core/Behaviour.h"

class rotation : public platform::Behaviour {
  public:
    float x = 0;  // degrees per frame
    float y = 0;
    float z = 0;

    void Update() override;
};
