#pragma once
// A demo screen with Back, its choice buttons and two ways to coins.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class LevelSelectionSample : public platform::Behaviour {
  public:
    static inline platform::Ref<LevelSelectionSample> instance;
    platform::Ref<platform::Text> CoinsTxt;

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void BackClick();
    void LevelClick(int LvlIndex);
    void WatchVideo();
    void AddCoins(int value);  // nothing calls it; a scene may bind it
};
