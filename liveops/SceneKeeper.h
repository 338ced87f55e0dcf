#pragma once
// Keeps its object, and everything below it, alive across every scene load.
#include "platform/core/Behaviour.h"

class SceneKeeper : public platform::Behaviour {
  public:
    void Awake() override;
};
