#pragma once
// A button that likes the game's page: it marks Facebook used and pays RewardCoins.
#include "liveops/OneButtonHandler.h"

class FBLikeHandler : public OneButtonHandler {
  public:
    int RewardCoins = 0;  // coins paid two seconds after the click; 0 pays nothing
    void BuyClicked() override;
};
