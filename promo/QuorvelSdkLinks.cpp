// The library's store links, its host calls on the activity, and the quit dialog.
#include "platform/core/Log.h"
#include "platform/services/App.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostClass.h"
#include "promo/MoreGames.h"
#include "promo/QuitGameNormal.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

void QuorvelSdk::RateApp() {
    // Needs no MoreGames object, since RateCurApp is static.
    MoreGames::RateCurApp();
}

void QuorvelSdk::OpenMoreGame() {
    App::OpenURL(pre_url + dev_name);
}

void QuorvelSdk::OnExit() {
    // Two cases are tested in order: no handle object at all, then a handle object that is itself
    // empty. The second test dereferences the pointer, so it must come second.
    if (!currentActivity || !*currentActivity) return;
    // A static call on the activity's own class, found by its name, rather than a call on the
    // activity object.
    HostBridge::FindClass(currentActivity->ClassName()).CallStatic("OnQuit");
}

void QuorvelSdk::ToastTextTest(const std::string& _text) {
    if (!currentActivity || !*currentActivity) return;
    HostBridge::FindClass(currentActivity->ClassName()).CallStatic("ToastText", {_text});
}

void QuorvelSdk::OnQuitGame() {
    // Instance does not search the scenes, so a dialog owner that has not yet run Awake is not
    // found.
    if (auto owner = QuitGameNormal::Instance()) owner->ShowUI();
}

void QuorvelSdk::CloseQuitGame() {}

void QuorvelSdk::CloseMoreGame() {}
