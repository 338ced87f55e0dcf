#pragma once
// Owner of the library's quit dialog: rate this game, see the studio's other games, or quit.
// One per process, registered at creation and kept across scene loads; a duplicate destroys
// itself. Main thread only.
#include "platform/core/Behaviour.h"

class QuitGameNormal : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> quitgameObj;  // the dialog

    // The registered owner; no look-up, so empty until one has been created.
    static inline platform::Ref<QuitGameNormal> _instance;
    [[nodiscard]] static platform::Ref<QuitGameNormal> Instance() { return _instance; }

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void ShowUI();    // dialog on
    void UnShowUI();  // dialog off
    void RateApp();   // this game's store page
    void MoreGame();  // the studio's developer page
    void QuitGame();  // quits at once

  private:
    bool duplicate = false;
};
