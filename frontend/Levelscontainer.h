#pragma once
// In a level scene: at creation, switches on the level group of the chosen level. Each group's
// object name is five characters followed by the level number ("Level12").
#include <vector>

#include "platform/core/Behaviour.h"

class Levelscontainer : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> Alllevels;  // the level groups

    void Awake() override;
};
