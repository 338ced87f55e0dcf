/*
 * Passes the click and this button's RewardCoins to AdManager::FBLike.
 */
#include "liveops/FBLikeHandler.h"

#include "liveops/AdManager.h"

void FBLikeHandler::BuyClicked() {
    AdManager::instance->FBLike(RewardCoins);
}
