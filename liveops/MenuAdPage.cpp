/*
 * Keeps the page hidden until AdManager's delay has passed, then shows the picture and lets the
 * close button grow in. Open only starts the timer, which finds showMenuAd by the name registered
 * in DeclareMethods, so the two strings must match. Picture and link are read from AdManager,
 * whose instance must be set first.
 */
#include "liveops/MenuAdPage.h"

#include "liveops/AdManager.h"
#include "platform/core/Log.h"
#include "platform/present/Tween.h"
#include "platform/services/App.h"

using namespace platform;

void MenuAdPage::Awake() {
    instance = this;
    Object().SetActive(false);
}

void MenuAdPage::DeclareMethods(MethodTable& t) {
    t.Add("showMenuAd", &MenuAdPage::showMenuAd);
    t.Add("Close", &MenuAdPage::Close);
    t.Add("MenuAdClick", &MenuAdPage::MenuAdClick);
}

void MenuAdPage::Open() {
    CallLater("showMenuAd", AdManager::instance->menuAdDelay);
}

void MenuAdPage::showMenuAd() {
    Object().SetActive(true);
    MenuAdImg->CrossFadeAlpha(1, 1, true);
    // ScaleFrom ends at the scale found when it is called, so full size is restored first.
    CloseBtn->GetTransform().SetLocalScale({1, 1, 1});
    Tween::ScaleFrom(
        CloseBtn,
        {{"x", 0.0f}, {"y", 0.0f}, {"time", 0.4f}, {"delay", 2.5f}, {"easetype", "spring"}});
}

void MenuAdPage::SetMenuAdTexture() {
    MenuAdImg->SetSprite(AdManager::instance->menuAdImg);
}

void MenuAdPage::MenuAdClick() {
    const std::string link = AdManager::instance->MenuAdLinkTo;
    Log::Info("MenuAdLink=" + link);
    App::OpenURL(link);
    Close();
}

void MenuAdPage::Close() {
    Object().SetActive(false);
}
