#pragma once
// A subscribe button whose click has no effect.
#include "platform/core/Behaviour.h"

class subscribeButton : public platform::Behaviour {
  public:
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("SubscribeClick", &subscribeButton::SubscribeClick);
    }
    void SubscribeClick() {}
};
