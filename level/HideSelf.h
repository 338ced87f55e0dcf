#pragma once
// Hides its own object at start.
#include "platform/core/Behaviour.h"

class HideSelf : public platform::Behaviour {
  public:
    void Start() override { Object().SetActive(false); }
};
