/*
 * Remembers that a sign-in check was asked for and looks levels up in a list, with log lines as
 * the lookup's only result.
 */
#include "liveops/PlayServicesController.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

using namespace platform;

void PlayServicesController::Awake() {
    instance = this;
    IsCheckedSignIn = false;
}

void PlayServicesController::CheckAutoSignIn() {
    if (!IsCheckedSignIn) IsCheckedSignIn = true;
}

void PlayServicesController::Check_UnlockAchievement(int LvlNo) {
    Log::Info("--------------- CheckUnlockAchievement 1111 lvlno=" + std::to_string(LvlNo));
    // The search stops at the first match: with {5, 10, 5}, level 5 logs indx=0.
    auto it = std::find(UnlockAchievementsInLvls.begin(), UnlockAchievementsInLvls.end(), LvlNo);
    if (it == UnlockAchievementsInLvls.end()) return;
    Log::Info("--------------- CheckUnlockAchievement 22222222 indx=" +
              std::to_string(it - UnlockAchievementsInLvls.begin()));
}
