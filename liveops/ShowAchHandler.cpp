/*
 * Logs the click and passes it to AdManager, whose instance must exist.
 */
#include "liveops/ShowAchHandler.h"

#include "liveops/AdManager.h"
#include "platform/core/Log.h"

using namespace platform;

void ShowAchHandler::BuyClicked() {
    Log::Info("--- Show Achievements click");
    AdManager::instance->ShowAchievements();
}
