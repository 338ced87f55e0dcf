#pragma once
// The demo menu: its coin label, its report, and buttons for each live-operations call.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class MenuSample : public platform::Behaviour {
  public:
    platform::Ref<platform::Text> CoinsTxt;

    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void PlayClick();
    void WatchVideo();  // a video with the menu's reward callback
    void ShowRewardVideoAd();
    void ShowAd();
    void SubmitScore();
    void LBClick();
    void ACHClick();
    void MoreGamesClick();
    void FBLoginClick();
    void FBShareClick();
    void RateClick() {}
    void ShareClick() {}
    void SettingsClick() {}
    void ExitClick() {}

  private:
    void VideoRewarded(bool rewarded);
};
