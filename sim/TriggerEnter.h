#pragma once
// A prop that stays put until something hits it: its body turns dynamic at the first contact.
#include "platform/core/Behaviour.h"
#include "platform/physics/RigidBody.h"

class TriggerEnter : public platform::Behaviour {
  public:
    void Awake() override;                                         // creation: takes its body
    void OnCollisionEnter(const platform::Collision& c) override;  // physics step contacts

  private:
    platform::Ref<platform::RigidBody> _rigidBody;
};
