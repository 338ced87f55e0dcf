/*
 * Shows the result of a finished demo level and leads on to the menu, the same level or the next
 * one, each by loading a scene. The coin amount lives in this object and its label; doubling it
 * writes no stored balance.
 */
#include "liveops/LevelCompleteSample.h"

#include "liveops/InGameSample.h"
#include "liveops/PopUpEntrance.h"
#include "liveops/SampleLiveOps.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"

using namespace platform;

void LevelCompleteSample::Awake() {
    instance = this;
    Object().SetActive(false);
}

void LevelCompleteSample::DeclareMethods(MethodTable& t) {
    t.Add("Open", &LevelCompleteSample::Open);
    t.Add("Close", &LevelCompleteSample::Close);
    t.Add("RetryBtnClick", &LevelCompleteSample::RetryBtnClick);
    t.Add("NextBtnClick", &LevelCompleteSample::NextBtnClick);
    t.Add("WatchVideoDoubleReward", &LevelCompleteSample::WatchVideoDoubleReward);
}

void LevelCompleteSample::Open() {
    Object().SetActive(true);
    CoinsTxt->SetText(std::to_string(LvlCompleteCoins));
    PopUpEntrance::PanelIn(PopUp);
    SampleLiveOps::Report(AdManager::PageType::LC, InGameSample::CurrentLvl, score);
}

void LevelCompleteSample::Close() {
    Scenes::Load("MenuSample");
}

void LevelCompleteSample::RetryBtnClick() {
    Scenes::Load(Scenes::Active().name);
}

void LevelCompleteSample::NextBtnClick() {
    // Raised before the load, so the reloaded scene's InGameSample reads the new value: from 4,
    // the label becomes "Level5".
    ++InGameSample::CurrentLvl;
    Scenes::Load(Scenes::Active().name);
}

void LevelCompleteSample::WatchVideoDoubleReward() {
    AdManager* m = SampleLiveOps::Manager("the doubling video");
    // Without a manager the click does nothing.
    if (!m) return;
    // The video may outlive this scene; the Ref tests false once the pop-up is gone, and the
    // result is dropped.
    Ref<LevelCompleteSample> self(this);
    m->ShowRewardVideoWithCallback(AdManager::RewardVideoCallback([self](bool rewarded) {
        if (self) self->VideoRewarded(rewarded);
    }));
}

void LevelCompleteSample::VideoRewarded(bool rewarded) {
    if (!rewarded) return;
    // The label must be set again, since Open wrote the old amount. A first reward turns 1000 into
    // 2000, a second makes it 4000.
    LvlCompleteCoins *= 2;
    CoinsTxt->SetText(std::to_string(LvlCompleteCoins));
    Log::Info("------ Menu Watched video successfully");
}
