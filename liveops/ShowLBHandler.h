#pragma once
// A button that opens the game services' leaderboards (which reach no service here).
#include "liveops/OneButtonHandler.h"

class ShowLBHandler : public OneButtonHandler {
  public:
    void BuyClicked() override;
};
