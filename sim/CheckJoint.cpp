/*
 * Joins the coaches to the engine on a trigger contact and then runs the boarding phase. Couple
 * does the immediate work (joints, brake and sound, tutorial steps, hidden controls) and books two
 * delayed calls by name. ResetDragvalues then sets the coach bodies for driving, and
 * Enablecontrolsnow ends the boarding and takes the save point. The HUD, camera, characters and
 * tutorials are reached through their static Obj references, which are tested before use.
 */
#include "sim/CheckJoint.h"

#include <string>

#include "level/Camfollow.h"
#include "level/CharactersHandler.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

void SwitchOff(SceneObject* object) {
    if (object) object->SetActive(false);
}

void Fire(const Ref<Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

}  // namespace

// The delayed calls find these methods by name, so each string here must match the one given to
// CallLater.
void CheckJoint::DeclareMethods(MethodTable& table) {
    table.Add("Enablecontrolsnow", &CheckJoint::Enablecontrolsnow);
    table.Add("ResetDragvalues", &CheckJoint::ResetDragvalues);
}

void CheckJoint::OnTriggerEnter(Collider& col) {
    if (col.Object().CompareTag("AttachEngine")) Couple(col);
}

// Without both joints and both engine bodies nothing is coupled, so the train is not left
// half-joined; the trigger stays on.
bool CheckJoint::CanCouple() const {
    // Holds the first gap found and also ends the loop. The size is tested before the element, so
    // a list with one joint is reported as Jointobjs[1] missing instead of being read past its
    // end.
    std::string missing;
    if (!_Engineref) missing = "_Engineref";
    for (size_t i = 0; i < 2 && missing.empty(); ++i) {
        if (i >= Jointobjs.size() || !Jointobjs[i]) {
            missing = "Jointobjs[" + std::to_string(i) + "]";
        } else if (i >= _Engineref->_Enginebodies.size() || !_Engineref->_Enginebodies[i]) {
            missing = "the train's _Enginebodies[" + std::to_string(i) + "]";
        }
    }
    if (!missing.empty()) {
        Report("coupling",
               missing + " is missing; two coach joints and two engine bodies are needed");
    }
    return missing.empty();
}

void CheckJoint::Couple(Collider& col) {
    if (!CanCouple()) return;
    Engine& engine = *_Engineref;
    // Both joints are connected while the coupler is still kinematic; its body is released only
    // afterwards, when it already has something to hang on.
    Jointobjs[0]->SetConnectedBody(engine._Enginebodies[0]);
    Jointobjs[1]->SetConnectedBody(engine._Enginebodies[1]);
    col.Object().SetActive(false);  // coupling happens once
    if (auto body = GetComponent<RigidBody>()) {
        body->SetKinematic(false);
    } else {
        Report("coupling", "the coupler has no RigidBody; it stays where it is");
    }
    // CheckTrigger ignores tutorial and driving triggers until this flag is set.
    engine.isEngineattached = true;
    Fire(engine.Dooranimator, "Dooropen");
    FreezeAndSound(engine);
    if (CharactersHandler::Obj) {
        CharactersHandler::CheckCharacterLevel = 1;
        CharactersHandler::Obj->MoveCharactersIntoBhogie();
    }
    CallLater("ResetDragvalues", BoardingSeconds);
    AdvanceTutorials();
    HideControlsForBoarding(engine);
}

void CheckJoint::FreezeAndSound(Engine& engine) {
    engine.IncreaseDragValues();
    engine.BreakSound();
    if (engine._Breaksoundsource) engine._Breaksoundsource->SetVolume(0.95f);
    if (engine._Enginsoundsource) engine._Enginsoundsource->Stop();
    engine.Isbrake = true;
    engine.PlayIdlesound();
}

void CheckJoint::AdvanceTutorials() {
    // Only step 3 moves on, to step 4; a coupling at another step leaves this tutorial as it is.
    if (Tutorial* tutorial = Tutorial::Obj.TryGet(); tutorial && tutorial->Count == 3) {
        // The on-screen throttle goes home and lets go.
        if (Controlsdrag* knob = tutorial->_Controlsdragobj.TryGet(); knob && knob->Button) {
            knob->Button->GetTransform().SetPosition(knob->Initialpos);
        } else {
            Report(
                "coupling",
                "the tutorial's _Controlsdragobj or its Button is missing; the throttle stays put");
        }
        // Cleared outside the knob test, so the hold and the throttle value reset even when the
        // knob object is missing.
        Controlsdrag::Ishold1 = false;
        Controlsdrag::Dragvalue = 0;
        tutorial->CallLater("ShowForward", BoardingSeconds);
        tutorial->Count = 4;
    }
    // Tested apart from the tutorial above, so one coupling can advance both.
    if (TutorialControls3d* cab = TutorialControls3d::Obj.TryGet(); cab && cab->Count == 0) {
        cab->Count = 1;
        cab->CallLater("ShowCameraNow", BoardingSeconds);
        if (UIcontrols* hud = UIcontrols::Obj.TryGet()) {
            for (const auto* c : {&hud->Accelcollider, &hud->Turncollider, &hud->Gearbutton}) {
                // Each control is tested by itself, so an unset one does not keep the others
                // enabled.
                if (*c) (*c)->SetEnabled(false);
            }
        }
    }
}

void CheckJoint::HideControlsForBoarding(Engine& engine) {
    UIcontrols* hud = UIcontrols::Obj.TryGet();
    // Enablecontrolsnow needs the HUD too, so without one it is not booked.
    if (!hud) return;
    hud->ResetAccelaration();
    hud->DisableControls();
    if (hud->Attachenginetextobj) hud->Attachenginetextobj->Object().SetActive(false);
    hud->MakeForward();
    KeepCabInView(engine);
    hud->IsPassengersGettingIntoTrain = true;
    CallLater("Enablecontrolsnow", BoardingSeconds);
}

// In the cab view the cab interior stays shown while the HUD is hidden.
void CheckJoint::KeepCabInView(Engine& engine) {
    if (!Camfollow::Obj) {
        return Report("coupling", "Camfollow.Obj is missing; the camera view is unknown");
    }
    if (Camfollow::Obj->Camview != 2) return;
    // UIcontrols::Obj is used without a test because both callers have already returned when there
    // is no HUD.
    if (UIcontrols::Obj->Maincameracomponent) {
        UIcontrols::Obj->Maincameracomponent->SetEnabled(false);
    }
    if (engine.InteriorObject) engine.InteriorObject->SetActive(true);
}

void CheckJoint::Enablecontrolsnow() {
    UIcontrols* hud = UIcontrols::Obj.TryGet();
    if (!hud) return;
    if (!_Engineref) return Report("Enablecontrolsnow", "_Engineref is missing");
    Engine& engine = *_Engineref;
    // A stop during the boarding (a time-up) put up a page: the controls and the train wait
    // for it, and whoever takes it down brings them back.
    const bool pageUp = PageUp(*hud);
    if (!pageUp) hud->Enablecontrols();
    if (!pageUp && Camfollow::Obj && Camfollow::Obj->Camview == 2) {
        KeepCabInView(engine);
        // In the cab the levers replace the on-screen controls.
        SwitchOff(hud->Verticalset.TryGet());
        SwitchOff(hud->Horizontalset.TryGet());
        SwitchOff(hud->Gearobj.TryGet());
    }
    // The doors close, the boarding flag clears and the save point is taken even under a page;
    // only the controls, the train's release and the map wait.
    Fire(engine.Dooranimator, "Doorclose");
    if (!pageUp) engine.ResetDragValues();
    hud->IsPassengersGettingIntoTrain = false;
    if (hud->_passengerstext) hud->_passengerstext->Object().SetActive(false);
    if (!pageUp) hud->Hidemap();
    engine.Checksavepoint();
}

bool CheckJoint::PageUp(const UIcontrols& hud) {
    for (const auto* page : {&hud.Resumepage, &hud.Levelcomplete, &hud.Levelfail, &hud.Pauseset}) {
        // An unset page counts as not shown.
        if (*page && (*page)->ActiveSelf()) return true;
    }
    return false;
}

void CheckJoint::ResetDragvalues() {
    if (!_Engineref || !_Engineref->Parentobj) {
        return Report(
            "ResetDragvalues",
            "the train or its Parentobj is missing; the coaches keep their mass and drag");
    }
    Transform& parent = _Engineref->Parentobj->GetTransform();
    // Visits direct children only; a child without a RigidBody is passed over.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        if (auto body = parent.Child(i).GetComponent<RigidBody>()) {
            body->SetMass(10);
            body->SetDrag(0);
        }
    }
}

void CheckJoint::Report(const char* step, const std::string& problem) const {
    Log::Error("SIM: CheckJoint " + std::string(step) + " on '" + Name() + "': " + problem);
}
