/*
 * Builds a second Bullet world from the objects of a live one and steps it with the live world's
 * state. The constructor copies rigid bodies, then the other objects, then hinges; after that a
 * round is LoadBeforeStep, LoadKinematicPoses and Step, and Step reaches PreTick through Bullet's
 * tick callback. The bodies list ties these together: it pairs live and copied bodies, holds the
 * forces between load and step, and its order gives the numbers the filter compares. Shapes and
 * user pointers stay the live world's, so that world must exist while the copy is stepped.
 */
#include "bench/BareCopy.h"

#include <algorithm>

#include "platform/physics/Physics.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/LayerTable.h"

namespace bench {
namespace {

using platform::physics::BodyState;
using platform::physics::Host;

// Each copy keeps the live object's user pointer, so the contact-added callback (the guide normal
// and the colliders' friction, shared by both worlds) finds its colliders. The filter's facts go
// in the user indices: the layer, and which body the object moves with (0: static).
int BodyNumber(const btCollisionObject& object) {
    return object.getUserIndex2();
}

// Scales the whole vector, so the spin axis stays: a length of 14 with a max of 7 is halved.
void ClampAngular(btRigidBody& rb, float max) {
    btVector3 w = rb.getAngularVelocity();
    btScalar len = w.length();
    if (len > max && len > 0) rb.setAngularVelocity(w * (max / len));
}

}  // namespace

// The pair rules of our layer, written plainly: something that moves, never one body with
// itself, and the layer matrix.
class BareCopy::Filter : public btOverlapFilterCallback {
  public:
    // Reads the layer matrix once: bit b of rows[a] is set when layers a and b collide. A later
    // change to the table is not seen here.
    Filter() {
        const auto& table = platform::physics::LayerTable::Get();
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) rows[a] |= table.Collides(a, b) ? 1u << b : 0u;
        }
    }
    // While this callback is set, Bullet's pair cache asks it instead of testing group and mask
    // bits. Layers 3 and 5 meet when bit 5 of rows[3] is set.
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        int ba = BodyNumber(*a), bb = BodyNumber(*b);
        if (ba == bb) return false;  // both static, or the same body
        return (rows[a->getUserIndex()] >> b->getUserIndex()) & 1u;
    }

  private:
    std::array<std::uint32_t, 32> rows{};
};

// world keeps pointers to the dispatcher, broadphase, solver and config, so these must stay
// declared before it in the class: they are then built first and destroyed last.
BareCopy::BareCopy(btDiscreteDynamicsWorld& live)
    : live(live),
      dispatcher(&config),
      filter(std::make_unique<Filter>()),
      world(&dispatcher, &broadphase, &solver, &config) {
    // Set before any body is added, since addRigidBody hands the world's gravity to the body.
    world.setGravity(live.getGravity());
    world.getSolverInfo() = live.getSolverInfo();
    // Leaves the bounding boxes of inactive objects alone; by default Bullet recomputes every box
    // each step.
    world.setForceUpdateAllAabbs(false);
    broadphase.getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    // The last argument asks for the call before the tick rather than after it; PreTick gets this
    // back as the world's user info.
    world.setInternalTickCallback(&BareCopy::PreTick, this, true);
    btCollisionObjectArray& all = live.getCollisionObjectArray();
    // Bodies are made first, since trigger objects riding on a body refer to its copy; all go
    // into the world in the live world's order, so its broadphase is built alike.
    std::vector<std::unique_ptr<btCollisionObject>> made(static_cast<size_t>(all.size()));
    // Slot i keeps the live index: for a trigger followed by its body, the body is made first but
    // the trigger is still added first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < all.size(); ++i) {
            if ((btRigidBody::upcast(all[i]) != nullptr) == (pass == 0))
                made[static_cast<size_t>(i)] = CopyObject(*all[i]);
        }
    }
    for (int i = 0; i < all.size(); ++i) Add(std::move(made[static_cast<size_t>(i)]), *all[i]);
    for (int i = 0; i < live.getNumConstraints(); ++i) CopyConstraint(*live.getConstraint(i));
    // Counts of the live world, not of the copies, because constraints other than hinges are not
    // copied.
    liveObjects = live.getNumCollisionObjects();
    liveConstraints = live.getNumConstraints();
}

BareCopy::~BareCopy() {
    // The owning lists are declared after world and freed before it, so everything is taken out
    // here, or world's destructor would walk freed objects. Hinges go first because removing one
    // touches its bodies.
    for (auto& c : constraints) world.removeConstraint(c.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
}

std::unique_ptr<btCollisionObject> BareCopy::CopyObject(btCollisionObject& from) {
    const Host* host = Host::Of(&from);
    int number = 0;
    std::unique_ptr<btCollisionObject> to;
    if (btRigidBody* rb = btRigidBody::upcast(&from)) {
        btVector3 inv = rb->getInvInertiaDiagLocal(), inertia;
        // Bullet stores inverses, with 0 for an axis that cannot turn: 0.25 becomes 4, and 0 stays
        // 0 instead of dividing by zero. The mass below works alike.
        for (int k = 0; k < 3; ++k) inertia[k] = inv[k] != 0 ? 1 / inv[k] : 0;
        btScalar mass = rb->getInvMass() != 0 ? 1 / rb->getInvMass() : 0;
        // Without a motion state Bullet has nowhere else to read a pose from, so the poses set on
        // the copy hold.
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, rb->getCollisionShape(),
                                                      inertia);
        info.m_linearSleepingThreshold = rb->getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = rb->getAngularSleepingThreshold();
        auto copy = std::make_unique<btRigidBody>(info);
        // Needed before Add: a body flagged to ignore world gravity keeps the gravity set next,
        // while others get the world's.
        copy->setFlags(rb->getFlags());
        copy->setGravity(rb->getGravity());
        copy->setLinearFactor(rb->getLinearFactor());
        copy->setAngularFactor(rb->getAngularFactor());
        copy->setLinearVelocity(rb->getLinearVelocity());
        copy->setAngularVelocity(rb->getAngularVelocity());
        bodies.push_back(Body{rb, copy.get()});
        number = static_cast<int>(bodies.size());
        to = std::move(copy);
    } else {
        to = std::make_unique<btCollisionObject>();
        to->setCollisionShape(from.getCollisionShape());
        if (host->Body()) {
            btRigidBody* mine = &host->Body()->Rb();
            // Relies on the body having been copied in the first pass. Index plus one is the
            // number that body got, so the filter never pairs a rider with its own body.
            auto it = std::find_if(bodies.begin(), bodies.end(),
                                   [&](const Body& b) { return b.live == mine; });
            number = static_cast<int>(it - bodies.begin()) + 1;
            riders.emplace_back(to.get(), it->copy);
        }
    }
    // Replaces the static flag that Bullet's constructor sets for mass 0, so a massless kinematic
    // body is kinematic when it is added.
    to->setCollisionFlags(from.getCollisionFlags());
    to->setWorldTransform(from.getWorldTransform());
    to->setInterpolationWorldTransform(from.getInterpolationWorldTransform());
    to->setFriction(from.getFriction());
    to->setRestitution(from.getRestitution());
    // The plain setter leaves an object alone once its deactivation or simulation is disabled; the
    // forced one takes the live state regardless.
    to->forceActivationState(from.getActivationState());
    to->setDeactivationTime(from.getDeactivationTime());
    to->setUserPointer(from.getUserPointer());
    to->setUserIndex(host->Layer());
    to->setUserIndex2(number);
    return to;
}

// The live object must be in its world, as its proxy supplies group and mask. world holds a raw
// pointer; objects owns the copy.
void BareCopy::Add(std::unique_ptr<btCollisionObject> to, const btCollisionObject& from) {
    const btBroadphaseProxy* proxy = from.getBroadphaseHandle();
    if (auto* rb = btRigidBody::upcast(to.get())) {
        world.addRigidBody(rb, proxy->m_collisionFilterGroup, proxy->m_collisionFilterMask);
    } else {
        world.addCollisionObject(to.get(), proxy->m_collisionFilterGroup,
                                 proxy->m_collisionFilterMask);
    }
    objects.push_back(std::move(to));
}

void BareCopy::CopyConstraint(btTypedConstraint& from) {
    if (from.getConstraintType() != HINGE_CONSTRAINT_TYPE) return;
    auto& hinge = static_cast<btHingeConstraint&>(from);
    auto copyOf = [&](btRigidBody& rb) -> btRigidBody& {
        for (const Body& b : bodies) {
            if (b.live == &rb) return *b.copy;
        }
        return rb;  // the shared fixed body
    };
    auto copy = std::make_unique<btHingeConstraint>(
        copyOf(hinge.getRigidBodyA()), copyOf(hinge.getRigidBodyB()), hinge.getFrameOffsetA(),
        hinge.getFrameOffsetB(), hinge.getUseReferenceFrameA());
    // true turns off collision between the two hinged bodies.
    world.addConstraint(copy.get(), true);
    constraints.push_back(std::move(copy));
}

bool BareCopy::Matches() const {
    return live.getNumCollisionObjects() == liveObjects &&
           live.getNumConstraints() == liveConstraints;
}

// After a mismatch b.live may be gone, so nothing is read.
void BareCopy::LoadBeforeStep() {
    if (!Matches()) return;
    for (Body& b : bodies) {
        const BodyState& state = *Host::Of(b.live)->Body();
        b.copy->setWorldTransform(b.live->getWorldTransform());
        b.copy->setInterpolationWorldTransform(b.live->getInterpolationWorldTransform());
        b.copy->setLinearVelocity(b.live->getLinearVelocity());
        b.copy->setAngularVelocity(b.live->getAngularVelocity());
        b.copy->setInterpolationLinearVelocity(b.live->getInterpolationLinearVelocity());
        b.copy->setInterpolationAngularVelocity(b.live->getInterpolationAngularVelocity());
        b.copy->forceActivationState(b.live->getActivationState());
        b.copy->setDeactivationTime(b.live->getDeactivationTime());
        // Only stored here; PreTick applies them inside the step.
        b.force = state.pendingForce;
        b.torque = state.pendingTorque;
        b.angularAcceleration = state.pendingAngularAcceleration;
        b.drag = state.drag;
        b.angularDrag = state.angularDrag;
        b.maxAngularVelocity = state.maxAngularVelocity;
    }
}

// Reads b.live unchecked, so call Matches first. Only the world pose moves: Bullet gets a
// kinematic body's velocity from its gap to the interpolation pose, so 0.1 units in a 0.02 s step
// gives 5 units per second.
void BareCopy::LoadKinematicPoses() {
    for (Body& b : bodies) {
        if (b.live->isKinematicObject()) b.copy->setWorldTransform(b.live->getWorldTransform());
    }
}

// Runs before the tick's collision detection, so riders are tested at their body's current pose.
// Sleeping and kinematic bodies get no drag or force.
void BareCopy::PreTick(btDynamicsWorld* w, btScalar dt) {
    auto* self = static_cast<BareCopy*>(w->getWorldUserInfo());
    for (Body& b : self->bodies) {
        btRigidBody& rb = *b.copy;
        if (rb.isKinematicObject() || !rb.isActive()) continue;
        // With a dt of 0.02, a drag of 0.5 keeps 0.99 of the velocity; a drag of 60 would give
        // -0.2, and the floor of 0 stops the body instead of reversing it.
        btVector3 v = rb.getLinearVelocity() * std::max<btScalar>(0, 1 - b.drag * dt);
        btVector3 av = rb.getAngularVelocity() * std::max<btScalar>(0, 1 - b.angularDrag * dt);
        btScalar len = av.length();
        if (len > b.maxAngularVelocity && len > 0) av *= b.maxAngularVelocity / len;
        rb.setLinearVelocity(v);
        rb.setAngularVelocity(av + b.angularAcceleration * dt);
        rb.applyCentralForce(b.force);
        rb.applyTorque(b.torque);
    }
    // Trigger objects ride on their bodies.
    for (auto& [rider, body] : self->riders) rider->setWorldTransform(body->getWorldTransform());
}

void BareCopy::Step() {
    // With 0 substeps Bullet makes one step of exactly this length, so PreTick runs once.
    world.stepSimulation(platform::Physics::FixedStep, 0);
    // Angular acceleration, torque and contacts act after PreTick's cap and can exceed it, so the
    // result is capped again.
    for (Body& b : bodies) {
        if (!b.copy->isKinematicObject() && b.copy->isActive())
            ClampAngular(*b.copy, b.maxAngularVelocity);
    }
}

// Compares positions only, not rotations; 0 when there are no bodies.
float BareCopy::Divergence() const {
    float most = 0;
    for (const Body& b : bodies) {
        most = std::max(most, b.live->getWorldTransform().getOrigin().distance(
                                  b.copy->getWorldTransform().getOrigin()));
    }
    return most;
}

}  // namespace bench
