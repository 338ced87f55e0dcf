/*
 * Turns a hinge joint into a Bullet constraint and keeps the two in step. Bind looks up the bodies
 * and registers the joint with them, Fix records the hinge relative to both, and Refresh drops the
 * constraint and makes a new one if ShouldHold agrees. State is changed first and Refresh called
 * after, since it decides from the state it finds.
 */
#include "platform/physics/internal/JointLink.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Describe.h"
#include "platform/physics/internal/World.h"

namespace platform::physics {
namespace {

void Register(BodyState* b, JointLink* j) {
    if (b) b->joints.push_back(j);
}

void Unregister(BodyState* b, JointLink* j) {
    if (b) std::erase(b->joints, j);
}

}  // namespace

JointLink::~JointLink() {
    Release();
}

void JointLink::Release() {
    // With live off, Refresh only takes the constraint out. That has to come before Unbind lets go
    // of the bodies the constraint refers to.
    live = false;
    Refresh();
    Unbind();
}

void JointLink::SetLive(bool on) {
    live = on;
    if (on && !own) Bind();
    Refresh();
}

// Finds the two bodies: its own on the joint's object, and the connected one.
void JointLink::Bind() {
    Unbind();
    Ref<RigidBody> mine = owner.GetComponent<RigidBody>();
    if (!mine) {
        Log::Error("PHYSICS: HingeJoint " + Describe::Where(owner) +
                   " needs a RigidBody on its own object; it holds nothing");
        return;
    }
    own = &mine->Internal();
    Register(own, this);
    const Ref<RigidBody>& other = owner.ConnectedBody();
    // A reference that is set but no longer resolves is not the same as none: the first marks the
    // joint broken, the second hinges it to the world.
    if (RigidBody* b = other.TryGet()) {
        connected = &b->Internal();
        Register(connected, this);
    } else if (other.Raw() && !broken) {
        Log::Error("PHYSICS: HingeJoint " + Describe::Where(owner) +
                   ": its connected body was destroyed before the joint started; it holds nothing");
        broken = true;
    }
}

void JointLink::Unbind() {
    Unregister(own, this);
    Unregister(connected, this);
    own = connected = nullptr;
}

void JointLink::Reconnect(bool isBroken) {
    broken = isBroken;
    // The old frames belong to the former connection, so the next constraint takes new ones from
    // the present poses.
    fixed = false;
    if (live) Bind();
    Refresh();
}

void JointLink::BodyGone(BodyState& body, bool report) {
    // The constraint goes first: it refers to the body's Bullet side.
    if (&body == connected) {
        // Silent when the joint goes too, as when a whole train is unloaded.
        if (report && !broken && !owner.Object().IsDestroyed()) {
            Log::Warning("PHYSICS: HingeJoint " + Describe::Where(owner) +
                         ": its connected body on '" + body.owner.Name() +
                         "' was destroyed; the joint holds nothing now");
        }
        // Set before Refresh, so that ShouldHold refuses and the constraint is not made again with
        // this body.
        broken = true;
    }
    Refresh();
    if (&body == connected) {
        Unregister(connected, this);
        connected = nullptr;
    }
    if (&body == own) {
        Unregister(own, this);
        own = nullptr;
    }
}

// The frames are taken from where the bodies are now, so connecting never makes them jump.
void JointLink::Fix() {
    const Transform& t = owner.GetTransform();
    btTransform world = ToBt(t.TransformPoint(owner.Anchor()), t.Rotation());
    btVector3 axis = ToBt(owner.Axis()).safeNormalize();
    if (axis.fuzzyZero()) axis = btVector3(0, 1, 0);
    // Bullet's hinge turns about the z axis of its frames, so z is swung onto the joint's axis.
    // The swing is multiplied on the right because the axis is given in the object's own frame.
    world.setRotation(world.getRotation() * shortestArcQuat(btVector3(0, 0, 1), axis));
    // With unrotated bodies, one at x = 5 and the anchor at world x = 7, the frame's origin is x =
    // 2.
    ownFrame = own->ObjectPose().inverse() * world;
    connectedFrame = connected ? connected->ObjectPose().inverse() * world : world;
    fixed = true;
}

bool JointLink::ShouldHold() const {
    if (!live || broken || !own || !own->inWorld) return false;
    bool otherDynamic = false;
    // A joint that names a body waits until that body is in the world; without this test it would
    // be hinged to the world instead.
    if (owner.ConnectedBody().Raw()) {
        if (!connected || !connected->inWorld) return false;
        otherDynamic = !connected->kinematic;
    }
    // Two kinematic bodies, or a kinematic one and the world, leave the solver nothing to move.
    return !own->kinematic || otherDynamic;
}

void JointLink::Refresh() {
    // IfExists, not Get: taking a joint down must not create a world.
    World* w = World::IfExists();
    if (constraint) {
        if (w) w->Dynamics().removeConstraint(constraint.get());
        constraint.reset();
    }
    if (!w || !ShouldHold()) return;
    if (!fixed) Fix();
    btTransform inOwn = own->FromObjectFrame(ownFrame);
    if (connected) {
        constraint = std::make_unique<btHingeConstraint>(
            own->Rb(), connected->Rb(), inOwn, connected->FromObjectFrame(connectedFrame));
    } else {
        // The fixed body sits at the world's origin, so a frame in world coordinates goes in
        // unconverted.
        constraint = std::make_unique<btHingeConstraint>(
            own->Rb(), btTypedConstraint::getFixedBody(), inOwn, connectedFrame);
    }
    // The two bodies of a hinge never collide with each other.
    w->Dynamics().addConstraint(constraint.get(), true);
}

}  // namespace platform::physics
