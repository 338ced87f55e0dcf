#pragma once
// A capsule collider: a cylinder with half-sphere caps along one local axis.
#include "platform/physics/Collider.h"

namespace platform {

struct CapsuleColliderDef {
    Vector3 center;       // units, in the object's local space
    float radius = 0.5f;  // units, > 0
    float height = 2;     // units end to end, caps included; below 2·radius it is a sphere
    int axis = 1;         // 0 x, 1 y, 2 z
    bool isTrigger = false;
    float friction = 0.6f;  // ≥ 0
    float bounciness = 0;   // 0..1
};

class CapsuleCollider : public Collider {
  public:
    explicit CapsuleCollider(const CapsuleColliderDef& def = {});

    [[nodiscard]] Vector3 Center() const { return Shape().center; }
    void SetCenter(Vector3 center);
    [[nodiscard]] float Radius() const { return Shape().radius; }
    [[nodiscard]] float Height() const { return Shape().height; }
    [[nodiscard]] int Axis() const { return Shape().axis; }
};

}  // namespace platform
