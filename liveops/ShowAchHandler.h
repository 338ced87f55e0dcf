#pragma once
// A button that opens the game services' achievements (which reach no service here).
#include "liveops/OneButtonHandler.h"

class ShowAchHandler : public OneButtonHandler {
  public:
    void BuyClicked() override;
};
