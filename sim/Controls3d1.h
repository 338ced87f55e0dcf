#pragma once
// A cab object with no behaviour: its start step and its pointer press do nothing.
#include "platform/core/Behaviour.h"

class Controls3d1 : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Obj;

  private:
    float rot = 0;
};
