#pragma once
// The demo level-complete pop-up: its coins (doubled by a rewarded video), Close, Retry, Next.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class LevelCompleteSample : public platform::Behaviour {
  public:
    static inline platform::Ref<LevelCompleteSample> instance;
    platform::Ref<platform::SceneObject> PopUp;
    platform::Ref<platform::Text> CoinsTxt;
    platform::Ref<platform::SceneObject> DoubleRewardBtn;  // no operation uses it
    int score = 1000;

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void Open();
    void Close();
    void RetryBtnClick();
    void NextBtnClick();
    void WatchVideoDoubleReward();

  private:
    void VideoRewarded(bool rewarded);

    int LvlCompleteCoins = 1000;
};
