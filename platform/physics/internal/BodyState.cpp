/*
 * Keeps one Bullet body and one scene transform in agreement. EnterWorld and LeaveWorld take the
 * body, its trigger host and its joints in and out of the world; changes to the solid colliders
 * queue a Rebuild, which finds the centre of mass and the inertia anew. For a dynamic body,
 * BeforeStep feeds in drag and the queued pushes and AfterStep writes the pose back to the
 * transform; for a kinematic one, FollowPose carries the transform to Bullet. syncedVersion tells
 * the poses written here from those written elsewhere, which call for a Teleport.
 */
#include "platform/physics/internal/BodyState.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/ColliderLink.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Describe.h"
#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/JointLink.h"
#include "platform/physics/internal/ShapeFactory.h"
#include "platform/physics/internal/World.h"

namespace platform::physics {
namespace {

// Below these (units/s, rad/s) for two seconds a body sleeps; a push wakes it.
constexpr float SleepLinear = 0.1f;
constexpr float SleepAngular = 0.1f;

// The mass and inertia of 1 are placeholders that ApplyMotionType replaces before the body is
// added. There is no motion state: poses are copied by hand in PlaceAtTransform, FollowPose and
// AfterStep.
std::unique_ptr<btRigidBody> MakeBody() {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, nullptr, btVector3(1, 1, 1));
    info.m_linearSleepingThreshold = SleepLinear;
    info.m_angularSleepingThreshold = SleepAngular;
    auto body = std::make_unique<btRigidBody>(info);
    // Gravity is ours to set, per body, so the world never overwrites it.
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    return body;
}

// Returns a copy, so callers can detach colliders while they walk the list. A null host gives an
// empty list, which spares them a test for the trigger host.
std::vector<Collider*> ChildrenOf(const Host* host) {
    std::vector<Collider*> out;
    if (!host) return out;
    for (int i = 0; i < host->ChildCount(); ++i) out.push_back(&host->Child(i));
    return out;
}

}  // namespace

BodyState::BodyState(RigidBody& owner, const RigidBodyDef& def)
    : owner(owner),
      mass(def.mass),
      drag(def.drag),
      angularDrag(def.angularDrag),
      maxAngularVelocity(def.maxAngularVelocity),
      kinematic(def.isKinematic),
      useGravity(def.useGravity),
      massValid(def.mass > 0 && std::isfinite(def.mass)) {
    auto body = MakeBody();
    // Taken before the move below; the host owns the body from then on, and rb only points to it.
    rb = body.get();
    solid = std::make_unique<Host>(Host::Kind::Body, std::move(body), this, 0, false);
}

BodyState::~BodyState() {
    // Only at process exit is a body freed while still in use; let its colliders go first.
    for (Collider* c : ChildrenOf(solid.get())) c->Internal().Detach();
    for (Collider* c : ChildrenOf(triggers.get())) c->Internal().Detach();
    if (inWorld) LeaveWorld();
    // IfExists rather than Get, because at this point there may be no world left to unqueue from.
    if (World* w = World::IfExists()) w->Unqueue(*this);
    for (JointLink* j : std::vector<JointLink*>(joints)) j->BodyGone(*this, false);
}

Host& BodyState::HostFor(bool trigger) {
    if (!trigger) return *solid;
    if (!triggers) {
        auto obj = std::make_unique<btCollisionObject>();
        // Never sleeps: Bullet skips a pair when both sides are inactive, so a sleeping body
        // inside the trigger would otherwise drop out.
        obj->forceActivationState(DISABLE_DEACTIVATION);
        triggers = std::make_unique<Host>(Host::Kind::BodyTriggers, std::move(obj), this, 0, true);
    }
    return *triggers;
}

// ---- Frames ----

btTransform BodyState::ObjectPose() const {
    const Transform& t = owner.GetTransform();
    return ToBt(t.Position(), t.Rotation());
}

btTransform BodyState::LocalPose(const btTransform& world) const {
    return ObjectPose().inverse() * world;
}

btTransform BodyState::FromObjectFrame(const btTransform& local) const {
    return comShiftInverse * local;
}

btVector3 BodyState::WorldCenterOfMass() const {
    // Out of the world Bullet's pose may be out of date, so the centre is worked out from the
    // transform.
    return inWorld ? rb->getCenterOfMassPosition() : (ObjectPose() * comShift).getOrigin();
}

// ---- Lifecycle ----

void BodyState::SetLive(bool on) {
    live = on;
    if (on) {
        EnterWorld();
    } else {
        LeaveWorld();
    }
}

void BodyState::Removed() {
    LeaveWorld();
    // Both lists are gathered before the first Detach, which takes colliders away from these
    // hosts.
    std::vector<Collider*> mine = ChildrenOf(solid.get());
    for (Collider* c : ChildrenOf(triggers.get())) mine.push_back(c);
    for (Collider* c : mine) {
        c->Internal().Detach();
        if (c->IsLive()) c->Internal().Attach();
    }
    if (World* w = World::IfExists()) w->Unqueue(*this);
    for (JointLink* j : std::vector<JointLink*>(joints)) j->BodyGone(*this, true);
}

void BodyState::EnterWorld() {
    if (inWorld || !live) return;
    if (!massValid) {
        // One error per bad mass, however often the body goes live; SetMass clears the flag.
        if (!reportedMass) {
            Log::Error("PHYSICS: RigidBody " + Describe::Where(owner) +
                       ": mass must be positive, got " + Describe::Num(mass) +
                       "; the body takes part in nothing until SetMass fixes it");
            reportedMass = true;
        }
        return;
    }
    World& w = World::Get();
    PlaceAtTransform();
    ApplyMotionType();
    // Pushes queued while the body was out of the world are dropped, not saved up for its first
    // step.
    pendingForce.setZero();
    pendingTorque.setZero();
    pendingAngularAcceleration.setZero();
    solid->UseShape();
    w.AddBody(*this);
    // Set before RefreshJoints, so the joints find the body in the world; LeaveWorld likewise
    // clears it before its own refresh.
    inWorld = true;
    if (triggers && triggers->ChildCount() > 0) {
        triggers->Object().setWorldTransform(rb->getWorldTransform());
        w.AddHost(*triggers);
    }
    if (kinematic) watch.Watch(owner.GetTransform(), nullptr);
    RefreshJoints();
}

void BodyState::LeaveWorld() {
    if (!inWorld) return;
    inWorld = false;
    // Constraints must leave before their body does.
    RefreshJoints();
    watch.Unwatch();
    World& w = World::Get();
    for (Collider* c : ChildrenOf(solid.get())) w.Contacts().Forget(*c);
    for (Collider* c : ChildrenOf(triggers.get())) w.Contacts().Forget(*c);
    if (triggers && triggers->inWorld) w.RemoveHost(*triggers);
    w.RemoveBody(*this);
}

void BodyState::Readd() {
    World& w = World::Get();
    w.RemoveBody(*this);
    ApplyMotionType();
    PlaceAtTransform();
    solid->UseShape();
    w.AddBody(*this);
    UpdateBounds();
}

void BodyState::ColliderAdded(Host& host) {
    World& w = World::Get();
    if (&host == solid.get()) {
        // Solid colliders shape the centre of mass and the inertia, so the work waits for Rebuild.
        // Triggers have no part in either and join the world at once.
        w.QueueRebuild(*this);
        return;
    }
    if (!inWorld) return;
    if (!host.inWorld) {
        host.Object().setWorldTransform(rb->getWorldTransform());
        w.AddHost(host);
    } else {
        w.Dynamics().updateSingleAabb(&host.Object());
    }
}

void BodyState::ColliderRemoved(Host& host) {
    World& w = World::Get();
    // The collider may have been what the body rested on, and a sleeping body would hang in place.
    Wake();
    if (&host == solid.get()) {
        w.QueueRebuild(*this);
        return;
    }
    // An empty trigger host leaves the world; ColliderAdded puts it back with the next trigger.
    if (host.inWorld && host.ChildCount() == 0) w.RemoveHost(host);
}

void BodyState::ChildMoved(Host& host) {
    if (!inWorld || !host.inWorld) return;
    World::Get().Dynamics().updateSingleAabb(&host.Object());
    Wake();
}

void BodyState::Rebuild() {
    rebuildQueued = false;
    btVector3 sum(0, 0, 0);
    float volume = 0;
    for (int i = 0; i < solid->ChildCount(); ++i) {
        Collider& c = solid->Child(i);
        float v = ShapeVolume(c.Shape(), FromBt(c.Internal().scale));
        sum += c.Internal().pose.getOrigin() * v;
        volume += v;
    }
    // Volumes 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3, so the children end up at −3 and 1 in
    // Bullet's frame. Without volume the centre falls back to the object's origin.
    comShift.setOrigin(volume > 0 ? sum / volume : btVector3(0, 0, 0));
    comShiftInverse = comShift.inverse();
    // Both hosts are redone, since trigger poses are measured from the same centre of mass. The
    // bounds are recalculated once per host after its loop, hence the false for each child.
    for (Host* h : {solid.get(), triggers.get()}) {
        if (!h) continue;
        for (int i = 0; i < h->ChildCount(); ++i) {
            h->Compound().updateChildTransform(i, FromObjectFrame(h->Child(i).Internal().pose),
                                               false);
        }
        h->Compound().recalculateLocalAabb();
    }
    btCompoundShape& compound = solid->Compound();
    // A lone unrotated child sits exactly at the centre of mass, so its own inertia holds for the
    // body; Bullet's compound only estimates one from its bounding box. Both are taken for mass 1
    // and scaled by the real mass later. With no children the previous inertia stays.
    if (compound.getNumChildShapes() == 1 &&
        compound.getChildTransform(0).getBasis() == btMatrix3x3::getIdentity()) {
        compound.getChildShape(0)->calculateLocalInertia(1, inertiaPerMass);
    } else if (compound.getNumChildShapes() > 0) {
        compound.calculateLocalInertia(1, inertiaPerMass);
    }
    if (inWorld) Readd();
    RefreshJoints();
}

void BodyState::SetKinematic(bool on) {
    if (on == kinematic) return;
    kinematic = on;
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    if (!inWorld) return;
    Readd();
    // Only kinematic bodies need the watch; writes to a dynamic body's transform are found by
    // comparing PoseVersion.
    if (on) {
        watch.Watch(owner.GetTransform(), nullptr);
    } else {
        watch.Unwatch();
    }
    RefreshJoints();
}

void BodyState::SetMass(float value) {
    mass = value;
    // The caller has checked the value, so the first mass set after a bad one makes the body valid
    // and, if it is live, brings it into the world.
    if (!massValid) {
        massValid = true;
        reportedMass = false;
        EnterWorld();
        return;
    }
    // A kinematic body has mass 0 in Bullet; the new value waits in the field until
    // ApplyMotionType makes the body dynamic.
    if (!kinematic) {
        rb->setMassProps(mass, inertiaPerMass * mass);
        rb->updateInertiaTensor();
        rb->setGravity(GravityAcceleration());
    }
}

void BodyState::SetUseGravity(bool on) {
    useGravity = on;
    if (!kinematic) rb->setGravity(GravityAcceleration());
    // A sleeping body would not start to fall until something touched it.
    Wake();
}

void BodyState::Wake() {
    if (inWorld && !kinematic) rb->activate(true);
}

btVector3 BodyState::GravityAcceleration() const {
    return useGravity && !kinematic ? ToBt(Physics::Gravity()) : btVector3(0, 0, 0);
}

void BodyState::ApplyMotionType() {
    int flags = rb->getCollisionFlags();
    if (kinematic) {
        rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->setMassProps(0, btVector3(0, 0, 0));
        // Before it is added: a sleeping kinematic body would never get its velocity derived.
        rb->forceActivationState(DISABLE_DEACTIVATION);
        rb->setGravity(btVector3(0, 0, 0));
    } else {
        rb->setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->setMassProps(mass, inertiaPerMass * mass);
        // Forced, because setActivationState does not leave DISABLE_DEACTIVATION, the state set in
        // the kinematic branch.
        rb->forceActivationState(ACTIVE_TAG);
        rb->setDeactivationTime(0);
        // After the mass, because Bullet turns the acceleration into a force with the mass it
        // holds: at mass 2, −9.81 becomes −19.62.
        rb->setGravity(GravityAcceleration());
    }
    rb->updateInertiaTensor();
}

void BodyState::PlaceAtTransform() {
    btTransform pose = ObjectPose() * comShift;
    rb->setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between these two poses; setting
    // both makes this a jump without motion.
    rb->setInterpolationWorldTransform(pose);
    if (triggers) triggers->Object().setWorldTransform(pose);
    // Marks this pose as known, so TransformWritten reports only later writes.
    syncedVersion = owner.GetTransform().PoseVersion();
}

void BodyState::UpdateBounds() {
    World& w = World::Get();
    w.Dynamics().updateSingleAabb(rb);
    if (triggers && triggers->inWorld) {
        triggers->Object().setWorldTransform(rb->getWorldTransform());
        w.Dynamics().updateSingleAabb(&triggers->Object());
    }
}

void BodyState::RefreshJoints() {
    for (JointLink* j : std::vector<JointLink*>(joints)) j->Refresh();
}

// ---- Around each step ----

bool BodyState::TransformWritten() const {
    return !kinematic && owner.GetTransform().PoseVersion() != syncedVersion;
}

void BodyState::Teleport() {
    PlaceAtTransform();
    rb->activate(true);
    UpdateBounds();
}

void BodyState::FollowPose() {
    if (!inWorld || !kinematic) return;
    // The interpolation pose is left behind on purpose: the gap between the two is the motion from
    // which the step derives the velocity that pushes other bodies.
    rb->setWorldTransform(ObjectPose() * comShift);
    World& w = World::Get();
    if (!w.StepFollows()) {
        UpdateBounds();
    } else if (triggers && triggers->inWorld) {
        triggers->Object().setWorldTransform(rb->getWorldTransform());
    }
    watch.Rewatch(owner.GetTransform(), nullptr);
}

btMatrix3x3 BodyState::InverseInertiaWorld() const {
    const btMatrix3x3& r = rb->getWorldTransform().getBasis();
    // Computes R · D · Rᵀ from the current rotation. After a quarter turn about z, a local
    // diagonal of (1, 2, 3) becomes (2, 1, 3) in world axes.
    return r.scaled(rb->getInvInertiaDiagLocal()) * r.transpose();
}

void BodyState::ClampAngular(btVector3& w) const {
    btScalar len = w.length();
    // Shortens the vector and keeps its direction: with a cap of 7, a length of 14 is halved. A
    // cap of 0 stops all rotation.
    if (len > maxAngularVelocity && len > 0) w *= maxAngularVelocity / len;
}

void BodyState::BeforeStep(btScalar dt) {
    if (!kinematic && rb->isActive()) {
        // Drag 0.1 over 0.02 s keeps 0.998 of the velocity. From drag 50 upwards the factor is 0;
        // without the max it would turn negative and reverse the body.
        btVector3 v = rb->getLinearVelocity() * std::max<btScalar>(0, 1 - drag * dt);
        btVector3 w = rb->getAngularVelocity() * std::max<btScalar>(0, 1 - angularDrag * dt);
        ClampAngular(w);
        // Added after the cap, which here bounds only the rotation carried over; AfterStep caps
        // the result.
        w += pendingAngularAcceleration * dt;
        rb->setLinearVelocity(v);
        rb->setAngularVelocity(w);
        if (!pendingForce.fuzzyZero()) rb->applyCentralForce(pendingForce);
        if (!pendingTorque.fuzzyZero()) rb->applyTorque(pendingTorque);
    }
    // Cleared for sleeping and kinematic bodies too, so no push outlives the step it was meant
    // for.
    pendingForce.setZero();
    pendingTorque.setZero();
    pendingAngularAcceleration.setZero();
    velocityBeforeStep = rb->getLinearVelocity();
    if (triggers && triggers->inWorld)
        triggers->Object().setWorldTransform(rb->getWorldTransform());
}

namespace {

// Finite and not zero, read from the bits: one test per entry, no branch.
bool IsPlainNonZero(btScalar f) {
    std::uint32_t magnitude = std::bit_cast<std::uint32_t>(f) & 0x7fffffffu;
    // Zero wraps round to the largest unsigned value and fails, infinity gives exactly 0x7f7fffff
    // and fails, NaN lies above that, and the largest finite float gives 0x7f7ffffe and passes.
    return magnitude - 1u < 0x7f7fffffu;
}

}  // namespace

// The body's pose times the inverse shift. The shift only moves (its basis is the identity), so a
// basis of finite non-zero entries comes out of the product unchanged: each entry gains only
// zeros. A zero or non-finite entry takes the full product, whose zeros may differ in sign.
btTransform BodyState::ObjectPoseFromBody() const {
    const btTransform& world = rb->getWorldTransform();
    const btMatrix3x3& b = world.getBasis();
    bool plain = true;
    for (int r = 0; r < 3 && plain; ++r)
        plain = IsPlainNonZero(b[r].x()) && IsPlainNonZero(b[r].y()) && IsPlainNonZero(b[r].z());
    // An unrotated body has zeros in its basis and comes this way: at x = 10 with a centre of mass
    // 3 along x, the object lands at x = 7.
    if (!plain) return world * comShiftInverse;
    return btTransform(b, world(comShiftInverse.getOrigin()));
}

void BodyState::AfterStep() {
    // A sleeping body has not moved, so its transform is left untouched and its PoseVersion does
    // not change.
    if (kinematic || !rb->isActive()) return;
    btVector3 w = rb->getAngularVelocity();
    ClampAngular(w);
    rb->setAngularVelocity(w);
    btTransform pose = ObjectPoseFromBody();
    Transform& t = owner.GetTransform();
    t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
    // Our own write must be recorded as well, or TransformWritten would take it for a teleport
    // before the next step.
    syncedVersion = t.PoseVersion();
}

}  // namespace platform::physics
