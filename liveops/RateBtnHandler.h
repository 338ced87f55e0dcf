#pragma once
// A rate button on any screen: it stays interactive until the player has rated, and turns off
// at once when the rate pop-up reports success while it is enabled.
#include "platform/core/Behaviour.h"

class RateBtnHandler : public platform::Behaviour {
  public:
    void OnEnable() override;   // listens to RatePage.RateSuccessCallBack
    void OnDisable() override;  // stops listening
    void Start() override;

    void RateClicked();      // asks AdManager.ShowRatePopUp, which has no effect
    void SuccessCallBack();  // the player rated: the button turns off
    void FailCallBack();     // the button turns back on; nothing calls it

  private:
    void SetInteractable(bool on);
};
