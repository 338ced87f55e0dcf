#pragma once
// A diagnostic label: half a second after its start it shows "SessionCount=" and the launch
// count in the text on its own object, when isSessionNavteCount is set.
#include "platform/core/Behaviour.h"

class Session_N_PageNav_CountDisplay : public platform::Behaviour {
  public:
    bool isSessionNavteCount = false;

    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;
    void SetNavigationCountDisplay();
};
