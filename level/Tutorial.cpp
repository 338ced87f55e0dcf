/*
 * Start disables the six HUD colliders and hides the swipe prompt; a delayed call then unlocks the
 * orbit and shows it. The later Show methods each bring in one prompt, with the control collider
 * it needs. None of them changes Count or hides the previous prompt, so the caller does that, as
 * MouseOrbitImproved::HandleEnded shows.
 */
#include "level/Tutorial.h"

#include <string>

#include "level/Camfollow.h"
#include "level/MouseOrbitImproved.h"
#include "platform/core/LiveRef.h"
#include "platform/core/Log.h"
#include "sim/AllstationsContainer.h"

using namespace platform;

void Tutorial::Awake() {
    Obj = this;
}

void Tutorial::Start() {
    AllstationsContainer::TargetDestinationName = "BIHAR";
    SetControl(Pausebtn, "Pausebtn", false);
    SetControl(Camerabtn, "Camerabtn", false);
    SetControl(Horizontalcontrol, "Horizontalcontrol", false);
    SetControl(Verticalcontrol, "Verticalcontrol", false);
    SetControl(Gearcontrol, "Gearcontrol", false);
    SetControl(Mapbutton, "Mapbutton", false);
    ShowPrompt(Swipetochangecameratext, "Swipetochangecameratext", false);
    // The text must equal a name added in DeclareMethods.
    CallLater("ShowChangecameratext", 2);
}

void Tutorial::DeclareMethods(MethodTable& t) {
    t.Add("ShowChangecameratext", &Tutorial::ShowChangecameratext);
    t.Add("ShowReversenow", &Tutorial::ShowReversenow);
    t.Add("ShowReversaccelarationnow", &Tutorial::ShowReversaccelarationnow);
    t.Add("ShowForward", &Tutorial::ShowForward);
}

void Tutorial::ShowChangecameratext() {
    if (Camfollow::Obj) {
        if (auto orbit = Camfollow::Obj->GetComponent<MouseOrbitImproved>())
            orbit->IsRestrictCamera = false;
    }
    ShowPrompt(Swipetochangecameratext, "Swipetochangecameratext", true);
}

void Tutorial::ShowReversenow() {
    SetControl(Gearcontrol, "Gearcontrol", true);
    ShowPrompt(Reversenow, "Reversenow", true);
}

void Tutorial::ShowReversaccelarationnow() {
    ShowPrompt(Reversaccelaratetext, "Reversaccelaratetext", true);
    SetControl(Verticalcontrol, "Verticalcontrol", true);
}

void Tutorial::ShowForward() {
    ShowPrompt(Forwardnowtext, "Forwardnowtext", true);
    SetControl(Gearcontrol, "Gearcontrol", true);
}

namespace {

std::string StepGoesOn(int step) {
    return "step " + std::to_string(step) + " goes on without it";
}

}  // namespace

// The step in the log text is Count at the time of the call, so callers that advance Count first
// get the new step named.
void Tutorial::ShowPrompt(const Ref<TextMesh>& prompt, const char* field, bool on) const {
    UseIfLive(
        prompt, *this, field, [on](TextMesh& text) { text.Object().SetActive(on); },
        StepGoesOn(Count).c_str());
}

void Tutorial::SetControl(const Ref<Collider>& control, const char* field, bool on) const {
    // Only the collider is switched; the control's object stays active.
    UseIfLive(
        control, *this, field, [on](Collider& c) { c.SetEnabled(on); }, StepGoesOn(Count).c_str());
}
