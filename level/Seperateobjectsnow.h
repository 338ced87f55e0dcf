#pragma once
// At start, makes an empty object "<own name>Mesh" at its own position and gathers the meshes
// drawn by its object and the active objects below it. Nothing uses either afterwards.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/Mesh.h"

class Seperateobjectsnow : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Parentobj;  // made at start
    std::vector<std::shared_ptr<const platform::Mesh>> Allmeshfilters;

    void Start() override;
};
