#pragma once
// The base of the one-button handlers: at start it adds a click listener to the button on its
// own object, which calls BuyClicked.
#include "platform/core/Behaviour.h"

class OneButtonHandler : public platform::Behaviour {
  public:
    void Start() override;
    virtual void BuyClicked() = 0;
};
