/*
 * Keeps a hinge's anchor, axis and connected body and steers its JointLink: going live or dead
 * switches it, a new body reconnects it and removal releases it.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/Describe.h"
#include "platform/physics/internal/JointLink.h"

namespace platform {

HingeJoint::HingeJoint(const HingeJointDef& def)
    : anchor(def.anchor),
      axis(def.axis),
      connected(def.connectedBody),
      link(std::make_unique<physics::JointLink>(*this)) {}

HingeJoint::~HingeJoint() = default;

void HingeJoint::SetConnectedBody(Ref<RigidBody> body) {
    // An empty Ref is valid and means the world; a non-null Raw() that is not alive marks a
    // destroyed body.
    bool gone = body.Raw() && !body.IsAlive();
    bool own = body && &body->Object() == &Object();
    if (gone || own) {
        Log::Error("PHYSICS: HingeJoint " + physics::Describe::Where(*this) +
                   ": cannot connect to " +
                   (gone ? std::string("a destroyed body") : std::string("its own body")) +
                   "; the joint holds nothing until it is given a live body or none (the world)");
        connected.Reset();
        // connected is now empty, which would otherwise mean the world; the flag tells the link to
        // hold nothing instead.
        link->Reconnect(true);
        return;
    }
    connected = std::move(body);
    link->Reconnect(false);
}

void HingeJoint::OnLive() {
    link->SetLive(true);
}

void HingeJoint::OnDead() {
    link->SetLive(false);
}

void HingeJoint::OnRemoved() {
    link->Release();
}

}  // namespace platform
