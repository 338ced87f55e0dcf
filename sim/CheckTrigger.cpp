// Index: start; trigger dispatch; heading test; crash dispatch; resume and level fail; scenery
// streaming; tutorial end; stop meter; finish counting.
#include "sim/CheckTrigger.h"

#include <charconv>
#include <cmath>

#include "frontend/Addcoins.h"
#include "frontend/Levelselction.h"
#include "level/Camfollow.h"
#include "level/InstantiateThemePieces.h"
#include "level/RemoveObject.h"
#include "level/ThemeTriggerhandler.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioListener.h"
#include "promo/QuorvelSdk.h"
#include "sim/AItrain.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckStation.h"
#include "sim/Controls3d.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"
#include "sim/SetTrackStatus.h"
#include "sim/StationName.h"

using namespace platform;

namespace {

// Contacts with objects on this layer are dropped before their tag is looked at.
constexpr int NoCrashLayer = 15;
// Between the two ranges the meter rests: at 30 units it neither fills nor counts as a miss, so a
// train that stopped a little off can still move closer and go on filling.
constexpr float FillRange = 20;  // units: the meter fills closer than this
constexpr float MissRange = 40;  // units: farther than this misses the station

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

template <typename T>
void ShowOwner(const Ref<T>& component, bool on) {
    if (component) component->Object().SetActive(on);
}

void EnableCollider(const Ref<Collider>& collider, bool on) {
    if (collider) collider->SetEnabled(on);
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

Ref<SceneObject> ParentOf(const SceneObject& object) {
    Transform* parent = object.GetTransform().Parent();
    return parent ? Ref<SceneObject>(&parent->Object()) : Ref<SceneObject>();
}

// Gives an empty reference both when there is no parent and when the parent lacks the component,
// so callers need one test for the two cases.
template <typename T>
Ref<T> ParentComponent(const SceneObject& object) {
    Ref<SceneObject> parent = ParentOf(object);
    return parent ? parent->GetComponent<T>() : Ref<T>();
}

void FreezeTrain() {
    if (Engine::Obj) Engine::Obj->IncreaseDragValues();
}

}  // namespace

// The strings given to CallLater and CancelCalls must match these names; a method renamed in one
// place has to be renamed in the other.
void CheckTrigger::DeclareMethods(MethodTable& t) {
    t.Add("ShowResumepage", &CheckTrigger::ShowResumepage);
    t.Add("EnableTutorial3d", &CheckTrigger::EnableTutorial3d);
    t.Add("CheckTriggerNow", &CheckTrigger::CheckTriggerNow);
    t.Add("CheckForCrash", &CheckTrigger::CheckForCrash);
    t.Add("HideStationStatus", &CheckTrigger::HideStationStatus);
}

void CheckTrigger::Start() {
    // A reference is replaced only when the static one is set; otherwise the field keeps what it
    // held.
    if (Engine::Obj) _Engineref = Engine::Obj;
    if (UIcontrols::Obj) _UIcontrolsref = UIcontrols::Obj;
    Finishpointobj = nullptr;
    IsStationSkipped = false;
    IsCrashed = false;
    Layermaskval = -261944;
}

// ---- Trigger dispatch ----

void CheckTrigger::OnTriggerEnter(Collider& Col) {
    SceneObject& trigger = Col.Object();
    if (trigger.CompareTag("ThemePiece")) StreamScenery(trigger);
    // Scenery is streamed above even before the coupling, because the engine already moves through
    // the scene; everything below needs a coupled train. This test also lets the dispatch methods
    // use _Engineref without testing it again.
    if (!_Engineref || !_Engineref->isEngineattached) return;
    DispatchTutorial(trigger);
    DispatchDriving(trigger);
}

// Matches by object name, while DispatchDriving matches mostly by tag. Both run for the same
// contact, so one trigger can serve a tutorial and a driving purpose.
void CheckTrigger::DispatchTutorial(SceneObject& trigger) {
    const std::string& name = trigger.Name();
    if (name == "HelpTurnTrigger") {
        FreezeTrain();
        if (Tutorial::Obj) {
            EnableCollider(Tutorial::Obj->Verticalcontrol, false);
            EnableCollider(Tutorial::Obj->Gearcontrol, false);
            EnableCollider(Tutorial::Obj->Horizontalcontrol, true);
            ShowOwner(Tutorial::Obj->Turntext, true);
        }
    }
    if (name == "HelpTurnTrigger2") {
        FreezeTrain();
        // Only step 3 advances, so passing the trigger again does not repeat the turn hint.
        if (TutorialControls3d::Obj && TutorialControls3d::Obj->Count == 3) {
            TutorialControls3d::Obj->Count = 4;
            TutorialControls3d::Obj->ShowTurnnow();
        }
    }
    if (name == "HelpFinishTrigger" && Tutorial::Obj) {
        Time::SetTimeScale(0);
        EnableCollider(Tutorial::Obj->Verticalcontrol, true);
        EnableCollider(Tutorial::Obj->Gearcontrol, false);
        EnableCollider(Tutorial::Obj->Horizontalcontrol, true);
        ShowOwner(Tutorial::Obj->Deaccelnow, true);
        // Delayed calls run on game time, which was just stopped, so these four seconds count only
        // once the time scale is raised again.
        CallLater("EnableTutorial3d", 4);
    }
    if ((name == "Level2help" || name == "Level3help") && _UIcontrolsref) {
        ShowOwner(_UIcontrolsref->Decideyourwaytext, true);
    }
    if (name == "HelpFinishTriggerFinal") TutorialEnd();
}

void CheckTrigger::DispatchDriving(SceneObject& trigger) {
    if (trigger.CompareTag("FinishTrigger")) FinishHit(trigger);
    // An obstacle touched as a trigger brings up the page without the crash sound and parked
    // camera that CrashSequence adds for a solid hit. ShowResumepage sets IsCrashed, so a second
    // obstacle does not book the page again.
    if (trigger.CompareTag("Obstacle") && !IsCrashed) {
        Resumetimer = 3;
        SetResumeTitle("CRASHED!");
        ShowResumepage();
    }
    // Remembered while the train is inside the volume, so that a turn request can address this
    // junction; OnTriggerExit clears it.
    if (trigger.CompareTag("Turntrigger")) _Engineref->CheckTriggerObj = Ref<SceneObject>(&trigger);
    if (trigger.CompareTag("SetorReset") && HeadingPasses(trigger)) {
        if (auto group = trigger.GetComponent<SetTrackStatus>()) group->CheckTracksStatusNow();
    }
    // Called for either heading: saving needs the right one, but the junction indications change
    // whichever way the train passes.
    if (trigger.CompareTag("Savepoint")) DispatchSavepoint(trigger, HeadingPasses(trigger));
    if (trigger.CompareTag("StationReach") && HeadingPasses(trigger) && _UIcontrolsref) {
        Show(_UIcontrolsref->Stationreachindication, true);
    }
    if (trigger.CompareTag("AIStartTrigger")) StartAItrain(trigger);
    if (trigger.CompareTag("FinishStation")) ArmStop(trigger);
}

void CheckTrigger::DispatchSavepoint(SceneObject& trigger, bool heading) {
    if (heading) {
        _Engineref->Checksavepoint();
        // Finish hits still waiting for their check now lie behind the save point. After a crash
        // the train resumes beyond them, so CheckForCrash must keep them instead of cancelling
        // them.
        for (PendingFinish& hit : pendingFinishHits) hit.savedPast = true;
    }
    if (!_UIcontrolsref) return;
    const std::string& name = trigger.Name();
    if (Contains(name, "SavepointTrain")) {
        Show(_UIcontrolsref->Trainjunctionindication, true);
        Show(_UIcontrolsref->Trackjunctionindication, false);
    }
    if (Contains(name, "SavepointJunction")) {
        Show(_UIcontrolsref->Trackjunctionindication, true);
        Show(_UIcontrolsref->Trainjunctionindication, false);
    }
}

void CheckTrigger::StartAItrain(SceneObject& trigger) {
    auto ai = ParentComponent<AItrain>(trigger);
    if (!ai) return;
    if (ai->_Thisanim) ai->_Thisanim->SetEnabled(true);
    auto animator = ParentComponent<Animator>(trigger);
    if (!animator) return;
    animator->SetTrigger("Startnow");
    // Goes off only after the animation has been started, so the same trigger does not start the
    // AI train twice.
    trigger.SetActive(false);
    ai->StartsoundNow();
}

void CheckTrigger::OnTriggerExit(Collider& col) {
    if (col.Object().CompareTag("Turntrigger") && _Engineref) _Engineref->CheckTriggerObj = nullptr;
}

// Passes when the train crosses roughly against the trigger's heading. No wrap-around: the
// scene lays triggers so that the difference of the two yaws falls in this window.
bool CheckTrigger::HeadingPasses(const SceneObject& trigger) {
    trainangles = GetTransform().EulerAngles();
    colangles = trigger.GetTransform().EulerAngles();
    // A train yaw of 200 against a trigger yaw of 20 gives 180 and passes; equal yaws give 0 and
    // fail. The lower bound is exclusive and the upper inclusive: 170 fails, 271 passes.
    temp = std::fabs(trainangles.y - colangles.y);
    return temp > 170 && temp <= 271;
}

// ---- Crash dispatch ----

void CheckTrigger::OnCollisionEnter(const Collision& collision) {
    SceneObject& hitObject = collision.transform->Object();
    if (hitObject.Layer() == NoCrashLayer) return;
    if (hitObject.CompareTag("Obstacle") && !IsCrashed) CrashSequence();
    // IsCrashed is read again here, after CrashSequence may have set it, so one contact leads to
    // one crash at most.
    if (hitObject.CompareTag("AITrain") && !IsCrashed) HitAItrain(hitObject);
}

void CheckTrigger::HitAItrain(SceneObject& hitObject) {
    auto animator = ParentComponent<Animator>(hitObject);
    if (!animator) return;
    // The animation is stopped before the bodies are enabled and pushed, so that the two do not
    // compete over the train's pose.
    animator->SetEnabled(false);
    if (auto ai = ParentComponent<AItrain>(hitObject)) {
        ai->Enablerigidbodies();
        ai->CallLater("Disableobjectnow", 3);
    }
    if (auto body = hitObject.GetComponent<RigidBody>()) {
        body->AddExplosionForce(50, hitObject.GetTransform().Position(), 10);
    }
    CrashSequence();
}

void CheckTrigger::CrashSequence() {
    // Must be set before ShowResumepage, which reads it as the delay of the page.
    Resumetimer = 3;
    SetResumeTitle("CRASHED!");
    ShowResumepage();
    _Engineref->IsEngingIdle = true;
    _Engineref->Crashsound();
    ParkCamera(_Engineref->Crashpos);
}

void CheckTrigger::SetResumeTitle(const char* title) {
    if (_UIcontrolsref && _UIcontrolsref->_Resumepagetitletext)
        _UIcontrolsref->_Resumepagetitletext->SetText(title);
}

// Copies the pose's position and rotation to the camera rig once; the rig does not follow the pose
// afterwards. The HUD, its _Camfollow and the pose must be set.
void CheckTrigger::ParkCamera(const Ref<SceneObject>& pose) {
    Camfollow& rig = *_UIcontrolsref->_Camfollow;
    rig.IsCameraEnable = true;
    rig.GetTransform().SetPosition(pose->GetTransform().Position());
    rig.GetTransform().SetEulerAngles(pose->GetTransform().EulerAngles());
}

// ---- Resume page and level fail ----

void CheckTrigger::ShowResumepage() {
    Controlsdrag::Dragvalue = 0;
    _Engineref->IncreaseDragValues();
    // Set for a missed station as well as for a crash. While it is true, further obstacle and AI
    // train hits are ignored and CheckForCrash counts no finish hit.
    IsCrashed = true;
    if (_UIcontrolsref) {
        _UIcontrolsref->DisableControls();
        // The delay is what the caller stored: 3 seconds after a crash, 1 after a missed station.
        _UIcontrolsref->CallLater("Showsresumepagenow", Resumetimer);
    }
    if (Camfollow::Obj) Camfollow::Obj->Camview = 1;
}

// Halts the train in the same way as ShowResumepage, but leads to the fail panel after a fixed 2
// seconds, whatever Resumetimer holds.
void CheckTrigger::ShowLevelFail() {
    Controlsdrag::Dragvalue = 0;
    _Engineref->IncreaseDragValues();
    IsCrashed = true;
    if (Camfollow::Obj) Camfollow::Obj->Camview = 1;
    if (_UIcontrolsref) {
        _UIcontrolsref->DisableControls();
        _UIcontrolsref->CallLater("ShowLevelFail", 2);
    }
}

void CheckTrigger::EnableTutorial3d() {
    if (_UIcontrolsref) Show(_UIcontrolsref->Tutorialobj2, true);
    if (TutorialControls3d::Obj) TutorialControls3d::Obj->ShowCameraNow();
}

// ---- Scenery streaming ----

void CheckTrigger::StreamScenery(SceneObject& trigger) {
    // The trigger's name selects the template: a trigger named PC12 loads ThemePieces/PC12, and
    // the new piece takes the same name, from which RecordScenery reads its number.
    const std::string path = "ThemePieces/" + trigger.Name();
    Template piece = Resources::Load(path);
    if (!piece) {
        Log::Error("CheckTrigger: scenery trigger '" + trigger.Name() + "' has no template at '" +
                   path + "'; add one or retag the trigger");
        return;
    }
    Ref<SceneObject> instance = Instantiate(piece);
    if (!instance) return;  // the template's own failure is logged by Instantiate
    instance->SetName(trigger.Name());
    // Switched off only once the piece exists, so a failed load leaves the trigger active.
    trigger.SetActive(false);
    if (InstantiateThemePieces::Obj) RecordScenery(instance);
}

void CheckTrigger::RecordScenery(const Ref<SceneObject>& piece) {
    InstantiateThemePieces& registry = *InstantiateThemePieces::Obj;
    registry._AllthemePieces.push_back(piece);
    if (auto digits = NameFrom(piece->Name(), 2)) {
        int number = 0;
        auto [end, error] =
            std::from_chars(digits->data(), digits->data() + digits->size(), number);
        // The whole rest of the name must be a number: PC12 records 12, while PC12b stops at the b
        // and is reported. A piece without a number is still kept in _AllthemePieces and parented
        // below.
        if (error == std::errc() && end == digits->data() + digits->size()) {
            registry.CreatedThemePieces.push_back(number);
            registry._Allthemecount.push_back(number);
        } else {
            Log::Error("CheckTrigger: scenery piece '" + piece->Name() +
                       "' has no piece number after 'PC'");
        }
    }
    piece->GetTransform().SetParent(&registry.GetTransform(), true);
    if (ThemeTriggerhandler::Obj) ThemeTriggerhandler::Obj->CheckThemeTriggers();
}

void CheckTrigger::CheckTriggerNow() {
    const Transform& t = GetTransform();
    // Looks up to 200 units ahead for a scenery trigger, so that its piece can be created before
    // the train gets there.
    if (!Physics::Raycast(t.Position(), t.Forward(), hit, 200, Layermaskval)) return;
    SceneObject& seen = hit.transform->Object();
    if (!seen.CompareTag("ThemePiece")) return;
    StreamScenery(seen);
    // Once the registry holds 61 pieces, the pending calls of this method are cancelled and the
    // search ahead ends.
    if (InstantiateThemePieces::Obj && InstantiateThemePieces::Obj->_AllthemePieces.size() >= 61) {
        CancelCalls("CheckTriggerNow");
    }
}

// ---- Tutorial end ----

void CheckTrigger::TutorialEnd() {
    if (_UIcontrolsref) EnableCollider(_UIcontrolsref->Camerabtn, false);
    // The hold starts only with a step it takes: a trigger passed at another step must not
    // freeze the game, since only the matching throttle step ends the hold.
    if (_Engineref->InteriorObject && _Engineref->InteriorObject->ActiveInHierarchy()) {
        if (TutorialControls3d::Obj && TutorialControls3d::Obj->Count == 5) {
            Time::SetTimeScale(0);
            TutorialControls3d::Obj->Count = 6;
            TutorialControls3d::Obj->Deaccelnow();
            Ref<Controls3d> lever = _Engineref->_Accelarationobj;
            if (lever) {
                EnableCollider(lever->GetComponent<Collider>(), true);
                lever->ResetCameraAngles();
            }
        }
    } else if (Tutorial::Obj && Tutorial::Obj->Count == 8) {
        Time::SetTimeScale(0);
        Tutorial::Obj->Count = 9;
        ShowOwner(Tutorial::Obj->Deaccelnow, true);
        // The last brake is made on the on-screen bar, so it must take touches again.
        EnableCollider(Tutorial::Obj->Verticalcontrol, true);
    }
    // Stars, coins and the unlock are one result: a kill must keep all of it or none.
    Prefs::Transaction result;
    // The reward is paid only while level 1 has at most two stars. Setting three stars closes this
    // test, so a second pass pays no coins and merely writes the unlock of level 2 again.
    if (Levelselction::GetLevelStarstatus(1) <= 2) {
        Levelselction::SetLevelStarsStatus(1, 3);
        Addcoins(Levelselction::Rewardvalue);
    }
    Levelselction::SetLevelStatus(2);
}

// ---- Stop meter ----

void CheckTrigger::ArmStop(SceneObject& trigger) {
    Finishpointobj = Ref<SceneObject>(&trigger);
    ShowOwner(_UIcontrolsref->_Fillamount, true);
    const Vector3 scale = _UIcontrolsref->Fillbar->LocalScale();
    // Only x shows the progress. The bar's own y and z are kept here because RunMeter and
    // StopComplete write the whole vector back.
    _scalevalues = {0, scale.y, scale.z};
    _UIcontrolsref->Fillbar->SetLocalScale(_scalevalues);
    // The finish trigger goes off so that it cannot arm the stop again while the meter runs.
    // Finishpointobj still refers to it, and its position still serves for the distance.
    if (auto station = ParentComponent<CheckStation>(trigger)) station->DisableColliderobj();
}

void CheckTrigger::FixedUpdate() {
    if (!Finishpointobj || IsStationSkipped || !_UIcontrolsref || _UIcontrolsref->IsTimerstopped)
        return;
    // The tutorial holds the game with a time scale of 0; the meter must not fill during that
    // hold.
    if (Time::TimeScale() == 0) return;
    RunMeter();
}

void CheckTrigger::RunMeter() {
    dist = Vector3::Distance(Finishpointobj->GetTransform().Position(), GetTransform().Position());
    if (dist < FillRange) {
        // Adds 0.2 per physics step, so a full meter takes about 500 steps in range. Only the
        // distance counts; the train's speed is not tested.
        Fillamount = Mathf::Clamp(Fillamount + 0.2f, 0.0f, 100.0f);
        // Rounded up for display: 0.2 shows as 1 and 99.4 already as 100, although the stop
        // completes only when the value itself reaches 100.
        _UIcontrolsref->_Fillamount->SetText(
            std::to_string(static_cast<int>(std::ceil(Fillamount))));
        _scalevalues.x = Mathf::Clamp01(Fillamount / 100.0f);
        _UIcontrolsref->Fillbar->SetLocalScale(_scalevalues);
        if (Fillamount >= 100) StopComplete();
    } else if (dist > MissRange) {
        StationMissed();
    }
}

// Leaves the bar's scale alone: StopComplete sets it to zero itself, and ArmStop does so at the
// next stop.
void CheckTrigger::ResetMeter() {
    Fillamount = 0;
    _UIcontrolsref->_Fillamount->SetText("0");
}

void CheckTrigger::StopComplete() {
    ResetMeter();
    _scalevalues.x = 0;
    _UIcontrolsref->Fillbar->SetLocalScale(_scalevalues);
    ShowOwner(_UIcontrolsref->_Fillamount, false);
    EnableListener();
    // A second reference keeps the finish object at hand for the steps below, independent of the
    // member that is cleared at the end.
    Ref<SceneObject> finish = Finishpointobj;
    const std::string name = finish->Name();
    if (IsTarget(name)) {
        TargetReached();
    } else {
        IntermediateStop(name);
    }
    if (auto station = ParentComponent<CheckStation>(*finish)) station->DisableTrainobj();
    _UIcontrolsref->Totalstops += 1;
    // With no finish point FixedUpdate returns at once, so the meter rests until ArmStop sets the
    // next one.
    Finishpointobj = nullptr;
}

// The name starts after a prefix of fixed length: StationNorth gives North from index 7, and
// StationMiddle1Hill gives Hill from index 14. When a middle station is the target, the
// destination main station does not match and counts as an intermediate stop.
bool CheckTrigger::IsTarget(const std::string& finishName) const {
    const std::string& main = AllstationsContainer::TargetDestinationName;
    const std::string& sub = AllstationsContainer::TargetSubStationName;
    auto name7 = NameFrom(finishName, 7);
    auto name14 = NameFrom(finishName, 14);
    if (name7 && *name7 == main && sub.empty()) return true;
    return Contains(finishName, "StationMiddle") && !sub.empty() && name14 && *name14 == sub;
}

void CheckTrigger::TargetReached() {
    UIcontrols& hud = *_UIcontrolsref;
    ShowOwner(hud._TargetReachedobj, true);
    const std::string& main = AllstationsContainer::TargetDestinationName;
    const std::string& sub = AllstationsContainer::TargetSubStationName;
    if (!main.empty()) hud._TargetReachedobj->SetText(main + " REACHED!");
    // Replaces the text set above, so a target middle station is named instead of the main
    // destination.
    if (!sub.empty()) hud._TargetReachedobj->SetText(sub + " REACHED!");
    // The message goes after 2 seconds, half a second before the level-complete call booked below.
    RestartHideTimer(2);
    // The countdown stops with the stop, so no time-up can follow a completed level.
    hud.CancelCalls("ShowTimer");
    hud.CallLater("ShowLevelcomplete", 2.5f);
    Controlsdrag::Dragvalue = 0;
    _Engineref->MakeAllBhogiesStatic(true);
    hud.DisableControls();
    ParkCamera(_Engineref->Finishpos);
}

void CheckTrigger::IntermediateStop(const std::string& finishName) {
    UIcontrols& hud = *_UIcontrolsref;
    ShowOwner(hud._GotoNextStationobj, true);
    // A finish object whose name yields no station name gives an empty string, so the message can
    // still be built.
    stationname = NameFrom(finishName, Contains(finishName, "StationMiddle") ? 14 : 7).value_or("");
    if (!AllstationsContainer::TargetDestinationName.empty()) {
        destinationstationname = AllstationsContainer::TargetDestinationName;
    }
    // The middle station overrides the main one as the destination, as in TargetReached. With both
    // names empty the earlier value stays.
    if (!AllstationsContainer::TargetSubStationName.empty()) {
        destinationstationname = AllstationsContainer::TargetSubStationName;
    }
    hud._GotoNextStationobj->SetText("STATION " + stationname + " REACHED  \n RESUME JOURNEY TO " +
                                     destinationstationname);
    RestartHideTimer(2);
    auto name7 = NameFrom(finishName, 7);
    // Only a main station re-arms the others. EnableStationsNow compares this name, taken from
    // index 7, to keep the station just served switched off.
    if (AllstationsContainer::Obj && !Contains(finishName, "Middle") && name7) {
        AllstationsContainer::Obj->EnableStationsNow(*name7);
    }
}

void CheckTrigger::StationMissed() {
    ResetMeter();
    ShowOwner(_UIcontrolsref->_Fillamount, false);
    ShowOwner(_UIcontrolsref->_MissionSkipped, true);
    _UIcontrolsref->DisableControls();
    RestartHideTimer(1.5f);
    Controlsdrag::Dragvalue = 0;
    _Engineref->MakeAllBhogiesStatic(true);
    // Finishpointobj stays set after a miss, so this flag is what keeps FixedUpdate from reporting
    // the same miss at every step.
    IsStationSkipped = true;
    Resumetimer = 1;
    SetResumeTitle("STATION MISSED!");
    ShowResumepage();
    EnableListener();
}

void CheckTrigger::EnableListener() {
    if (!_UIcontrolsref->Maincam) return;
    if (auto listener = _UIcontrolsref->Maincam->GetComponent<AudioListener>())
        listener->SetEnabled(true);
}

void CheckTrigger::RestartHideTimer(float seconds) {
    // Drops the hide call of an earlier message, which would otherwise cut the new one short.
    CancelCalls("HideStationStatus");
    CallLater("HideStationStatus", seconds);
}

void CheckTrigger::HideStationStatus() {
    if (!_UIcontrolsref) return;
    ShowOwner(_UIcontrolsref->_GotoNextStationobj, false);
    ShowOwner(_UIcontrolsref->_TargetReachedobj, false);
    ShowOwner(_UIcontrolsref->_MissionSkipped, false);
}

// ---- Finish counting ----

void CheckTrigger::FinishHit(SceneObject& trigger) {
    // Switched off at once so that the same finish is not hit twice during the wait; CheckForCrash
    // switches it on again if a crash cancels the hit.
    trigger.SetActive(false);
    if (Ref<SceneObject> parent = ParentOf(trigger);
        parent && parent->GetComponent<RemoveObject>()) {
        // Kept for CheckForCrash, which hides it when a counted hit does not yet complete the
        // level.
        Stopobject = parent;
    }
    pendingFinishHits.push_back({Ref<SceneObject>(&trigger)});
    // The hit counts only after 3 seconds, which leaves time for a crash to cancel it. Each hit
    // adds one queue entry and books one check, and the checks take entries from the front, oldest
    // first.
    CallLater("CheckForCrash", 3);
}

void CheckTrigger::CheckForCrash() {
    PendingFinish counted;
    if (!pendingFinishHits.empty()) {
        counted = pendingFinishHits.front();
        pendingFinishHits.pop_front();
    }
    if (IsCrashed && counted.savedPast) {
        // The resume puts the train past this trigger, so the hit cannot be made again: the
        // count waits for the resume instead of being cancelled.
        pendingFinishHits.push_front(counted);
        // The entry is back at the front of the queue, and the check repeats every 3 seconds for
        // as long as IsCrashed stays true.
        CallLater("CheckForCrash", 3);
        return;
    }
    if (IsCrashed) {
        // The crash cancels this hit; its trigger comes back so the level can still be completed.
        if (counted.trigger) counted.trigger->SetActive(true);
        return;
    }
    if (!_UIcontrolsref) return;
    // Level numbers start at 1 and list entries at 0, so level 1 reads LevelTarget[0].
    const int level = UIcontrols::LevelNumber - 1;
    if (level < 0 || level >= static_cast<int>(_UIcontrolsref->LevelTarget.size())) {
        Log::Error("CheckTrigger: UIcontrols.LevelTarget holds " +
                   std::to_string(_UIcontrolsref->LevelTarget.size()) + " entries; level " +
                   std::to_string(level + 1) + " has no target, so its finish hit is not counted");
        return;
    }
    _UIcontrolsref->CheckTargetCount += 1;
    // With a target of 3, the first and second hits only hide Stopobject; the third goes on to
    // complete the level.
    if (_UIcontrolsref->CheckTargetCount < _UIcontrolsref->LevelTarget[level]) {
        Show(Stopobject, false);
        return;
    }
    // The train is held and the controls are off before the advertisement and the result page come
    // up, so the train is not driven on behind them.
    _Engineref->IncreaseDragValues();
    _UIcontrolsref->DisableControls();
    // Tested: a scene without the library object still completes the level.
    if (auto sdk = QuorvelSdk::Instance()) sdk->ShowInterstitial();
    _UIcontrolsref->ShowLevelcomplete();
}
