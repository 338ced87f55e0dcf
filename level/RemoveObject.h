#pragma once
#include "platform/core/Behaviour.h"

// Marks a finish group that disappears once its finish trigger has been counted: the level
// triggers look for it on the parent of a finish trigger. No behaviour of its own.
class RemoveObject : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Stopobject;  // read by no code
};
