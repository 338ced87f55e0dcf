/*
 * Builds a box-shaped Collider from its def and hands later edits to the base class, which holds
 * all the state.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

BoxCollider::BoxCollider(const BoxColliderDef& def)
    : Collider(
          ColliderShape{.kind = ColliderShape::Kind::Box, .center = def.center, .size = def.size},
          {.isTrigger = def.isTrigger,
           .isGuide = def.isGuide,
           .friction = def.friction,
           .bounciness = def.bounciness}) {}

void BoxCollider::SetCenter(Vector3 center) {
    ChangeCenter(center);
}

void BoxCollider::SetSize(Vector3 size) {
    ColliderShape s = Shape();
    s.size = size;
    // Reattaches the collider with the new size, whereas a new centre only makes it follow its
    // pose.
    ChangeShape(std::move(s));
}

}  // namespace platform
