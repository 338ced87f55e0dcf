/*
 * Turns a capsule def into the base Collider's shape and material; afterwards this class lets only
 * the centre change.
 */
#include "platform/physics/CapsuleCollider.h"

namespace platform {

// isGuide is not passed on, so a capsule is never a guide.
CapsuleCollider::CapsuleCollider(const CapsuleColliderDef& def)
    : Collider(
          ColliderShape{.kind = ColliderShape::Kind::Capsule,
                        .center = def.center,
                        .radius = def.radius,
                        .height = def.height,
                        .axis = def.axis},
          {.isTrigger = def.isTrigger, .friction = def.friction, .bounciness = def.bounciness}) {}

void CapsuleCollider::SetCenter(Vector3 center) {
    ChangeCenter(center);
}

}  // namespace platform
