#include "liveops/NotificationController.h"

#include "platform/core/Log.h"

void NotificationController::initPushLocally() {
    platform::Log::Info("initPushLocally PushAppID=" + PushAppID +
                        " GoogleProjectID=" + GoogleProjectID);
}
