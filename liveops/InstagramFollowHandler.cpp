/*
 * Passes the click and this button's RewardCoins to AdManager::InstagramFollow.
 */
#include "liveops/InstagramFollowHandler.h"

#include "liveops/AdManager.h"

void InstagramFollowHandler::BuyClicked() {
    AdManager::instance->InstagramFollow(RewardCoins);
}
