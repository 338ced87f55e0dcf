#pragma once
// The level-complete more-games tiles. Declared early for AdManager's forwarders; the
// more-games work completes it.
#include "platform/core/Behaviour.h"

class LCMoreGames : public platform::Behaviour {
  public:
    static inline platform::Ref<LCMoreGames> instance;

    void Awake() override {
        instance = this;
        Object().SetActive(false);
    }

    void Open() {}
    void Close() { Object().SetActive(false); }
};
