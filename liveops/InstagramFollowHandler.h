#pragma once
// A follow button for Instagram: it marks Instagram used and pays RewardCoins.
#include "liveops/OneButtonHandler.h"

class InstagramFollowHandler : public OneButtonHandler {
  public:
    int RewardCoins = 0;  // coins paid two seconds after the click; 0 pays nothing
    void BuyClicked() override;
};
