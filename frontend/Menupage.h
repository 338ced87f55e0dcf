// Declared early with what the level-selection page calls; the owning work completes it.
#pragma once
#include "platform/core/Behaviour.h"
#include "platform/present/AudioSource.h"

class Menupage : public platform::Behaviour {
  public:
    static inline platform::Ref<Menupage> Obj;
    platform::Ref<platform::SceneObject> LoadinSet;  // the loading panel
    platform::Ref<platform::AudioSource> Buttonsound;
    platform::Ref<platform::AudioSource> Selectionbuttonsound;

    void Awake() override { Obj = this; }
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("MenupageOpen", &Menupage::MenupageOpen);
        t.Add("ButtonSoundNow", &Menupage::ButtonSoundNow);
    }
    void MenupageOpen() { Object().SetActive(true); }
    void ButtonSoundNow() {
        if (Buttonsound) Buttonsound->Play();
    }
    void Playselectionbuttonsound() {
        if (Selectionbuttonsound) Selectionbuttonsound->Play();
    }
};
