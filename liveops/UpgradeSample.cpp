/*
 * Runs a demo screen that shows the coin balance, reports itself as the upgrade page and leads to
 * other scenes or a reward video. The balance is kept in the preferences, not in a field, so the
 * label must be set again after each change.
 */
#include "liveops/UpgradeSample.h"

#include "liveops/SampleLiveOps.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/services/Prefs.h"

using namespace platform;

void UpgradeSample::Awake() {
    instance = this;
}

void UpgradeSample::Start() {
    CoinsTxt->SetText(SampleLiveOps::CoinsLabel(SampleLiveOps::MyCoins()));
    SampleLiveOps::Report(AdManager::PageType::Upgrade, 1, 0);
}

void UpgradeSample::DeclareMethods(MethodTable& t) {
    t.Add("BackClick", &UpgradeSample::BackClick);
    t.Add("CarClick", &UpgradeSample::CarClick);
    t.Add("WatchVideo", &UpgradeSample::WatchVideo);
    t.Add("AddCoins", &UpgradeSample::AddCoins);
}

void UpgradeSample::BackClick() {
    Scenes::Load("LevelSelectionSample");
}

// The index is ignored: each choice loads the same scene.
void UpgradeSample::CarClick(int lvlIndex) {
    (void)lvlIndex;
    Scenes::Load("InGameSample");
}

void UpgradeSample::WatchVideo() {
    if (AdManager* m = SampleLiveOps::Manager("the reward video"))
        m->ShowRewardVideo(1000, AdManager::RewardType::Coins);
}

void UpgradeSample::AddCoins(int value) {
    // With no balance stored, adding 50 gives 100 + 50 = 150, which is saved and shown as
    // "Coins:150".
    const int sum = SampleLiveOps::MyCoins() + value;
    Prefs::SetInt("MyCoins", sum);
    CoinsTxt->SetText(SampleLiveOps::CoinsLabel(sum));
    Log::Info("------ Menu Watched video successfully");
}
