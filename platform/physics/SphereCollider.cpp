/*
 * Turns a SphereColliderDef into the shape and material the Collider base is built from, and hands
 * later moves of the centre to ChangeCenter.
 */
#include "platform/physics/SphereCollider.h"

namespace platform {

SphereCollider::SphereCollider(const SphereColliderDef& def)
    : Collider(
          ColliderShape{
              .kind = ColliderShape::Kind::Sphere, .center = def.center, .radius = def.radius},
          {.isTrigger = def.isTrigger, .friction = def.friction, .bounciness = def.bounciness}) {}

void SphereCollider::SetCenter(Vector3 center) {
    ChangeCenter(center);
}

}  // namespace platform
