#pragma once
// The share pop-up: one share button hands the share link to the Android host, stores
// "IsFBShared" and pays ShareCoins two seconds later. Its close button grows in 2.5 s after each
// opening. It hides itself at creation, so it must be active when the first scene loads; only
// scene bindings open it.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class SharePage : public platform::Behaviour {
  public:
    static inline platform::Ref<SharePage> instance;
    platform::Ref<platform::SceneObject> PopUp;     // the panel that springs in
    platform::Ref<platform::SceneObject> CloseBtn;  // grows in late
    platform::Ref<platform::Text> Desc;             // AdManager.ShareDesc replaces it

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    // Opening it again restarts the entrance; the close button always grows back to full size.
    void Open();
    // A failing host call ends the click with "IsFBShared" stored, no coins and the pop-up open.
    void ShareClick();
    void Close();
};
