#pragma once
// On each state button of the route map's list: the mark of the chosen state and the label that
// names the state.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class CheckToggle : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Toggleobj;  // the mark of the chosen state
    platform::Ref<platform::Text> Statename;         // the state's name

    void DeclareMethods(platform::MethodTable& t) override;

    void SetToggleobj();      // the mark on
    void DisableToggleobj();  // the mark off
};
