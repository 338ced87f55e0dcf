#pragma once
// An animated AI train, on the root object beside its animator. The player's train starts it by
// crossing its start trigger (which also plays its passing sound and raises its signal boards);
// an engine crash into it lets its bogies fall free before it disappears.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"

class AItrain : public platform::Behaviour {
  public:
    // The train's bodies, kinematic while the animation drives them; body 0 carries the sound.
    std::vector<platform::Ref<platform::RigidBody>> _Allbogies;
    platform::AudioClip _Passtrainclip;           // the passing sound
    platform::Ref<platform::Animator> _Thisanim;  // disabled until the train is started
    std::vector<platform::Ref<platform::Animator>> _Signalboards;  // along its track; may be empty

    void DeclareMethods(platform::MethodTable& table) override;

    void StartsoundNow();      // looping passing sound on body 0, then ShowSignalnow
    void ShowSignalnow();      // every signal board enabled and told "Shownow"
    void Enablerigidbodies();  // every body falls free
    void Disableobjectnow();   // by name, 3 s after a crash: the AI train's root off
    void StopSoundNow();       // the passing sound stops (its loop flag stays on)

  private:
    [[nodiscard]] platform::AudioSource* PassSource(const char* operation) const;
    void Report(const char* operation, const std::string& problem) const;
};
