#pragma once
// The menu page of the menu scene: it creates the save model, plays the menu sounds, decides on
// which page the scene opens and hands over to the other pages. Its items drop in from above and
// out below; the other pages slide in sideways once the items have left.
//
// Named-method timers call "MenupageOpen" (started by the train page and level selection when
// they go back to the menu) and "disableitnow".
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/present/AudioSource.h"

class Settingspage;

class Menupage : public platform::Behaviour {
  public:
    static inline platform::Ref<Menupage> Obj;  // the menu page of the current menu scene

    platform::Ref<platform::SceneObject> Upgradepage;     // carries the train page component
    platform::Ref<platform::SceneObject> LoadinSet;       // loading panel, off at creation
    platform::Ref<platform::SceneObject> Levelselection;  // carries the Levelselction component
    platform::Ref<Settingspage> _Settingspageref;
    platform::Ref<platform::AudioSource> Buttonsound;  // every page's click
    platform::Ref<platform::AudioSource> Bgsound;      // the music; may carry an animator
    platform::Ref<platform::AudioSource> Selectionbuttonsound;
    platform::Ref<platform::AudioSource> Trainpassound1;
    platform::Ref<platform::AudioSource> Trainpasssound2;
    // The menu scene has been entered before in this process (not saved).
    static inline bool IsUpgradeshown = false;
    std::vector<platform::Ref<platform::SceneObject>> Allobjs;  // the items that drop in and out
    std::vector<platform::Vector3> ypos;                        // their resting local positions

    void Awake() override;
    void Start() override;
    void Update() override;  // Up and Down arrows drop the items in and out
    void DeclareMethods(platform::MethodTable& table) override;

    // ---- Hand-overs (buttons; the first also at every re-entry of the scene) ----
    void ShowUpgradepage();
    void ShowLevelSelection();
    void ShowSettingsPage();
    // ---- The items ----
    void MenupageOpen();
    void MenupageClose();
    // ---- Sounds and the other buttons ----
    void ButtonSoundNow();
    void Playselectionbuttonsound();
    void Showachievements();
    void Showleaderboard();
    void Showratingnow() {}  // has no effect

    // The five sources the settings panel mutes, in declaration order.
    [[nodiscard]] std::vector<platform::Ref<platform::AudioSource>> Sources() const;

  private:
    void SaveInitialpos();
    void SettoInitialpos();
    void disableitnow();
    void FireMusicTrigger(const char* trigger);
};
