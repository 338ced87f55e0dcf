// Every mutable static of the live-operations classes, put back to its first-run value at
// Runtime::Reset() (tests; a second start of the game in one process). A new static joins here.
#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/CoinsAddedPopUp.h"
#include "liveops/ExitPopUp.h"
#include "liveops/FacebookController.h"
#include "liveops/InGameSample.h"
#include "liveops/LCMoreGames.h"
#include "liveops/LevelCompleteSample.h"
#include "liveops/LevelFailSample.h"
#include "liveops/LevelSelectionSample.h"
#include "liveops/MenuAdPage.h"
#include "liveops/NotificationController.h"
#include "liveops/PlayServicesController.h"
#include "liveops/PreLFPage.h"
#include "liveops/RatePage.h"
#include "liveops/SharePage.h"
#include "liveops/SocialBtnsController.h"
#include "liveops/UpgradeSample.h"
#include "liveops/WebViewController.h"
#include "liveops/WelcomeGiftPage.h"
#include "platform/core/Runtime.h"

// A class with private statics makes this its friend.
struct LiveopsResets {
    static void Run();
};

void LiveopsResets::Run() {
    AdManager::instance = {};
    CallbacksController::instance = {};
    CoinsAddedPopUp::instance = {};
    ExitPopUp::instance = {};
    FacebookController::instance = {};
    InGameSample::CurrentLvl = 0;
    LevelCompleteSample::instance = {};
    LevelFailSample::instance = {};
    LevelSelectionSample::instance = {};
    LCMoreGames::instance = {};
    MenuAdPage::instance = {};
    NotificationController::instance = {};
    NotificationController::lasttime = {};
    NotificationController::currentTime = {};
    NotificationController::pushSetUp = false;
    PlayServicesController::instance = {};
    PreLFPage::instance = {};
    RatePage::instance = {};
    RatePage::RateSuccessCallBack.Clear();
    SharePage::instance = {};
    SocialBtnsController::instance = {};
    UpgradeSample::instance = {};
    WebViewController::instance = {};
    WelcomeGiftPage::instance = {};
}

// Named so the build can keep this file in every program that links liveops.
extern "C" const bool railgame_resets_liveops =
    platform::Runtime::AddResetHook(LiveopsResets::Run, platform::Runtime::HookLife::Process);
