/*
 * Connects the demo menu's buttons to AdManager and FacebookController, and shows the coin total
 * stored under MyCoins. Clicks arrive through the names registered in DeclareMethods. Each
 * AdManager action first asks SampleLiveOps::Manager for the manager and goes no further when that
 * gives null. The reward of WatchVideo is paid in this class, by VideoRewarded.
 */
#include "liveops/MenuSample.h"

#include "liveops/FacebookController.h"
#include "liveops/SampleLiveOps.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/services/Prefs.h"

using namespace platform;

void MenuSample::Start() {
    CoinsTxt->SetText(SampleLiveOps::CoinsLabel(SampleLiveOps::MyCoins()));
    SampleLiveOps::Report(AdManager::PageType::Menu, 1, 0);
}

void MenuSample::DeclareMethods(MethodTable& t) {
    t.Add("PlayClick", &MenuSample::PlayClick);
    t.Add("WatchVideo", &MenuSample::WatchVideo);
    t.Add("ShowRewardVideoAd", &MenuSample::ShowRewardVideoAd);
    t.Add("ShowAd", &MenuSample::ShowAd);
    t.Add("SubmitScore", &MenuSample::SubmitScore);
    t.Add("LBClick", &MenuSample::LBClick);
    t.Add("ACHClick", &MenuSample::ACHClick);
    t.Add("MoreGamesClick", &MenuSample::MoreGamesClick);
    t.Add("FBLoginClick", &MenuSample::FBLoginClick);
    t.Add("FBShareClick", &MenuSample::FBShareClick);
    t.Add("RateClick", &MenuSample::RateClick);
    t.Add("ShareClick", &MenuSample::ShareClick);
    t.Add("SettingsClick", &MenuSample::SettingsClick);
    t.Add("ExitClick", &MenuSample::ExitClick);
}

void MenuSample::PlayClick() {
    Log::Info("PlayClick");
    Scenes::Load("LevelSelectionSample");
}

void MenuSample::WatchVideo() {
    Log::Info("---- MenuWatchVideo Click");
    AdManager* m = SampleLiveOps::Manager("the reward video");
    if (!m) return;
    // The result may come back after the menu has gone, so the callback holds a Ref and tests it
    // instead of using a bare this.
    Ref<MenuSample> self(this);
    m->ShowRewardVideoWithCallback(AdManager::RewardVideoCallback([self](bool rewarded) {
        if (self) self->VideoRewarded(rewarded);
    }));
}

// The sum is worked out once and used for both the saved value and the label, so they agree: 500
// stored coins become 1500, while the pop-up gets only the 1000 added. An unrewarded video changes
// nothing.
void MenuSample::VideoRewarded(bool rewarded) {
    if (!rewarded) return;
    const int sum = SampleLiveOps::MyCoins() + 1000;
    Prefs::SetInt("MyCoins", sum);
    CoinsTxt->SetText(SampleLiveOps::CoinsLabel(sum));
    Log::Info("------ Menu Watched video successfully");
    SampleLiveOps::OpenCoinsPopUp(1000);
}

// Hands the amount and kind of reward to the manager, so VideoRewarded is not involved and the
// label is not touched here.
void MenuSample::ShowRewardVideoAd() {
    if (AdManager* m = SampleLiveOps::Manager("the reward video"))
        m->ShowRewardVideo(1000, AdManager::RewardType::Coins);
}

void MenuSample::ShowAd() {
    if (AdManager* m = SampleLiveOps::Manager("the interstitial")) m->ShowAd();
}

void MenuSample::SubmitScore() {
    if (AdManager* m = SampleLiveOps::Manager("the score")) m->SubmitScore(1000);
}

void MenuSample::LBClick() {
    if (AdManager* m = SampleLiveOps::Manager("the leaderboards")) m->ShowLeaderBoards();
}

void MenuSample::ACHClick() {
    if (AdManager* m = SampleLiveOps::Manager("the achievements")) m->ShowAchievements();
}

void MenuSample::MoreGamesClick() {
    if (AdManager* m = SampleLiveOps::Manager("more games")) m->ShowMoreGames();
}

void MenuSample::FBLoginClick() {
    // Tested on each click, since the menu can be started without the scene that brings the
    // controller.
    if (FacebookController::instance)
        FacebookController::instance->FBLogIn();
    else
        Log::Error("Samples: no FacebookController (start from the first scene)");
}

void MenuSample::FBShareClick() {
    if (FacebookController::instance)
        FacebookController::instance->FBShare();
    else
        Log::Error("Samples: no FacebookController (start from the first scene)");
}
