#pragma once
// The coins-added pop-up: the amount, a thank-you line for the reason, a watch-another-video
// offer, and a close button that grows in 2.5 s after each opening. It hides itself at
// creation, so it must be active when the first scene loads.
#include "liveops/AdManager.h"
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class CoinsAddedPopUp : public platform::Behaviour {
  public:
    static inline platform::Ref<CoinsAddedPopUp> instance;
    platform::Ref<platform::SceneObject> PopUp;     // the panel that springs in
    platform::Ref<platform::SceneObject> CloseBtn;  // grows in late
    platform::Ref<platform::Text> Desc;             // the thank-you line
    platform::Ref<platform::Text> RewardDesc;       // the amount line

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    // `rewardType` is the reason of the reward. Opening it again restarts the entrance.
    void Open(int Coins, AdManager::RewardDescType rewardType);
    void Close();
    // Asks for another video; the pop-up stays open.
    void WatchVideoClick();

  private:
    void OnAnotherVideo(bool rewarded);
};
