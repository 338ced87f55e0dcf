#pragma once
// The nearest hit of a ray cast.
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace platform {

class Collider;
class RigidBody;
class Transform;

struct RaycastHit {
    Ref<Collider> collider;    // the collider hit
    Vector3 point;             // world position of the hit
    Vector3 normal;            // unit surface normal at the hit, facing the ray
    float distance = 0;        // units from the ray's origin
    Ref<RigidBody> rigidBody;  // the body the collider belongs to; empty when it is static
    Ref<Transform> transform;  // the body's transform when there is a body, else the collider's
};

}  // namespace platform
