/*
 * Passes addresses and toast texts to the Android host and reacts to the messages it sends back.
 * The two flags only record what is showing; setting them calls nothing in the host.
 */
#include "liveops/WebViewController.h"

#include "liveops/AdManager.h"
#include "liveops/HostCompanion.h"
#include "platform/core/Log.h"
#include "platform/services/App.h"

using namespace platform;

void WebViewController::Awake() {
    instance = this;
}

void WebViewController::DeclareMethods(MethodTable& t) {
    t.Add("OpenLink", &WebViewController::OpenLink);
    t.Add("ExitApp", &WebViewController::ExitApp);
    t.Add("gamehideWebView", &WebViewController::gamehideWebView);
    t.Add("ShowMoreGames", &WebViewController::ShowMoreGames);
    t.Add("BackPressedAction", &WebViewController::BackPressedAction);
}

// A failure in the first call leaves the second unmade, so the more-games address is then not
// handed over.
void WebViewController::LoadDummyUrls() {
    HostCompanion::Call("LoadDummyExitView", {AdManager::instance->ExitLink});
    HostCompanion::Call("LoadDummyMoreGamesView", {AdManager::instance->MgLink});
}

void WebViewController::ShowToastMsg(const std::string& msg) {
    Log::Info("----------- callToShowToastMsg");
    HostCompanion::Call("ShowToastMessage", {msg});
}

// The flag stays set until gamehideWebView clears it.
void WebViewController::ShowMoreGames() {
    showWebView = true;
}

void WebViewController::OpenLink(const std::string& str) {
    Log::Info("---------- OpenLink=" + str);
    // The market scheme addresses the store app on Android, so `str` must be a bare package name,
    // not a full link.
    App::OpenURL("market://details?id=" + str);
}

void WebViewController::ExitApp(const std::string& str) {
    (void)str;
    Log::Info("----------ExitApp---");
    App::Quit();
}

// Clears both flags whichever view was hidden; the argument is not looked at.
void WebViewController::gamehideWebView(const std::string& str) {
    (void)str;
    Log::Info("---------- gamehideWebView");
    showWebView = false;
    showExitView = false;
}
