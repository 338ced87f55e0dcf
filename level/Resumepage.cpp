#include "level/Resumepage.h"

#include "level/Camfollow.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/physics/RigidBody.h"
#include "promo/QuorvelSdk.h"
#include "sim/CheckStation.h"
#include "sim/CheckTrigger.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

constexpr int TimeUpGrant = 120;  // seconds a time-up resume puts back on the countdown

}  // namespace

void Resumepage::Awake() {
    Obj = this;
}

void Resumepage::OnEnable() {
    SetCanvas(true);
    if (Watchvideobtn) Watchvideobtn->SetActive(true);
}

void Resumepage::OnDisable() {
    SetCanvas(false);
}

void Resumepage::SetCanvas(bool on) {
    if (_Thiscanvas) _Thiscanvas->SetEnabled(on);
    if (_Thiscanvasscaler) _Thiscanvasscaler->SetEnabled(on);
    if (_Thisgraphicraycaster) _Thisgraphicraycaster->SetEnabled(on);
}

void Resumepage::DeclareMethods(MethodTable& t) {
    t.Add("Resumebuttonclicked", &Resumepage::Resumebuttonclicked);
    t.Add("Resumenow", &Resumepage::Resumenow);
}

// The page stays up until the video pays; a video that never pays leaves it for another try.
// The action may come after the level scene is gone, so it holds a checked reference.
void Resumepage::Resumebuttonclicked() {
    Ref<Resumepage> self(this);
    QuorvelSdk::PlayVideo([self] {
        if (self) self->Resumenow();
    });
}

void Resumepage::Resumenow() {
    if (!UIcontrols::Obj) return;
    UIcontrols& hud = *UIcontrols::Obj;
    if (hud.IsTimerstopped) ResumeTimeUp();
    // Restarted, not added: a second resume must not run two countdowns.
    hud.CancelCalls("ShowTimer");
    hud.CallRepeating("ShowTimer", 0, 1);
    hud.Enablecontrols();
    if (CheckTrigger::IsCrashed || CheckTrigger::IsStationSkipped) {
        if (hud._Engineref) {
            hud._Engineref->ResetEngineAtSavepoint();
        } else {
            Log::Error("Resumepage on '" + Name() +
                       "': the HUD has no train (_Engineref); it stays where it stopped");
        }
    }
    if (CheckTrigger::IsStationSkipped) {
        ReshowMissedStation();
    } else if (CheckTrigger::Finishpointobj && hud._Fillamount) {
        hud._Fillamount->Object().SetActive(true);  // a stop was under way
    }
    if (hud._Camfollow) hud._Camfollow->IsCameraEnable = false;
    hud.IsShowOnce = false;
    CheckTrigger::IsCrashed = false;
    Object().SetActive(false);
}

void Resumepage::ResumeTimeUp() {
    UIcontrols& hud = *UIcontrols::Obj;
    hud.Targetseconds = TimeUpGrant;
    hud.IsTimerstopped = false;
    if (!Engine::Obj) {
        Log::Error("Resumepage on '" + Name() +
                   "': no train (Engine.Obj) to release after the time-up");
        return;
    }
    for (const auto& body : Engine::Obj->_Enginebodies) {
        if (body) body->SetKinematic(false);
    }
    Engine::Obj->IsEngingIdle = false;
}

// The missed station's finish trigger and parked train come back, so the stop can be tried again.
void Resumepage::ReshowMissedStation() {
    CheckTrigger::IsStationSkipped = false;
    if (!CheckTrigger::Finishpointobj) return;
    if (SceneObject* parent = CheckTrigger::Finishpointobj->ParentObject()) {
        if (auto station = parent->GetComponent<CheckStation>()) station->EnableColliderobj();
    }
    CheckTrigger::Finishpointobj.Reset();
}
