#pragma once
// A looping background train: its animation restarts every 45 s and it plays its passing sound
// each time it enters the trigger named "Trainpasssoundtrigger".
#include "platform/core/Behaviour.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioSource.h"

class Trainpassound : public platform::Behaviour {
  public:
    platform::Ref<platform::AudioSource> Passsoundsource;  // the passing sound
    platform::Ref<platform::Animator> _Thisanimator;       // the background train's animator

    void Start() override;  // frame start step: "ResetAnim" at once, then every 45 s
    void DeclareMethods(platform::MethodTable& table) override;
    void OnTriggerEnter(platform::Collider& col) override;  // physics step contacts

    void ResetAnim();  // by name: the animation starts over

  private:
    static constexpr float Period = 45;  // seconds of game time
};
