#pragma once
// Creates a copy of a template held in a field at its own creation, at its own position and
// rotation, with no parent.
#include "platform/core/Behaviour.h"
#include "platform/core/Resources.h"

class Instantiateobject : public platform::Behaviour {
  public:
    platform::Template Objecttoinstantiate;

    void Awake() override;
};
