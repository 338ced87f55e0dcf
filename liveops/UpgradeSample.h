#pragma once
// A demo screen with Back, its choice buttons and two ways to coins.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class UpgradeSample : public platform::Behaviour {
  public:
    static inline platform::Ref<UpgradeSample> instance;
    platform::Ref<platform::Text> CoinsTxt;

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void BackClick();
    void CarClick(int lvlIndex);
    void WatchVideo();
    void AddCoins(int value);  // nothing calls it; a scene may bind it
};
