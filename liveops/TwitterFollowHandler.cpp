/*
 * Passes its click and RewardCoins to AdManager's Twitter follow.
 */
#include "liveops/TwitterFollowHandler.h"

#include "liveops/AdManager.h"

void TwitterFollowHandler::BuyClicked() {
    AdManager::instance->TwitterFollow(RewardCoins);
}
