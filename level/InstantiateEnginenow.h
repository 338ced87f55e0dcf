#pragma once
// Creates the player's train from the stored template "Train" while the level scene itself is
// created, so Engine.Obj is set before the start step of any object of the scene.
#include "platform/core/Behaviour.h"

class InstantiateEnginenow : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Instancepos;    // where the train is created
    platform::Ref<platform::SceneObject> MainEnginepos;  // handed to the engine as its start marker

    void Awake() override;
};
