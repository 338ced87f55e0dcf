/*
 * Passes the click to AdManager::FacebookShare, which calls the host before scheduling coins.
 */
#include "liveops/FBShareHandler.h"

#include "liveops/AdManager.h"

void FBShareHandler::BuyClicked() {
    AdManager::instance->FacebookShare(RewardCoins);
}
