/*
 * Keeps a compound shape, a list of colliders and a count of non-convex shapes in step, so that
 * one index names the same child in the compound and in the list. Add appends to both, and Remove
 * fills the gap in both with the last child. The Bullet object's shape does not follow by itself:
 * UseShape has to run again when the first child comes or the last one goes.
 */
#include "platform/physics/internal/Host.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/ColliderLink.h"

namespace platform::physics {

Host::Host(Kind kind, std::unique_ptr<btCollisionObject> obj, BodyState* body, int layer,
           bool triggers)
    : kind(kind),
      triggers(triggers),
      layer(layer),
      body(body),
      layerOwner(body ? &body->owner : nullptr),
      compound(kind == Kind::Static),
      object(std::move(obj)) {
    object->setUserPointer(this);
    int flags = object->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (triggers) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (kind == Kind::BodyTriggers) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    object->setCollisionFlags(flags);
    UseShape();
}

Host::~Host() = default;

int Host::Add(Collider& collider, btCollisionShape& shape, const btTransform& local) {
    compound.AddChild(local, shape);
    children.push_back(&collider);
    if (!shape.isConvex()) ++nonConvex;
    return static_cast<int>(children.size()) - 1;
}

void Host::Remove(int index) {
    // Asked before the removal, while the index still names this child's shape.
    if (!compound.getChildShape(index)->isConvex()) --nonConvex;
    compound.removeChildShapeByIndex(index);
    auto i = static_cast<size_t>(index);
    children[i] = children.back();
    children.pop_back();
    // With children A, B and C, removing 0 leaves C, B and tells C it is now 0; removing 2 moves
    // nothing, and this test skips it.
    if (i < children.size()) children[i]->Internal().index = index;
}

void Host::SetChildTransform(int index, const btTransform& local) {
    compound.updateChildTransform(index, local, true);
}

void Host::ChildBounds(int index, btVector3& min, btVector3& max) const {
    btTransform world = object->getWorldTransform() * compound.getChildTransform(index);
    compound.getChildShape(index)->getAabb(world, min, max);
}

void Host::UseShape() {
    static btEmptyShape empty;
    object->setCollisionShape(children.empty() ? static_cast<btCollisionShape*>(&empty)
                                               : &compound);
}

}  // namespace platform::physics
