// The HUD: creation and start, taps and keys, the countdown, pause and the HUD sets.
// Map view: UIcontrolsMap.cpp. Result panels: UIcontrolsPanels.cpp.
#include "level/UIcontrols.h"

#include <array>
#include <string>
#include <utility>

#include "frontend/Settingspage.h"
#include "level/Camfollow.h"
#include "level/Enableallnow.h"
#include "level/MouseOrbitImproved.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "liveops/AdManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Input.h"
#include "promo/QuorvelSdk.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckTrigger.h"
#include "sim/Controls3d.h"
#include "sim/Controlsdrag.h"
#include "sim/DebugKeys.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

constexpr float TapRayLength = 1000;  // units

}  // namespace

// ---- Creation and start ----

void UIcontrols::Awake() {
    Obj = this;
    if (Parentobj) Parentobj->GetTransform().SetLocalPosition(Vector3::Zero());
    // The tutorial group goes on here because Start later copies Tutorial::Obj and chooses the
    // starting gear by it.
    if (LevelNumber == 1) {
        Switch(Tutorialobj, "Tutorialobj", true);
        EnableCollider(Pausebtn, "Pausebtn", false);
    }
}

// Order matters: the tutorial and train references come first because MakeReverse reads both, and
// StartGear shows "F" before MakeReverse may change it to "R". Outside the live tutorial the level
// therefore begins in reverse.
void UIcontrols::Start() {
    if (Tutorial::Obj) _Tutorialobj = Tutorial::Obj;
    if (Engine::Obj) _Engineref = Engine::Obj;
    StartCameras();
    StartTexts();
    Switch(Mapclosebtn, "Mapclosebtn", false);
    StartGear();
    StartPanels();
    TotaltimeSpendonLevel = 0;
    Totalstops = 0;
    // The first tick comes in this frame's timer pass, after every start step has run.
    CallRepeating("ShowTimer", 0, 1);
    // Without a stations container the countdown keeps the value already in Targetseconds.
    if (AllstationsContainer::Obj) Targetseconds = AllstationsContainer::Obj->AssignTimervalue;
    CallLater("Showattachenginetext", 2);
    if (!TutorialLive()) MakeReverse();
    ReportPage(static_cast<int>(AdManager::PageType::InGame), 0);
}

// Each missing piece ends the set-up early and leaves the later fields as they were. The map
// camera is switched off here because the pan in LateUpdate works only while it is enabled.
void UIcontrols::StartCameras() {
    if (!Camfollow::Obj) return;
    _Camfollow = Camfollow::Obj;
    Maincam = _Camfollow->Object();
    Maincameracomponent = _Camfollow->GetComponent<Camera>();
    if (!_Camfollow->Mapcamera) return;
    Mapcamera = _Camfollow->Mapcamera;
    Mapcamera->SetEnabled(false);
    Initialpos = Mapcamera->GetTransform().Position();
}

void UIcontrols::StartTexts() {
    SwitchSet(StatusTexts, false);
}

// The renderer has to be fetched before ShowGear, which silently skips the sprite when there is
// none.
void UIcontrols::StartGear() {
    if (Gearobj) _Gearspriterenderobj = Gearobj->GetComponent<SpriteRenderer>();
    ShowGear(false);
}

// The mute setting is read once, at the start of the level; absent panels and panels without an
// audio source are passed over.
void UIcontrols::StartPanels() {
    for (const auto& panel : {Levelfail, Levelcomplete}) {
        if (!panel) continue;
        if (auto jingle = panel->GetComponent<AudioSource>()) jingle->SetMute(Settingspage::isMute);
    }
}

// The live-operations layer comes with a later build; until it is there the report is skipped.
void UIcontrols::ReportPage(int pageType, int score) const {
    if (!AdManager::instance) return;
    AdManager::instance->RunActions(static_cast<AdManager::PageType>(pageType), LevelNumber, score);
}

// Timers find their methods by these strings, so the names given to CallRepeating and CallLater in
// Start must match the entries here.
void UIcontrols::DeclareMethods(MethodTable& t) {
    t.Add("ShowTimer", &UIcontrols::ShowTimer);
    t.Add("Showattachenginetext", &UIcontrols::Showattachenginetext);
    t.Add("ShowLevelcomplete", &UIcontrols::ShowLevelcomplete);
    t.Add("ShowLevelFail", &UIcontrols::ShowLevelFail);
    t.Add("Showsresumepagenow", &UIcontrols::Showsresumepagenow);
    t.Add("LevelCompleteNextfunc", &UIcontrols::LevelCompleteNextfunc);
    t.Add("LevelfailRetryFunc", &UIcontrols::LevelfailRetryFunc);
    t.Add("PauseHomeClicked", &UIcontrols::PauseHomeClicked);
    t.Add("GotoHome", &UIcontrols::GotoHome);
    t.Add("Showmap", &UIcontrols::Showmap);
    t.Add("Hidemap", &UIcontrols::Hidemap);
}

// ---- Taps and keys ----

void UIcontrols::LateUpdate() {
    // Raycast fills the member hit, which Clickcontrols then reads, so the dispatch belongs only
    // after a successful cast. A missing Cam loses the tap but not the map pan below.
    if (Input::PointerDown(0)) {
        if (!Cam) {
            Missing("Cam", "the HUD tap");
        } else {
            Ray ray = Cam->ScreenPointToRay(Input::PointerPosition());
            if (Physics::Raycast(ray.origin, ray.direction, hit, TapRayLength)) Clickcontrols();
        }
    }
    Movemapcamera();
}

void UIcontrols::Update() {
    if (!DebugKeysEnabled()) return;
    // Runs 1 to 5 and back to 1, one step for every frame in which the key is held.
    if (Input::KeyHeld(Key::Space)) Engineselected = Engineselected > 4 ? 1 : Engineselected + 1;
    // Only the number changes: none of the view switch's set-up runs.
    if (Input::KeyDown(Key::LeftControl) && _Camfollow) {
        // Alternates between 1 and 2; from 3 it goes to 1.
        _Camfollow->Camview = _Camfollow->Camview < 2 ? _Camfollow->Camview + 1 : 1;
    }
}

// Button names are a contract with the scene: the hit object's name must equal a row exactly, and
// a name without a row does nothing and logs nothing. Two names may share a handler, as "Next" and
// "PauseHome" do.
void UIcontrols::Clickcontrols() {
    using Handler = void (UIcontrols::*)();
    static const std::array<std::pair<const char*, Handler>, 15> rows = {{
        {"Camview", &UIcontrols::ChangeView},
        {"Reverse", &UIcontrols::ToggleGear},
        {"Retry", &UIcontrols::RetryTap},
        {"Next", &UIcontrols::GotoHome},
        {"LevelfailRetry", &UIcontrols::LevelfailRetryTap},
        {"LevelfailHome", &UIcontrols::LevelfailHomeTap},
        {"Pause", &UIcontrols::PauseTap},
        {"Resume", &UIcontrols::Hidepausepopup},
        {"PauseHome", &UIcontrols::GotoHome},
        {"Horn", &UIcontrols::HornTap},
        {"Showmap", &UIcontrols::Showmap},
        {"Closemap", &UIcontrols::Hidemap},
        {"Zoomin", &UIcontrols::ZoomIn},
        {"Zoomout", &UIcontrols::ZoomOut},
        {"Diskbrake", &UIcontrols::Diskbrake},
    }};
    if (!hit.transform) return;
    const std::string& name = hit.transform->Name();
    for (const auto& [row, handler] : rows) {
        if (name == row) {
            (this->*handler)();
            return;
        }
    }
}

// Views cycle 1 orbit, 2 cab, 3 chase; every step first sets up the outside view.
void UIcontrols::ChangeView() {
    // Both references are checked before returning, so one tap reports everything that is missing.
    Engine* train = Train("the camera view switch");
    if (!_Camfollow) Missing("_Camfollow (Camfollow.Obj)", "the camera view switch");
    if (!train || !_Camfollow) return;
    Camfollow& rig = *_Camfollow;
    rig.Camview += 1;
    if (rig.Camview == 3) MouseOrbitImproved::isRotatenow = false;
    // Runs for the cab as well, whose own set-up then overrides part of it. When leaving view 3,
    // SetCameraPosition is called while Camview still reads 4, because the wrap to 1 comes at the
    // end.
    ApplyOutsideView(rig, *train);
    ShowGear(Engine::Isreverse);
    if (rig.Camview == 2) {
        ApplyCabView(rig, *train);
        // Only the first entry into the cab advances the tutorial. With its collider off, the
        // camera button can no longer be hit by the tap ray, so the player stays in the cab for
        // the lever steps.
        if (TutorialControls3d::Obj && TutorialControls3d::Obj->Count == 0) {
            TutorialControls3d& cab = *TutorialControls3d::Obj;
            cab.Count = 1;
            cab.ShowPrompt(cab.Cameratext, "Cameratext", false);
            cab.ShowGerarNow();
            EnableCollider(Camerabtn, "Camerabtn", false);
        }
    }
    if (rig.Camview >= 4) rig.Camview = 1;
}

void UIcontrols::ApplyOutsideView(Camfollow& rig, Engine& train) {
    EnableCamera(Maincameracomponent, "Maincameracomponent", true);
    EnableMainListener(true);
    SwitchSet(DriveControls, true);
    Switch(train.InteriorObject, "Engine.InteriorObject", false);
    rig.SetCameraPosition();
}

// Expects ApplyOutsideView to have just run, and reverses its switches: main camera, listener and
// drive controls go off, the interior comes on.
void UIcontrols::ApplyCabView(Camfollow& rig, Engine& train) {
    rig.SetCameraAsChild();
    EnableCamera(Maincameracomponent, "Maincameracomponent", false);
    EnableMainListener(false);
    SwitchSet(DriveControls, false);
    Switch(train.InteriorObject, "Engine.InteriorObject", true);
}

// Unlike MakeForward/MakeReverse this works while the tutorial lives, and advances it.
void UIcontrols::ToggleGear() {
    Engine* train = Train("the gear button");
    if (!train) return;
    Tutorial* tutorial = _Tutorialobj.TryGet();
    // The gear in force decides the branch: from reverse to forward advances the tutorial from 4
    // to 5, from forward to reverse from 1 to 2. At other counts the gear still changes but the
    // tutorial stays where it is.
    if (Engine::Isreverse) {
        train->Moveforward();
        ShowGear(false);
        if (tutorial && tutorial->Count == 4) {
            tutorial->Count = 5;
            tutorial->SetControl(tutorial->Gearcontrol, "Gearcontrol", false);
            tutorial->ShowPrompt(tutorial->Forwardnowtext, "Forwardnowtext", false);
            tutorial->ShowReversaccelarationnow();
        }
    } else {
        train->Movereverse();
        ShowGear(true);
        if (tutorial && tutorial->Count == 1) {
            tutorial->Count = 2;
            tutorial->SetControl(tutorial->Gearcontrol, "Gearcontrol", false);
            tutorial->ShowPrompt(tutorial->Reversenow, "Reversenow", false);
            tutorial->ShowReversaccelarationnow();
        }
    }
}

// Hidepausepopup also sets the time scale back to 1, so the reload does not start from the pause's
// 0.
void UIcontrols::RetryTap() {
    DisableControls();
    Hidepausepopup();
    ReloadLevel();
}

void UIcontrols::LevelfailRetryTap() {
    Time::SetTimeScale(1);
    SwitchSet(Panels, false);
    ReloadLevel();
}

// GotoHome comes last because Hidepausepopup can bring back the attach prompt and the stop meter,
// which GotoHome hides again.
void UIcontrols::LevelfailHomeTap() {
    Time::SetTimeScale(1);
    Hidepausepopup();
    GotoHome();
}

// The interstitial comes from the library object, which is scene data: a scene without one
// pauses without an advert.
void UIcontrols::PauseTap() {
    // Pausing first means that game time already stands still when the advert is requested.
    Showpausepopup();
    if (auto sdk = QuorvelSdk::Instance()) sdk->ShowInterstitial();
}

void UIcontrols::HornTap() {
    if (Engine* train = Train("the horn")) train->HornSound();
}

void UIcontrols::Diskbrake() {
    // ThrottleBarHome moves only the bar's button, so the shared throttle value is cleared
    // separately, and even when there is no train.
    Controlsdrag::Dragvalue = 0;
    if (Engine* train = Train("the disk brake")) train->Dragvaluefactor = 75;
    ThrottleBarHome("the disk brake");
}

void UIcontrols::ThrottleBarHome(const char* step) const {
    auto bar =
        Verticalset ? Verticalset->GetComponentInChildren<Controlsdrag>(true) : Ref<Controlsdrag>();
    // A missing Verticalset and one without a Controlsdrag end in the same report.
    if (bar) {
        bar->ResetAccelaration();
    } else {
        Missing("Verticalset (with its Controlsdrag)", step);
    }
}

void UIcontrols::ReloadLevel() {
    Switch(Loadingset, "Loadingset", true);
    // LevelNumber and Engineselected are static and survive the load, so the same level and train
    // remain chosen.
    Scenes::Load(Scenes::Active().name);
}

void UIcontrols::MakeReverse() {
    if (TutorialLive()) return;
    Engine* train = Train("MakeReverse");
    if (!train) return;
    train->Movereverse();
    ShowGear(true);
}

void UIcontrols::MakeForward() {
    if (TutorialLive()) return;
    Engine* train = Train("MakeForward");
    if (!train) return;
    train->Moveforward();
    ShowGear(false);
}

// Changes the display only; callers change the train's gear themselves, or pass Engine::Isreverse
// to refresh the letter and sprite.
void UIcontrols::ShowGear(bool reverse) {
    SetText(_Traindirection, "_Traindirection", reverse ? "R" : "F");
    if (_Gearspriterenderobj) _Gearspriterenderobj->SetSprite(reverse ? Reversespr : Forwardspr);
}

void UIcontrols::Showattachenginetext() {
    Switch(Attachenginetextobj, "Attachenginetextobj", true);
}

// ---- Countdown ----

void UIcontrols::ShowTimer() {
    // The tick that reaches zero still writes "00:00", and the next one calls TimeUp. From 120 the
    // first tick, at time 0, shows "01:59", and TimeUp follows 120 seconds after the start.
    if (Targetseconds <= 0) {
        TimeUp();
        return;
    }
    ++TotaltimeSpendonLevel;
    --Targetseconds;
    // 125 seconds drop to 124, which splits into 2 and 4 and reads "02:04".
    displayMinutes = Targetseconds / 60;
    displaySeconds = Targetseconds % 60;
    SetText(TimerText, "TimerText",
            Format::Pad2(displayMinutes) + ":" + Format::Pad2(displaySeconds));
}

// While the first-level tutorial lives the countdown stays at zero and nothing happens.
void UIcontrols::TimeUp() {
    if (TutorialLive()) return;
    IsTimerstopped = true;
    Engine* train = Train("the time-up");
    // A coupled train gets the resume page; an uncoupled or missing one fails the level.
    if (train && train->isEngineattached) {
        SetText(_Resumepagetitletext, "_Resumepagetitletext", "TIME UP!");
        Showsresumepagenow();
    } else {
        ShowLevelFail();
    }
}

// ---- Pause and the HUD sets ----

void UIcontrols::Showpausepopup() {
    SwitchSet(DriveControls, false);
    SwitchSet(HudButtons, false);
    Switch(Pauseset, "Pauseset", true);
    // Stops game time, and with it the countdown, which ticks by game time.
    Time::SetTimeScale(0);
    Hidealltext();
}

void UIcontrols::Hidepausepopup() {
    Engine* train = Train("the resume from pause");
    // The cab is recognised by its visible interior, not by Camview. Without a train or an
    // interior the drive controls are switched on.
    bool inCab = train && train->InteriorObject && train->InteriorObject->ActiveInHierarchy();
    if (!inCab) SwitchSet(DriveControls, true);
    SwitchSet(HudButtons, true);
    Switch(Pauseset, "Pauseset", false);
    Time::SetTimeScale(1);
    // Hidealltext cleared all the status texts at the pause; only the attach prompt and the stop
    // meter are brought back here, each when its own condition still holds.
    if (train && !train->isEngineattached) Switch(Attachenginetextobj, "Attachenginetextobj", true);
    if (CheckTrigger::Finishpointobj && !CheckTrigger::IsStationSkipped)
        Switch(_Fillamount, "_Fillamount", true);
}

// The camera view number is kept.
void UIcontrols::DisableControls() {
    // Clears the screen for another view: all three control sets go off, and the picture returns
    // from cab or map to the main camera.
    SwitchSet(DriveControls, false);
    SwitchSet(HudButtons, false);
    SwitchSet(MapControls, false);
    EnableCamera(Maincameracomponent, "Maincameracomponent", true);
    if (Engine* train = Train("DisableControls"))
        Switch(train->InteriorObject, "Engine.InteriorObject", false);
    if (_Camfollow) _Camfollow->SetCameraPosition();
    CloseMapCamera();
}

// The cab view is not restored; callers that need it do so themselves.
void UIcontrols::Enablecontrols() {
    SwitchSet(DriveControls, true);
    SwitchSet(HudButtons, true);
    EnableCamera(Maincameracomponent, "Maincameracomponent", true);
    if (Engine* train = Train("Enablecontrols"))
        Switch(train->InteriorObject, "Engine.InteriorObject", false);
}

// Throttle state lives in three places, the shared value, the on-screen bar and the train's own
// lever, and all must be zeroed together or they would disagree.
void UIcontrols::ResetAccelaration() {
    Controlsdrag::Dragvalue = 0;
    ThrottleBarHome("ResetAccelaration");
    Engine* train = Train("ResetAccelaration");
    if (train && train->_Accelarationobj) {
        // The second branch requires a train because Train has already dealt with a missing one.
        train->_Accelarationobj->ResetVerticalDrag();
    } else if (train) {
        Missing("Engine._Accelarationobj", "ResetAccelaration");
    }
}

void UIcontrols::Hidealltext() {
    SwitchSet(StatusTexts, false);
    Switch(Attachenginetextobj, "Attachenginetextobj", false);
}

void UIcontrols::GotoHome() {
    // Undoes a pause's zero time scale before the menu loads.
    Time::SetTimeScale(1);
    SwitchSet(Panels, false);
    Hidealltext();
    Switch(Loadingset, "Loadingset", true);
    Scenes::Load("Menupage");
    Cleanupthemobjsnow();
}

// Assets are freed with their scene by the engine; the scenery enabler goes at once.
void UIcontrols::Cleanupthemobjsnow() {
    if (Enableallnow::Instanceobj)
        SceneObject::Destroy(Ref<SceneObject>(Enableallnow::Instanceobj->Object()));
}

// ---- Checked access ----

Engine* UIcontrols::Train(const char* step) const {
    // Returns null in two cases: a reference that was never set is reported, while one that was
    // set but is no longer live stays silent. Callers must check the result.
    if (Engine* train = _Engineref.TryGet()) return train;
    if (!_Engineref.Raw()) Missing("_Engineref (Engine.Obj)", step);
    return nullptr;
}

// Reads the reference copied in Start, so it is false before then.
bool UIcontrols::TutorialLive() const {
    return static_cast<bool>(_Tutorialobj);
}

void UIcontrols::EnableCollider(const Ref<Collider>& collider, const char* field, bool on) const {
    UseIfLive(collider, *this, field, [on](Collider& c) { c.SetEnabled(on); });
}

void UIcontrols::EnableCamera(const Ref<Camera>& camera, const char* field, bool on) const {
    UseIfLive(camera, *this, field, [on](Camera& c) { c.SetEnabled(on); });
}

void UIcontrols::EnableMainListener(bool on) const {
    // A missing main camera object is reported, but an object without a listener is accepted
    // silently.
    if (!Maincam) return Missing("Maincam");
    if (auto listener = Maincam->GetComponent<AudioListener>()) listener->SetEnabled(on);
}

void UIcontrols::Missing(const char* field, const char* step) const {
    if (!step) return ReportMissingRef(*this, field);
    // With the step "the horn" the message reads "the horn goes on without it". The temporary
    // string lasts only until the call returns.
    ReportMissingRef(*this, field, (std::string(step) + " goes on without it").c_str());
}
