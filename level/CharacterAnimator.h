#pragma once
// Turns requested state flags into the animator booleans of a character. Set the flags and
// changeState; the next frame applies the first requested state (priority walk, run, sit,
// drive, idle) and clears every flag.
#include "platform/core/Behaviour.h"
#include "platform/present/Animator.h"

class CharacterAnimator : public platform::Behaviour {
  public:
    bool walk = false;
    bool idle = false;
    bool run = false;
    bool sit = false;
    bool drive = false;
    bool changeState = false;  // apply the flags on the next frame

    void Start() override { _self = GetComponent<platform::Animator>(); }
    void OnEnable() override;
    void OnDisable() override { _characterAnim.Reset(); }
    void Update() override;
    void ChangeState();

  private:
    friend struct LevelResets;  // puts the statics back (Resets.cpp)
    platform::Ref<platform::Animator> _self;
    // The first instance enabled while empty; emptied when any instance is disabled. Unread.
    static inline platform::Ref<CharacterAnimator> _characterAnim;
};
