#pragma once
// The social-button panel. Declared early for AdManager's forwarders; the social-buttons work
// completes it.
#include "platform/core/Behaviour.h"

class SocialBtnsController : public platform::Behaviour {
  public:
    static inline platform::Ref<SocialBtnsController> instance;

    void Awake() override { instance = this; }

    void Open() { Object().SetActive(true); }
    void Close() { Object().SetActive(false); }
};
