#pragma once
// Turns generated meshes into drawable ones, once per mesh: flat-shaded (each triangle gets the
// normal of its front, the side it winds counter-clockwise on; corners share a vertex only where
// place and normal are equal), with a bounding sphere for culling. A mesh that encloses a solid
// with its fronts outside is marked closed, so its back faces are skipped. Entries go when their
// mesh does. Main thread only.
#include <memory>
#include <unordered_map>

#include "platform/present/Mesh.h"
#include "platform/window/MeshData.h"

namespace platform {

struct DrawableMesh {
    MeshData data;
    Vector3 centre;    // of the bounding sphere, mesh units
    float radius = 0;  // of the bounding sphere, mesh units
};

class MeshCache {
  public:
    const DrawableMesh& Get(const std::shared_ptr<const Mesh>& mesh);
    // Forgets meshes that no renderer holds any more.
    void DropUnused();

    static DrawableMesh Convert(const Mesh& mesh);

  private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        DrawableMesh drawable;
    };
    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace platform
