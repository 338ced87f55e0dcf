/*
 * Polls the Back key once per frame and sends each press one way: to the web-view bridge, to
 * NoClick or to OpenDialog. The flag isNativeExtiOpened steers that choice, so whatever shows or
 * hides the dialog must set it too, as OpenDialog and NoClick do.
 */
#include "liveops/ExitPopUp.h"

#include "liveops/AdManager.h"
#include "liveops/PopUpEntrance.h"
#include "liveops/WebViewController.h"
#include "platform/present/Input.h"
#include "platform/present/Tween.h"
#include "platform/services/App.h"

using namespace platform;

namespace {

constexpr float YesGrowsAfter = 0.4f;  // seconds into the entrance
constexpr float NoGrowsAfter = 0.5f;

}  // namespace

void ExitPopUp::Awake() {
    instance = this;
    ExitInNoNet->SetActive(false);
}

void ExitPopUp::DeclareMethods(MethodTable& t) {
    t.Add("NoClick", &ExitPopUp::NoClick);
    t.Add("YesClick", &ExitPopUp::YesClick);
}

void ExitPopUp::Update() {
    if (!Input::KeyDown(Key::Back)) return;
    const WebViewController& views = *WebViewController::instance;
    const bool passOn =
        AdManager::instance->isWifi_OR_Data_Availble() || views.showWebView || views.showExitView;
    // An open dialog wins over the bridge: if the network returns while it is showing, passOn is
    // true, yet Back still reaches NoClick below.
    if (passOn && !isNativeExtiOpened) {
        WebViewController::instance->BackPressedAction();
        return;
    }
    if (isNativeExtiOpened) {
        NoClick();
        return;
    }
    OpenDialog();
}

void ExitPopUp::OpenDialog() {
    ExitInNoNet->SetActive(true);
    Tween::Stop(PopUp);
    PopUpEntrance::PanelIn(PopUp);
    // Reopening soon after a close can find the old tweens running, so each button is stopped and
    // set to full size before its late entrance starts.
    for (const Ref<SceneObject>& button : {YesBtn, NoBtn}) {
        Tween::Stop(button);
        button->GetTransform().SetLocalScale({1, 1, 1});
    }
    PopUpEntrance::ButtonInLate(YesBtn, YesGrowsAfter);
    PopUpEntrance::ButtonInLate(NoBtn, NoGrowsAfter);
    isNativeExtiOpened = true;
}

void ExitPopUp::NoClick() {
    ExitInNoNet->SetActive(false);
    isNativeExtiOpened = false;
}

void ExitPopUp::YesClick() {
    App::Quit();
}
