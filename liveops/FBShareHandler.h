#pragma once
// A button that hands the share link to the Android host and pays RewardCoins.
#include "liveops/OneButtonHandler.h"

class FBShareHandler : public OneButtonHandler {
  public:
    int RewardCoins = 0;  // coins paid two seconds after the click; 0 pays nothing
    void BuyClicked() override;
};
