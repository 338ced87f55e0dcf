/*
 * Creates the empty object, then lists the mesh of each live renderer that has one; a mesh shared
 * by two renderers appears twice.
 */
#include "level/Seperateobjectsnow.h"

#include "platform/present/MeshRenderer.h"

using namespace platform;

void Seperateobjectsnow::Start() {
    Parentobj = SceneObject::Create(Name() + "Mesh");
    Parentobj->GetTransform().SetPosition(GetTransform().Position());
    for (const auto& renderer : GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsLive() && renderer->GetMesh())
            Allmeshfilters.push_back(renderer->GetMesh());
    }
}
