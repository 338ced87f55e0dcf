#pragma once
// A hinge between the body on this object and a connected body, or the world when there is
// none. It turns freely about its axis and holds the two together at its anchor. The two bodies
// it joins do not collide with each other.
//
//   coach.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, 6.5f}});
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace platform {

class RigidBody;

namespace physics {
class JointLink;
}

struct HingeJointDef {
    Vector3 anchor;                // units, in this object's local space
    Vector3 axis{0, 1, 0};         // in this object's local space; need not be unit length
    Ref<RigidBody> connectedBody;  // empty: the world
};

class HingeJoint : public Component {
  public:
    explicit HingeJoint(const HingeJointDef& def = {});
    ~HingeJoint() override;

    [[nodiscard]] Vector3 Anchor() const { return anchor; }
    [[nodiscard]] Vector3 Axis() const { return axis; }
    [[nodiscard]] Ref<RigidBody> ConnectedBody() const { return connected; }
    // Joins to `body` (empty: the world) where the two are now, so nothing jumps. A destroyed
    // body, or this joint's own body, is refused with an error and the joint then holds nothing.
    void SetConnectedBody(Ref<RigidBody> body);

    // For the physics module's own code.
    [[nodiscard]] physics::JointLink& Internal() const { return *link; }

  protected:
    void OnLive() override;
    void OnDead() override;
    void OnRemoved() override;

  private:
    Vector3 anchor;
    Vector3 axis;
    Ref<RigidBody> connected;
    std::unique_ptr<physics::JointLink> link;
};

}  // namespace platform
