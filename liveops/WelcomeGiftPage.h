#pragma once
// The first-run welcome gift: a claim button that credits AdManager.WelcomeGiftReward silently.
// Closing the page, claimed or not, continues the start sequence. It hides itself at creation,
// so it must be active when the first scene loads.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class WelcomeGiftPage : public platform::Behaviour {
  public:
    static inline platform::Ref<WelcomeGiftPage> instance;
    platform::Ref<platform::SceneObject> PopUp;     // the panel that springs in
    platform::Ref<platform::SceneObject> ClaimBtn;  // carries the claim button
    platform::Ref<platform::Text> Desc;             // worded by the scene

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void Open();
    void claimBtnClick();  // credits once: the button is disabled before the page closes
    void Close();
};
