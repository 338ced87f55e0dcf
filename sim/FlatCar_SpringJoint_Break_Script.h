#pragma once
// A flat car's spring-joint script: it has no effect.
#include "platform/core/Behaviour.h"

class FlatCar_SpringJoint_Break_Script : public platform::Behaviour {
  public:
    virtual void Main();
};
