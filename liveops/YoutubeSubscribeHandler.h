#pragma once
// A subscribe button for YouTube. The subscription has no effect, so it pays nothing.
#include "liveops/OneButtonHandler.h"

class YoutubeSubscribeHandler : public OneButtonHandler {
  public:
    int RewardCoins = 0;  // never paid: the subscription has no effect
    void BuyClicked() override;
};
