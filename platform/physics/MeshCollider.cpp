/*
 * Copies a mesh def's vertices and triangle indices into the base Collider's shape, with no check
 * of the indices here.
 */
#include "platform/physics/MeshCollider.h"

namespace platform {

MeshCollider::MeshCollider(const MeshColliderDef& def)
    : Collider(
          ColliderShape{.kind = ColliderShape::Kind::Mesh,
                        .vertices = def.vertices,
                        .triangles = def.triangles},
          {.isTrigger = def.isTrigger, .friction = def.friction, .bounciness = def.bounciness}) {}

}  // namespace platform
