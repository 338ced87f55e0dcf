/*
 * Puts a page between a crash and the level-fail pop-up. Open reports the page, sets its buttons
 * and starts the entrance; Close hides it and hands over to LevelFailSample, or logs an error when
 * the scene has none. The page hides itself in Awake and is reached through instance.
 */
#include "liveops/PreLFPage.h"

#include "liveops/LevelFailSample.h"
#include "liveops/PopUpEntrance.h"
#include "liveops/SampleLiveOps.h"
#include "platform/core/Log.h"

using namespace platform;

void PreLFPage::Awake() {
    instance = this;
    Object().SetActive(false);
}

void PreLFPage::DeclareMethods(MethodTable& t) {
    t.Add("Open", &PreLFPage::Open);
    t.Add("Close", &PreLFPage::Close);
    t.Add("ContinueBtnClick", &PreLFPage::ContinueBtnClick);
    t.Add("WatchVideoBtnClick", &PreLFPage::WatchVideoBtnClick);
}

void PreLFPage::Open() {
    SampleLiveOps::Report(AdManager::PageType::PreLF, 1, 0);
    Object().SetActive(true);
    ContinueBtn->SetActive(false);
    WatchToContinueBtn->SetActive(false);
    Desc->SetText("You Crashed");
    WatchToContinueBtn->SetActive(true);
    PopUpEntrance::PanelIn(PopUp);
    PopUpEntrance::ButtonInLate(CloseBtn, 0.5f);
}

void PreLFPage::Close() {
    Object().SetActive(false);
    if (LevelFailSample::instance)
        LevelFailSample::instance->Open();
    else
        Log::Error("Samples: no level-fail pop-up in this scene");
}

// Hides the page directly, not through Close, which would bring up the level-fail pop-up.
void PreLFPage::ContinueBtnClick() {
    Object().SetActive(false);
}

void PreLFPage::WatchVideoBtnClick() {
    Object().SetActive(false);
}
