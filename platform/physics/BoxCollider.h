#pragma once
// A box collider. Guide boxes (isGuide) hold train bodies on the rails.
//
//   obj.Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 12}, .isTrigger = true});
#include "platform/physics/Collider.h"

namespace platform {

struct BoxColliderDef {
    Vector3 center;         // units, in the object's local space
    Vector3 size{1, 1, 1};  // units, full extents before the object's scale, each > 0
    bool isTrigger = false;
    bool isGuide = false;   // see Collider::IsGuide
    float friction = 0.6f;  // ≥ 0
    float bounciness = 0;   // 0..1
};

class BoxCollider : public Collider {
  public:
    explicit BoxCollider(const BoxColliderDef& def = {});

    [[nodiscard]] Vector3 Center() const { return Shape().center; }
    void SetCenter(Vector3 center);
    [[nodiscard]] Vector3 Size() const { return Shape().size; }
    void SetSize(Vector3 size);  // each > 0; a bad size leaves the collider out of the world
};

}  // namespace platform
