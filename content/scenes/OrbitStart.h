#pragma once
// Puts the main camera at its orbit pose around the player's train on the first late frame,
// after the start set-up has moved the rig to the start station, so the first frame drawn
// already shows the train (the orbit then eases from there, not from the station). Keeps the
// camera's rotation, which the scene set to the orbit's start angles. Runs once.
#include "platform/core/Behaviour.h"

namespace content {

class OrbitStart : public platform::Behaviour {
  public:
    float Distance = 10;  // the orbit's radius from its start, units

    void LateUpdate() override;
};

}  // namespace content
