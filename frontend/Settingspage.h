// Declared early; the owning work completes it.
#pragma once
#include "platform/core/Behaviour.h"

class Settingspage : public platform::Behaviour {
  public:
    static inline bool isMute = false;  // process lifetime, not saved
};
