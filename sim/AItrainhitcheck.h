#pragma once
// On a collider of an AI train (a child of its root): when one of the player's coaches
// ("Playerbhogies") hits it, the AI train vanishes and the resume page opens through the train's
// level triggers 2 s later. Unlike an engine crash it plays no crash sound and moves no camera.
#include "platform/core/Behaviour.h"

class AItrainhitcheck : public platform::Behaviour {
  public:
    static constexpr float ResumeDelay = 2;  // seconds of game time before ShowResumepage

    void Start() override;  // frame start step: its sound follows the settings mute
    void OnCollisionEnter(const platform::Collision& c) override;  // physics step contacts

  private:
    void Vanish();
    void OpenResumePage();
};
