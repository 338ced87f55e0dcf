/*
 * Credits coins and then decides whether the player sees the coins-added pop-up. Delayed social
 * rewards, the pop-up's own extra video and the stored video reward meet in AddCoins, so a change
 * there affects them together.
 */
#include "liveops/CallbacksController.h"

#include "frontend/Addcoins.h"
#include "liveops/CoinsAddedPopUp.h"
#include "platform/core/Log.h"

using namespace platform;

void CallbacksController::Awake() {
    instance = this;
}

void CallbacksController::AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                                   AdManager::RewardType rewardType) {
    Addcoins(coins);
    // The coins are already credited here; only the announcement is skipped. WatchVideoAgain is
    // paid from inside the pop-up, so opening it here would restart its entrance just before it
    // closes.
    if (rewardType == AdManager::RewardType::WelcomeGift ||
        rewardType == AdManager::RewardType::WatchVideoAgain)
        return;
    CoinsAddedPopUp::instance->Open(coins, rewardDescType);
}

void CallbacksController::VideoRewardCallback(bool isRewarded) {
    if (!isRewarded) return;
    switch (AdManager::instance->VideoRewardType) {
        case AdManager::RewardType::Coins:
            Log::Info("------ Give coins as reward");
            AddCoins(AdManager::instance->VideoRewardCoins, AdManager::RewardDescType::WatchVideo,
                     AdManager::RewardType::Coins);
            break;
        case AdManager::RewardType::DoubleCoins:
            Log::Info("----- Give Double coins as reward");
            break;
        case AdManager::RewardType::Resume:
            Log::Info("----- Resume Game play");
            break;
        default:
            break;
    }
}
