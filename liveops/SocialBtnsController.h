#pragma once
// The social-button panel: one social button at a time, in the rotation Facebook, YouTube,
// Twitter, Instagram, skipping the networks already used. The position to try next survives
// restarts in "ScocialBtnType". YouTube and Twitter are never marked used, so they stay in the
// rotation for good.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class SocialBtnsController : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> FacebookBtn;
    platform::Ref<platform::SceneObject> YoutubeBtn;
    platform::Ref<platform::SceneObject> TwitterBtn;
    platform::Ref<platform::SceneObject> InstagramBtn;
    platform::Ref<platform::Text> FBCoinsTxt;  // each label shows its button's reward
    platform::Ref<platform::Text> YoutubeCoinsTxt;
    platform::Ref<platform::Text> TwitterCoinsTxt;
    platform::Ref<platform::Text> InstagramCoinsTxt;
    int FBRewardCoins = 0;
    int YoutubeRewardCoins = 0;
    int TwitterRewardCoins = 0;
    int InstagramRewardCoins = 0;
    static inline platform::Ref<SocialBtnsController> instance;

    void Awake() override { instance = this; }
    void OnEnable() override { Open(); }
    void DeclareMethods(platform::MethodTable& t) override;

    void Open();  // shows the panel with the next button of the rotation
    void Close();
    // Shows the button of the first unused network from the stored position on, and stores the
    // position after it; with every network used it shows none.
    void GetBtnDisplay();
    void hideAllBtns();

    // ---- Buttons, bound in the scene: the network's operation, then the next button ----
    void FacebookBtnClick();
    void YoutubeBtnClick();
    void TwitterBtnClick();
    void InstagramBtnClick();

  private:
    int BtnType = 0;  // the rotation position being tried, 0 to 3
    bool IsFoundPossibility = false;
};
