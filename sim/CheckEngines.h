#pragma once
// Shows only the engine model of the chosen train (UIcontrols::Engineselected, 1-based) and,
// with the debug keys on, again after each Space press (the HUD cycles the choice with it).
#include <vector>

#include "platform/core/Behaviour.h"

class CheckEngines : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> _Allobjects;  // one model per train

    void Awake() override;
    void Update() override;  // frame

  private:
    void ShowSelected();

    bool debugKeys = true;
};
