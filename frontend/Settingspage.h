#pragma once
// The settings panel over the menu page, and the process-wide mute flag that every game sound
// reads. It slides in from the right; its mute button toggles the flag and the menu's sounds.
#include "platform/core/Behaviour.h"

class Menupage;

class Settingspage : public platform::Behaviour {
  public:
    static inline bool isMute = false;  // process lifetime, not saved: a new process has sound
    platform::Ref<Menupage> _Menupage;  // whose five sources the panel mutes
    platform::Ref<platform::SceneObject> Unmutetex;  // shown while muted
    platform::Ref<platform::SceneObject> Mutetex;    // shown while not muted

    void Awake() override;
    void DeclareMethods(platform::MethodTable& table) override;

    void ShowSettingsPage();
    void ShowMenu();        // the close button
    void Mutenow();         // the mute and unmute buttons
    void Subscribenow() {}  // has no effect

  private:
    void CheckMuteStatus();
    void Disableit();
};
