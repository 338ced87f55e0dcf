#pragma once
// A static triangle mesh collider (ground, platforms). It must not be part of a body: one under
// a RigidBody is refused with an error and takes part in nothing.
#include <vector>

#include "platform/physics/Collider.h"

namespace platform {

struct MeshColliderDef {
    std::vector<Vector3> vertices;  // units, in the object's local space
    std::vector<int> triangles;     // three indices into `vertices` per triangle
    bool isTrigger = false;
    float friction = 0.6f;  // ≥ 0
    float bounciness = 0;   // 0..1
};

class MeshCollider : public Collider {
  public:
    explicit MeshCollider(const MeshColliderDef& def = {});

    [[nodiscard]] const std::vector<Vector3>& Vertices() const { return Shape().vertices; }
    [[nodiscard]] const std::vector<int>& Triangles() const { return Shape().triangles; }
};

}  // namespace platform
