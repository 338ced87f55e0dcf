#pragma once
// What a collision callback is told about the other side of a solid contact. Valid during the
// callback only: keep the references it holds, never the contact list.
#include <span>

#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/physics/ContactPoint.h"

namespace platform {

class Collider;
class RigidBody;
class SceneObject;
class Transform;

struct Collision {
    Ref<Collider> collider;      // the other collider
    Ref<RigidBody> rigidBody;    // its body; empty when it is static
    Ref<SceneObject> object;     // the other body's object, else the other collider's
    Ref<Transform> transform;    // that object's transform
    Ref<Collider> thisCollider;  // the collider of the receiving side that was touched
    Vector3 relativeVelocity;    // units/s: the other's velocity minus this side's, before the step
    std::span<const ContactPoint> contacts;  // empty on exit
};

}  // namespace platform
