/*
 * Hides itself at creation and waits for Open, which plays the entrance and reports the failed
 * level with a fixed 0 as the last value.
 */
#include "liveops/LevelFailSample.h"

#include "liveops/InGameSample.h"
#include "liveops/PopUpEntrance.h"
#include "liveops/SampleLiveOps.h"
#include "platform/core/Scenes.h"

using namespace platform;

void LevelFailSample::Awake() {
    instance = this;
    Object().SetActive(false);
}

void LevelFailSample::DeclareMethods(MethodTable& t) {
    t.Add("Open", &LevelFailSample::Open);
    t.Add("Close", &LevelFailSample::Close);
    t.Add("RetryBtnClick", &LevelFailSample::RetryBtnClick);
}

void LevelFailSample::Open() {
    Object().SetActive(true);
    PopUpEntrance::PanelIn(PopUp);
    SampleLiveOps::Report(AdManager::PageType::LF, InGameSample::CurrentLvl, 0);
}

void LevelFailSample::Close() {
    Scenes::Load("MenuSample");
}

void LevelFailSample::RetryBtnClick() {
    // Reloading the active scene restarts the level; CurrentLvl is static and untouched, so the
    // number stays the same.
    Scenes::Load(Scenes::Active().name);
}
