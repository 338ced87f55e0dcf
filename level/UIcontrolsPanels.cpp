// The HUD's result panels: level complete (stars, unlock, reward), level fail, the resume page,
// and the panel buttons bound in the scene.
#include <string>

#include "frontend/Addcoins.h"
#include "frontend/Levelselction.h"
#include "level/Camfollow.h"
#include "level/UIcontrols.h"
#include "liveops/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/present/AudioSource.h"
#include "platform/services/Prefs.h"
#include "promo/QuorvelSdk.h"
#include "sim/AllstationsContainer.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

constexpr int LastLevel = 90;  // the highest level of the grid; it opens nothing

}  // namespace

void UIcontrols::ShowLevelcomplete() {
    DisableControls();
    Switch(Levelcomplete, "Levelcomplete", true);
    // A counted finish has asked for one just before; both requests go to the library. Tested,
    // so a scene without the library object still records the result below.
    if (auto sdk = QuorvelSdk::Instance()) sdk->ShowInterstitial();
    Switch(Resumepage, "Resumepage", false);
    EnableCamera(Maincameracomponent, "Maincameracomponent", true);
    EnableMainListener(true);
    Time::SetTimeScale(1);
    Totalmins = TotaltimeSpendonLevel / 60;
    Totalsecs = TotaltimeSpendonLevel % 60;
    WriteFigures();
    CountStars();
    RecordResult();
    PlayJingle(Levelcomplete, "Levelcomplete");
    MuteStations();
    CancelCalls("ShowTimer");
    Hidealltext();
    IsShowOnce = false;
    ReportPage(static_cast<int>(AdManager::PageType::LC), Levelselction::Rewardvalue);
}

// The passenger figure is drawn once, so both figure sets agree.
void UIcontrols::WriteFigures() {
    const std::string stops = std::to_string(Totalstops);
    const std::string time = std::to_string(Totalmins) + " : " + std::to_string(Totalsecs);
    const std::string passengers = std::to_string(Random::Range(70, 150));
    const std::string reward = std::to_string(Levelselction::Rewardvalue);
    SetText(NoofStopstext, "NoofStopstext", stops);
    SetText(Totaltimetext, "Totaltimetext", time);
    SetText(Noofpassengerstext, "Noofpassengerstext", passengers);
    SetText(Rewardtext, "Rewardtext", reward);
    SetText(Totalstationtext, "Totalstationtext", stops);
    SetText(Totaltimetravelledtext, "Totaltimetravelledtext", time);
    SetText(Totalpassengertravelledtext, "Totalpassengertravelledtext", passengers);
    SetText(Totalrewardtext, "Totalrewardtext", reward);
}

// Elapsed time against the time that was left: within it 3 stars, up to a minute over 2, else 1.
void UIcontrols::CountStars() {
    const int elapsed = TotaltimeSpendonLevel;
    const int remaining = Targetseconds;
    if (elapsed <= remaining) {
        Starscollected = 3;
    } else if (elapsed <= remaining + 60) {
        Starscollected = 2;
    } else {
        Starscollected = 1;
    }
}

// Stars are only ever raised, and the reward is paid only with a raise. The unlock, stars and
// coins commit as one, so a kill cannot keep the stars and lose the reward.
void UIcontrols::RecordResult() {
    Prefs::Transaction result;
    if (LevelNumber < LastLevel && Levelselction::GetLevelStatus(LevelNumber + 1) != 1) {
        Levelselction::SetLevelStatus(LevelNumber + 1);
    }
    if (Levelselction::GetLevelStarstatus(LevelNumber) < Starscollected) {
        Levelselction::SetLevelStarsStatus(LevelNumber, Starscollected);
        Addcoins(Levelselction::Rewardvalue);
    }
}

// Nothing is written to the save model on a fail.
void UIcontrols::ShowLevelFail() {
    DisableControls();
    Switch(Levelcomplete, "Levelcomplete", false);
    Switch(Levelfail, "Levelfail", true);
    Switch(Resumepage, "Resumepage", false);
    EnableCamera(Maincameracomponent, "Maincameracomponent", true);
    EnableMainListener(true);
    Time::SetTimeScale(1);
    PlayJingle(Levelfail, "Levelfail");
    CancelCalls("ShowTimer");
    MuteStations();
    Hidealltext();
    IsShowOnce = false;
    StopTrain();
    ReportPage(static_cast<int>(AdManager::PageType::LF), 0);
}

// The view goes back to the orbit, as on the crash path: a resume taken in the cab view would
// otherwise leave the camera unparented in view 2, where nothing moves it.
void UIcontrols::Showsresumepagenow() {
    if (IsShowOnce) return;
    IsShowOnce = true;
    Log::Info("Exists in resumepage...");
    if (Resumepage && !Resumepage->ActiveSelf()) Resumepage->SetActive(true);
    if (!Resumepage) Missing("Resumepage", "the resume page");
    StopTrain();
    Hidealltext();
    CancelCalls("ShowTimer");
    DisableControls();
    if (Camfollow::Obj) Camfollow::Obj->Camview = 1;
}

void UIcontrols::StopTrain() {
    Controlsdrag::Dragvalue = 0;
    Engine* train = Train("stopping the train");
    if (!train) return;
    train->IncreaseDragValues();
    train->Isbrake = true;
    train->Stopallsounds();
}

void UIcontrols::LevelCompleteNextfunc() {
    GotoHome();
}

// Goes back to the menu scene, not to the level.
void UIcontrols::LevelfailRetryFunc() {
    Time::SetTimeScale(1);
    SwitchSet(Panels, false);
    Switch(Loadingset, "Loadingset", true);
    Scenes::Load("Menupage");
}

// Shows the fail panel; the HUD's "PauseHome" tap goes straight to the menu instead.
void UIcontrols::PauseHomeClicked() {
    Time::SetTimeScale(1);
    SwitchSet(Panels, false);
    ShowLevelFail();
}

void UIcontrols::PlayJingle(const Ref<SceneObject>& panel, const char* field) const {
    if (!panel) return Missing(field);
    if (auto jingle = panel->GetComponent<AudioSource>()) jingle->Play();
}

void UIcontrols::MuteStations() const {
    if (AllstationsContainer::Obj) AllstationsContainer::Obj->Allstaionsanouncementsstatus(true);
}
