/*
 * Shows the coin balance and turns a level choice into a scene change. The chosen level travels in
 * the static InGameSample::CurrentLvl, not as an argument of the load.
 */
#include "liveops/LevelSelectionSample.h"

#include "liveops/InGameSample.h"
#include "liveops/SampleLiveOps.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/services/Prefs.h"

using namespace platform;

void LevelSelectionSample::Awake() {
    instance = this;
}

void LevelSelectionSample::Start() {
    CoinsTxt->SetText(SampleLiveOps::CoinsLabel(SampleLiveOps::MyCoins()));
    // No level is chosen yet, so the report carries a fixed 1 and 0.
    SampleLiveOps::Report(AdManager::PageType::LvlSelection, 1, 0);
}

void LevelSelectionSample::DeclareMethods(MethodTable& t) {
    t.Add("BackClick", &LevelSelectionSample::BackClick);
    t.Add("LevelClick", &LevelSelectionSample::LevelClick);
    t.Add("WatchVideo", &LevelSelectionSample::WatchVideo);
    t.Add("AddCoins", &LevelSelectionSample::AddCoins);
}

void LevelSelectionSample::BackClick() {
    Scenes::Load("MenuSample");
}

void LevelSelectionSample::LevelClick(int LvlIndex) {
    // Set before the load so that the scenes that follow find the choice in place; LvlIndex is
    // stored unchecked against any range.
    InGameSample::CurrentLvl = LvlIndex;
    Scenes::Load("UpgradeSample");
}

void LevelSelectionSample::WatchVideo() {
    if (AdManager* m = SampleLiveOps::Manager("the reward video"))
        m->ShowRewardVideo(1000, AdManager::RewardType::Coins);
}

void LevelSelectionSample::AddCoins(int value) {
    // The same sum goes to the preferences and the label, so the two agree without a second read.
    // A balance of 200 and a value of 1000 store and show 1200.
    const int sum = SampleLiveOps::MyCoins() + value;
    Prefs::SetInt("MyCoins", sum);
    CoinsTxt->SetText(SampleLiveOps::CoinsLabel(sum));
    Log::Info("------ Menu Watched video successfully");
}
