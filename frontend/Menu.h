#pragma once
// A level loader by theme scene ("Theme" followed by the level's theme number). Nothing in the
// game calls it and no theme scene exists; the level grid starts levels instead.
#include <vector>

#include "platform/core/Behaviour.h"

class Menu : public platform::Behaviour {
  public:
    std::vector<int> ThemeNumber;  // per level n at index n − 1: its theme scene's number
    platform::Ref<platform::SceneObject> Levelscontainer;
    platform::Ref<platform::SceneObject> Loadingset;

    void Start() override;
    void DeclareMethods(platform::MethodTable& table) override;

    void GotoLevelNow(int level);
};
