#pragma once
// The reward payer: every coin reward of the live-operations layer is credited here, then
// announced by the coins-added pop-up unless it is the welcome gift or a second video.
#include "liveops/AdManager.h"
#include "platform/core/Behaviour.h"

class CallbacksController : public platform::Behaviour {
  public:
    static inline platform::Ref<CallbacksController> instance;

    void Awake() override;

    void AddCoins(int coins, AdManager::RewardDescType rewardDescType,
                  AdManager::RewardType rewardType);
    // A rewarded video's result for the kind AdManager stored; nothing in the game delivers one.
    void VideoRewardCallback(bool isRewarded);
};
