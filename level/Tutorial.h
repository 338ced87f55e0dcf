#pragma once
// The first-level tutorial: one step machine, `Count` 0..10, that shows one prompt per step and
// enables only the colliders of the control the step asks for. The classes that see the player's
// action advance it (orbit camera 0-1, HUD gear button 1-2 and 4-5, on-screen throttle 2-3, 5-6,
// 7-8, 9-10, coupling 3-4, track slider 6-7, the last tutorial trigger 8-9); each advances only
// from the exact step it names. Its presence also locks the orbit camera until the swipe prompt,
// makes the HUD's MakeForward/MakeReverse inert and silences the countdown's time-up.
#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"
#include "platform/present/TextMesh.h"

class Controlsdrag;

class Tutorial : public platform::Behaviour {
  public:
    // ---- Colliders of the HUD controls ----
    platform::Ref<platform::Collider> Pausebtn;
    platform::Ref<platform::Collider> Camerabtn;
    platform::Ref<platform::Collider> Horizontalcontrol;  // on-screen track slider
    platform::Ref<platform::Collider> Verticalcontrol;    // on-screen throttle
    platform::Ref<platform::Collider> Gearcontrol;        // on-screen gear button
    platform::Ref<platform::Collider> Mapbutton;

    // ---- Prompts (switched by their objects) ----
    platform::Ref<platform::TextMesh> Swipetochangecameratext;  // step 0
    platform::Ref<platform::TextMesh> Reversenow;               // step 1
    platform::Ref<platform::TextMesh> Reversaccelaratetext;     // steps 2 and 5
    platform::Ref<platform::TextMesh> Forwardnowtext;           // step 4
    platform::Ref<platform::TextMesh> Turntext;                 // step 6
    platform::Ref<platform::TextMesh> Deaccelnow;               // steps 7 and 9

    static inline platform::Ref<Tutorial> Obj;     // the live first-level tutorial
    int Count = 0;                                 // current step, 0..10
    platform::Ref<Controlsdrag> _Controlsdragobj;  // the on-screen throttle

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void ShowChangecameratext();       // "ShowChangecameratext", 2 s after start: orbit unlocked
    void ShowReversenow();             // step 0 to 1
    void ShowReversaccelarationnow();  // steps 1 to 2 and 4 to 5
    void ShowForward();                // "ShowForward", 5 s after coupling at step 3

    // Shows (true) or hides a prompt; a prompt the scene left unset is logged and skipped.
    void ShowPrompt(const platform::Ref<platform::TextMesh>& prompt, const char* field,
                    bool on) const;
    // Enables or disables a control's collider; an unset one is logged and skipped.
    void SetControl(const platform::Ref<platform::Collider>& control, const char* field,
                    bool on) const;
};
