/*
 * Logs the click and passes it to AdManager, whose instance must exist.
 */
#include "liveops/ShowLBHandler.h"

#include "liveops/AdManager.h"
#include "platform/core/Log.h"

using namespace platform;

void ShowLBHandler::BuyClicked() {
    Log::Info("--- Show Leaderboards click");
    AdManager::instance->ShowLeaderBoards();
}
