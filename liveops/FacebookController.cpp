/*
 * Publishes itself as the shared instance on Awake; a visibility change is logged and alters no
 * state.
 */
#include "liveops/FacebookController.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

using namespace platform;

void FacebookController::Awake() {
    instance = this;
}

void FacebookController::OnHideGame(bool isGameShown) {
    Log::Info("------ FacebookController OnHideGame isGameShown=" + Format::Bool(isGameShown));
}
