#pragma once
// The demo level-fail pop-up: Close to the menu, Retry the level.
#include "platform/core/Behaviour.h"

class LevelFailSample : public platform::Behaviour {
  public:
    static inline platform::Ref<LevelFailSample> instance;
    platform::Ref<platform::SceneObject> PopUp;

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void Open();
    void Close();
    void RetryBtnClick();
};
