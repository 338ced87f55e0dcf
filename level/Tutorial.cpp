#include "level/Tutorial.h"

#include <string>

#include "level/Camfollow.h"
#include "level/MouseOrbitImproved.h"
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

void Tutorial::ShowPrompt(const Ref<TextMesh>& prompt, const char* field, bool on) const {
    if (!prompt) {
        Log::Error("Tutorial on '" + Name() + "': the prompt " + field + " is not set; step " +
                   std::to_string(Count) + " goes on without it");
        return;
    }
    prompt->Object().SetActive(on);
}

void Tutorial::SetControl(const Ref<Collider>& control, const char* field, bool on) const {
    if (!control) {
        Log::Error("Tutorial on '" + Name() + "': the collider " + field + " is not set; step " +
                   std::to_string(Count) + " goes on without it");
        return;
    }
    control->SetEnabled(on);
}
