/*
 * Ties a rate button to RatePage's success event and to the IsRated entry in Prefs. The stored
 * entry settles the state at start, and the event covers a rating given while the handler is
 * enabled; both end in SetInteractable.
 */
#include "liveops/RateBtnHandler.h"

#include "liveops/AdManager.h"
#include "liveops/RatePage.h"
#include "platform/core/Log.h"
#include "platform/present/Button.h"
#include "platform/services/Prefs.h"

using namespace platform;

void RateBtnHandler::OnEnable() {
    // The handler registers itself as the owner, the key by which OnDisable takes the entry out
    // again.
    RatePage::RateSuccessCallBack.Add(
        RatePage::RateSuccessCheck(this, [self = Ref<RateBtnHandler>(this)] {
            if (self) self->SuccessCallBack();
        }));
}

void RateBtnHandler::OnDisable() {
    RatePage::RateSuccessCallBack.Remove(this);
}

void RateBtnHandler::Start() {
    // A missing entry counts as not rated. Once rated, no click listener is added.
    if (Prefs::GetString("IsRated", "false") == "true") {
        SetInteractable(false);
        return;
    }
    SetInteractable(true);
    if (Ref<Button> button = Object().GetComponent<Button>())
        button->AddListener([self = Ref<RateBtnHandler>(this)] {
            if (self) self->RateClicked();
        });
}

void RateBtnHandler::RateClicked() {
    AdManager::instance->ShowRatePopUp();
}

void RateBtnHandler::SuccessCallBack() {
    Log::Info("------RateBtnHandler:::rated, the button turns off");
    SetInteractable(false);
}

void RateBtnHandler::FailCallBack() {
    Log::Info("------RateBtnHandler:::not rated, the button turns on");
    SetInteractable(true);
}

void RateBtnHandler::SetInteractable(bool on) {
    if (Ref<Button> button = Object().GetComponent<Button>()) button->SetInteractable(on);
}
