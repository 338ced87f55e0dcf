/*
 * Keeps one owner of the quit dialog and turns its buttons into calls on the library object or the
 * application. Awake claims the place, and QuorvelSdk::OnQuitGame then reaches the dialog through
 * the registered instance. The two store links go through QuorvelSdk, so they do nothing while no
 * library object exists.
 */
#include "promo/QuitGameNormal.h"

#include "platform/core/SceneObject.h"
#include "platform/services/App.h"
#include "promo/OnePerProcess.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

void QuitGameNormal::Awake() {
    duplicate = !ClaimOnePerProcess(_instance, this);
}

void QuitGameNormal::Start() {
    // A duplicate lives until the end of the frame, so without this test its Start could take the
    // place of the registered owner.
    if (!duplicate) _instance = this;
}

void QuitGameNormal::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("ShowUI", &QuitGameNormal::ShowUI);
    t.Add("UnShowUI", &QuitGameNormal::UnShowUI);
    t.Add("RateApp", &QuitGameNormal::RateApp);
    t.Add("MoreGame", &QuitGameNormal::MoreGame);
    t.Add("QuitGame", &QuitGameNormal::QuitGame);
}

void QuitGameNormal::ShowUI() {
    if (quitgameObj) quitgameObj->SetActive(true);
}

void QuitGameNormal::UnShowUI() {
    if (quitgameObj) quitgameObj->SetActive(false);
}

void QuitGameNormal::RateApp() {
    if (auto sdk = QuorvelSdk::Instance()) sdk->RateApp();
}

void QuitGameNormal::MoreGame() {
    if (auto sdk = QuorvelSdk::Instance()) sdk->OpenMoreGame();
}

void QuitGameNormal::QuitGame() {
    App::Quit();
}
