/*
 * Passes a click on to AdManager together with the button's RewardCoins.
 */
#include "liveops/YoutubeSubscribeHandler.h"

#include "liveops/AdManager.h"

void YoutubeSubscribeHandler::BuyClicked() {
    AdManager::instance->YoutubeSubscribe(RewardCoins);
}
