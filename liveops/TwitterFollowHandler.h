#pragma once
// A follow button for Twitter. The follow has no effect, so it pays nothing.
#include "liveops/OneButtonHandler.h"

class TwitterFollowHandler : public OneButtonHandler {
  public:
    int RewardCoins = 0;  // never paid: the follow has no effect
    void BuyClicked() override;
};
