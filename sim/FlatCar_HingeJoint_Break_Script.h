#pragma once
// A flat car's hinge-joint script: it has no effect.
#include "platform/core/Behaviour.h"

class FlatCar_HingeJoint_Break_Script : public platform::Behaviour {
  public:
    void Update() override;  // each frame: nothing
    virtual void Main();
};
