#pragma once
// A sphere collider; its radius grows with the largest axis of the object's scale.
#include "platform/physics/Collider.h"

namespace platform {

struct SphereColliderDef {
    Vector3 center;       // units, in the object's local space
    float radius = 0.5f;  // units, > 0
    bool isTrigger = false;
    float friction = 0.6f;  // ≥ 0
    float bounciness = 0;   // 0..1
};

class SphereCollider : public Collider {
  public:
    explicit SphereCollider(const SphereColliderDef& def = {});

    [[nodiscard]] Vector3 Center() const { return Shape().center; }
    void SetCenter(Vector3 center);
    [[nodiscard]] float Radius() const { return Shape().radius; }
};

}  // namespace platform
