#pragma once
// The demo pre-level-fail page: "You Crashed" with a watch-to-continue offer; closing it leads
// to the level-fail pop-up.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class PreLFPage : public platform::Behaviour {
  public:
    static inline platform::Ref<PreLFPage> instance;
    platform::Ref<platform::SceneObject> PopUp;
    platform::Ref<platform::Text> Desc;
    platform::Ref<platform::SceneObject> ContinueBtn;
    platform::Ref<platform::SceneObject> WatchToContinueBtn;
    platform::Ref<platform::SceneObject> CloseBtn;

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void Open();
    void Close();
    void ContinueBtnClick();
    void WatchVideoBtnClick();
};
