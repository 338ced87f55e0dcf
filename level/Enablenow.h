#pragma once
// Keeps another object's active state equal to its own object's enabled state.
#include "platform/core/Behaviour.h"

class Enablenow : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Enableobj;  // follows this object

    void OnEnable() override { Follow(true); }
    void OnDisable() override { Follow(false); }

  private:
    void Follow(bool on);
};
