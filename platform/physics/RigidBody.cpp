/*
 * Checks what callers ask of a rigid body and passes what it accepts to its BodyState, which holds
 * the settings and the Bullet body. Values out of range are logged and change nothing. Pushes take
 * two paths: forces and accelerations pile up in the state's pending vectors until BeforeStep uses
 * and clears them, while impulses and velocity changes alter Bullet's velocity at once. The On*
 * hooks tie the component's life to the body's stay in the world.
 */
#include "platform/physics/RigidBody.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/ColliderLink.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Describe.h"

namespace platform {
namespace {

using physics::Describe;

// Logs and refuses a setting outside its range; NaN is outside every range.
bool Accept(const RigidBody& b, const char* what, float value, bool ok, const char* rule) {
    if (ok) return true;
    Log::Error("PHYSICS: RigidBody " + Describe::Where(b) + ": " + what + " must be " + rule +
               ", got " + Describe::Num(value) + "; kept " + what + " as it was");
    return false;
}

}  // namespace

RigidBody::RigidBody(const RigidBodyDef& def)
    : state(std::make_unique<physics::BodyState>(*this, def)) {}

// Defined here, where BodyState is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
RigidBody::~RigidBody() = default;

float RigidBody::Mass() const {
    return state->mass;
}
void RigidBody::SetMass(float mass) {
    // NaN already fails the comparison; isfinite is there for infinity, which would pass it. The
    // mass goes through BodyState because Bullet keeps figures derived from it, whereas the drags
    // are plain fields read at each step.
    if (Accept(*this, "mass", mass, mass > 0 && std::isfinite(mass), "positive"))
        state->SetMass(mass);
}

float RigidBody::Drag() const {
    return state->drag;
}
void RigidBody::SetDrag(float drag) {
    if (Accept(*this, "drag", drag, drag >= 0 && std::isfinite(drag), "0 or more"))
        state->drag = drag;
}

float RigidBody::AngularDrag() const {
    return state->angularDrag;
}
void RigidBody::SetAngularDrag(float drag) {
    if (Accept(*this, "angular drag", drag, drag >= 0 && std::isfinite(drag), "0 or more"))
        state->angularDrag = drag;
}

bool RigidBody::IsKinematic() const {
    return state->kinematic;
}
void RigidBody::SetKinematic(bool kinematic) {
    state->SetKinematic(kinematic);
}

bool RigidBody::UsesGravity() const {
    return state->useGravity;
}
void RigidBody::SetUseGravity(bool use) {
    state->SetUseGravity(use);
}

float RigidBody::MaxAngularVelocity() const {
    return state->maxAngularVelocity;
}
void RigidBody::SetMaxAngularVelocity(float radiansPerSecond) {
    // Infinity is accepted here and means no cap, since ClampAngular then never finds a greater
    // length.
    if (Accept(*this, "maximum angular velocity", radiansPerSecond, radiansPerSecond >= 0,
               "0 or more")) {
        state->maxAngularVelocity = radiansPerSecond;
    }
}

Vector3 RigidBody::Velocity() const {
    return physics::FromBt(state->Rb().getLinearVelocity());
}

void RigidBody::SetVelocity(Vector3 velocity) {
    // Tested before the value, so a kinematic body ignores even a non-finite velocity without an
    // error.
    if (state->kinematic) return;
    if (!physics::IsFinite(velocity)) {
        Log::Error("PHYSICS: RigidBody " + Describe::Where(*this) +
                   ": velocity must be finite, got " + Describe::Vec(velocity) +
                   "; kept it as it was");
        return;
    }
    state->Rb().setLinearVelocity(physics::ToBt(velocity));
    state->Wake();
}

Vector3 RigidBody::AngularVelocity() const {
    return physics::FromBt(state->Rb().getAngularVelocity());
}

void RigidBody::SetAngularVelocity(Vector3 radiansPerSecond) {
    if (state->kinematic) return;
    if (!physics::IsFinite(radiansPerSecond)) {
        Log::Error("PHYSICS: RigidBody " + Describe::Where(*this) +
                   ": angular velocity must be finite, got " + Describe::Vec(radiansPerSecond) +
                   "; kept it as it was");
        return;
    }
    // Not capped here: the maximum angular velocity is applied in BeforeStep and again in
    // AfterStep.
    state->Rb().setAngularVelocity(physics::ToBt(radiansPerSecond));
    state->Wake();
}

void RigidBody::AddForce(Vector3 force, ForceMode mode) {
    if (state->kinematic) return;
    if (!physics::IsFinite(force)) {
        Log::Error("PHYSICS: RigidBody " + Describe::Where(*this) +
                   ": a force must be finite, got " + Describe::Vec(force) +
                   "; it was not applied");
        return;
    }
    btRigidBody& rb = state->Rb();
    btVector3 f = physics::ToBt(force);
    // With mass 2 and a vector of 10 along x, Force adds 10 / 2 · 0.02 = 0.1 units/s over the next
    // step, Acceleration 0.2, Impulse 5 at once and VelocityChange 10 at once. Queued pushes add
    // up, and Acceleration becomes a force with the mass at the time of the call.
    switch (mode) {
        case ForceMode::Force:
            state->pendingForce += f;
            break;
        case ForceMode::Acceleration:
            state->pendingForce += f * state->mass;
            break;
        case ForceMode::Impulse:
            rb.setLinearVelocity(rb.getLinearVelocity() + f / state->mass);
            break;
        case ForceMode::VelocityChange:
            rb.setLinearVelocity(rb.getLinearVelocity() + f);
            break;
    }
    // A sleeping body would ignore the push.
    state->Wake();
}

void RigidBody::AddExplosionForce(float force, Vector3 centre, float radius, ForceMode mode) {
    // Written as !(radius > 0) so that a NaN radius is refused too. A kinematic body is turned
    // away only later, in AddForce.
    if (!std::isfinite(force) || !physics::IsFinite(centre) || !(radius > 0) ||
        !std::isfinite(radius)) {
        Log::Error("PHYSICS: RigidBody " + Describe::Where(*this) +
                   ": an explosion needs a finite force and centre "
                   "and a positive radius, got force " +
                   Describe::Num(force) + " at " + Describe::Vec(centre) + " radius " +
                   Describe::Num(radius) + "; it was not applied");
        return;
    }
    Vector3 away = WorldCenterOfMass() - centre;
    float distance = away.Magnitude();
    // At the centre there is no direction to push in, and the division below would blow up.
    if (distance >= radius || distance < 1e-6f) return;
    // Force 100 with radius 10 at distance 4 pushes with 100 · (1 − 0.4) = 60.
    AddForce(away / distance * (force * (1 - distance / radius)), mode);
}

void RigidBody::AddRelativeTorque(Vector3 torque, ForceMode mode) {
    if (state->kinematic) return;
    if (!physics::IsFinite(torque)) {
        Log::Error("PHYSICS: RigidBody " + Describe::Where(*this) +
                   ": a torque must be finite, got " + Describe::Vec(torque) +
                   "; it was not applied");
        return;
    }
    btRigidBody& rb = state->Rb();
    // Turned into world axes now, so a queued torque keeps this direction even if the body rotates
    // before the step.
    btVector3 t = state->ObjectPose().getBasis() * physics::ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            // No angular factor here, because Bullet's applyTorque multiplies by it; the other
            // modes bypass applyTorque and do it themselves.
            state->pendingTorque += t;
            break;
        case ForceMode::Acceleration:
            state->pendingAngularAcceleration += t * rb.getAngularFactor();
            break;
        case ForceMode::Impulse:
            rb.setAngularVelocity(rb.getAngularVelocity() +
                                  state->InverseInertiaWorld() * t * rb.getAngularFactor());
            break;
        case ForceMode::VelocityChange:
            rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
            break;
    }
    state->Wake();
}

Vector3 RigidBody::WorldCenterOfMass() const {
    return physics::FromBt(state->WorldCenterOfMass());
}

void RigidBody::OnLive() {
    // Colliders that went live before this body did join it now.
    for (const Ref<Collider>& c : GetComponentsInChildren<Collider>()) {
        physics::ColliderLink& link = c->Internal();
        // The nearest body above the collider must be this one, so colliders under a nested body
        // stay with that body.
        if (link.IsAttached() && link.body != state.get() &&
            c->GetComponentInParent<RigidBody>().TryGet() == this) {
            link.Reattach();
        }
    }
    // Last, so that EnterWorld already finds the trigger colliders gathered above and adds their
    // host.
    state->SetLive(true);
}

void RigidBody::OnDead() {
    // The colliders stay attached while the body is out of the world; only OnRemoved gives them
    // up.
    state->SetLive(false);
}

void RigidBody::OnRemoved() {
    state->Removed();
}

}  // namespace platform
