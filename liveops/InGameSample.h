#pragma once
// The demo level: its level label and report, and two buttons that wake after 3 s and open
// the level-complete and pre-level-fail pop-ups.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class InGameSample : public platform::Behaviour {
  public:
    platform::Ref<platform::Text> LvlNo;
    static inline int CurrentLvl = 0;  // the demo's level, for the process
    platform::Ref<platform::SceneObject> LCBtn;
    platform::Ref<platform::SceneObject> LFBtn;

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void EnableBtns();
    void LCClick();
    void LFClick();

  private:
    void SetButtons(bool on);
};
