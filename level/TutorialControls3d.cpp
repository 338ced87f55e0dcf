/*
 * Runs the prompts of a tutorial that uses the train's own levers. Awake hides the five prompts
 * and disables the camera and map buttons; after that, each step method shows one prompt and
 * prepares the control that goes with it. The steps are registered by name. None of them changes
 * Count or hides an earlier prompt, so their order is up to the callers.
 */
#include "level/TutorialControls3d.h"

#include <string>

#include "level/UIcontrols.h"
#include "platform/core/LiveRef.h"
#include "platform/core/Log.h"
#include "sim/AllstationsContainer.h"
#include "sim/Controls3d.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

void SetCollider(const Ref<Collider>& c, bool on) {
    // An unset collider is passed over without a log line, unlike an unset prompt.
    if (c) c->SetEnabled(on);
}

}  // namespace

void TutorialControls3d::Awake() {
    Obj = this;
    // Set before the prompts are hidden, because ShowPrompt puts Count into its log text.
    Count = 0;
    AllstationsContainer::TargetDestinationName = "BIHAR";
    ShowPrompt(Cameratext, "Cameratext", false);
    ShowPrompt(Geartext, "Geartext", false);
    ShowPrompt(Acceltext, "Acceltext", false);
    ShowPrompt(Turntext, "Turntext", false);
    ShowPrompt(Deacceltext, "Deacceltext", false);
    if (UIcontrols::Obj) {
        SetCollider(UIcontrols::Obj->Camerabtn, false);
        if (UIcontrols::Obj->Mapbutton) {
            // The HUD holds the map button as something to search for a collider, while Camerabtn
            // is passed on directly.
            if (auto c = UIcontrols::Obj->Mapbutton->GetComponent<Collider>()) c->SetEnabled(false);
        }
    }
}

void TutorialControls3d::DeclareMethods(MethodTable& t) {
    t.Add("ShowCameraNow", &TutorialControls3d::ShowCameraNow);
    t.Add("ShowGerarNow", &TutorialControls3d::ShowGerarNow);
    t.Add("ShowAccelnow", &TutorialControls3d::ShowAccelnow);
    t.Add("ShowTurnnow", &TutorialControls3d::ShowTurnnow);
    t.Add("Deaccelnow", &TutorialControls3d::Deaccelnow);
}

void TutorialControls3d::ShowCameraNow() {
    ShowPrompt(Cameratext, "Cameratext", true);
    if (UIcontrols::Obj) SetCollider(UIcontrols::Obj->Camerabtn, true);
}

void TutorialControls3d::ShowGerarNow() {
    // A missing gear lever is logged but does not end the step: the prompt still appears and the
    // camera button is still disabled.
    if (Engine::Obj && Engine::Obj->_Gearobj) {
        Engine::Obj->_Gearobj->ResetVerticalDrag();
    } else {
        Log::Error("TutorialControls3d on '" + Name() +
                   "': no train gear lever (Engine.Obj._Gearobj) at step " + std::to_string(Count) +
                   "; the lever is not reset");
    }
    ShowPrompt(Geartext, "Geartext", true);
    // Ends what ShowCameraNow allowed, so the camera button is off again during the gear step.
    if (UIcontrols::Obj) SetCollider(UIcontrols::Obj->Camerabtn, false);
}

void TutorialControls3d::ShowAccelnow() {
    SetTutorialLever(&Engine::_Accelarationobj, "_Accelarationobj", "ShowAccelnow");
    ShowPrompt(Acceltext, "Acceltext", true);
}

void TutorialControls3d::ShowTurnnow() {
    SetTutorialLever(&Engine::_Turnobj, "_Turnobj", "ShowTurnnow");
    ShowPrompt(Turntext, "Turntext", true);
}

void TutorialControls3d::Deaccelnow() {
    // This is the same lever as in ShowAccelnow; setting its flag again changes nothing if it is
    // still set.
    SetTutorialLever(&Engine::_Accelarationobj, "_Accelarationobj", "Deaccelnow");
    ShowPrompt(Deacceltext, "Deacceltext", true);
}

void TutorialControls3d::SetTutorialLever(Ref<Controls3d> Engine::*lever, const char* name,
                                          const char* step) {
    // The pointer to member picks which lever of the train is meant, and is applied only once
    // Engine::Obj has been tested. A missing train and an unset lever both end as null and share
    // one message.
    Controls3d* c = Engine::Obj ? ((*Engine::Obj).*lever).TryGet() : nullptr;
    if (!c) {
        Log::Error("TutorialControls3d on '" + Name() + "': " + step +
                   " finds no train lever Engine.Obj." + name + "; it stays out of tutorial mode");
        return;
    }
    // Nothing in this class clears the flag again.
    c->IsTutorial = true;
}

void TutorialControls3d::ShowPrompt(const Ref<SceneObject>& prompt, const char* field,
                                    bool on) const {
    // The named string keeps its text alive while UseIfLive holds the raw pointer.
    const std::string otherwise = "step " + std::to_string(Count) + " goes on without it";
    UseIfLive(
        prompt, *this, field, [on](SceneObject& o) { o.SetActive(on); }, otherwise.c_str());
}
