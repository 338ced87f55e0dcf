/*
 * Runs the demo level screen, whose two buttons stay dead from Awake until a timer started in
 * Start wakes them. CurrentLvl is static, so the value raised or chosen by other screens survives
 * the scene load and is read here for the label and the report.
 */
#include "liveops/InGameSample.h"

#include "liveops/LevelCompleteSample.h"
#include "liveops/PreLFPage.h"
#include "liveops/SampleLiveOps.h"
#include "platform/core/Log.h"
#include "platform/present/Button.h"

using namespace platform;

void InGameSample::Awake() {
    SetButtons(false);
}

void InGameSample::Start() {
    LvlNo->SetText("Level" + std::to_string(CurrentLvl));
    SampleLiveOps::Report(AdManager::PageType::InGame, CurrentLvl, 0);
    // The timer finds its target by the name given in DeclareMethods, so both strings must change
    // together.
    CallLater("EnableBtns", 3);
}

void InGameSample::DeclareMethods(MethodTable& t) {
    t.Add("EnableBtns", &InGameSample::EnableBtns);
    t.Add("LCClick", &InGameSample::LCClick);
    t.Add("LFClick", &InGameSample::LFClick);
}

void InGameSample::SetButtons(bool on) {
    // An unassigned button is skipped, but an assigned one must carry a Button component.
    for (const Ref<SceneObject>& b : {LCBtn, LFBtn})
        if (b) b->GetComponent<Button>()->SetInteractable(on);
}

void InGameSample::EnableBtns() {
    SetButtons(true);
}

void InGameSample::LCClick() {
    if (LevelCompleteSample::instance)
        LevelCompleteSample::instance->Open();
    else
        Log::Error("Samples: no level-complete pop-up in this scene");
}

void InGameSample::LFClick() {
    if (PreLFPage::instance)
        PreLFPage::instance->Open();
    else
        Log::Error("Samples: no pre-level-fail pop-up in this scene");
}
