/*
 * Holds a collider's shape and surface values and tells its ColliderLink about changes. Going live
 * attaches the link and going dead detaches it; a new shape or trigger flag reattaches it, and a
 * new centre makes it follow its pose. Bad friction or bounciness values are logged and the old
 * ones kept.
 */
#include "platform/physics/Collider.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/ColliderLink.h"
#include "platform/physics/internal/Describe.h"

namespace platform {

// link is declared last, so the other members are already set when ColliderLink receives *this.
Collider::Collider(ColliderShape s, const Material& m)
    : shape(std::move(s)),
      trigger(m.isTrigger),
      guide(m.isGuide),
      friction(m.friction),
      bounciness(m.bounciness),
      link(std::make_unique<physics::ColliderLink>(*this)) {}

// Defined here because the header only forward-declares ColliderLink, and unique_ptr needs the
// full type to delete it.
Collider::~Collider() = default;

void Collider::SetTrigger(bool isTrigger) {
    if (trigger == isTrigger) return;
    trigger = isTrigger;
    link->Reattach();
}

void Collider::SetFriction(float value) {
    // The negated comparison also catches NaN; infinity passes it and needs isfinite.
    if (!(value >= 0) || !std::isfinite(value)) {
        Log::Error("PHYSICS: " + ClassName() + " " + physics::Describe::Where(*this) +
                   ": friction must be 0 or more, got " + physics::Describe::Num(value) +
                   "; kept it as it was");
        return;
    }
    friction = value;
}

void Collider::SetBounciness(float value) {
    if (!(value >= 0 && value <= 1)) {
        Log::Error("PHYSICS: " + ClassName() + " " + physics::Describe::Where(*this) +
                   ": bounciness must be 0 to 1, got " + physics::Describe::Num(value) +
                   "; kept it as it was");
        return;
    }
    bounciness = value;
}

Ref<RigidBody> Collider::AttachedRigidBody() const {
    // An attached link knows its body, and null means static. Unattached colliders search the
    // hierarchy instead.
    if (link->IsAttached())
        return link->body ? Ref<RigidBody>(&link->body->owner) : Ref<RigidBody>();
    return GetComponentInParent<RigidBody>();
}

void Collider::ChangeCenter(Vector3 center) {
    shape.center = center;
    link->FollowPose();
}

void Collider::ChangeShape(ColliderShape newShape) {
    shape = std::move(newShape);
    link->Reattach();
}

void Collider::OnLive() {
    link->Attach();
}

void Collider::OnDead() {
    link->Detach();
}

}  // namespace platform
