#pragma once
// The Bullet side of a HingeJoint. The hinge is kept as two frames: one in its own body's object
// frame, one in the connected body's object frame (or the world), both fixed when it is
// connected. The constraint is made from them whenever both bodies are in the world and one of
// them is dynamic, and made again when a body's centre of mass moves.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace platform {
class HingeJoint;
}

namespace platform::physics {

class BodyState;

class JointLink {
  public:
    explicit JointLink(HingeJoint& owner) : owner(owner) {}
    ~JointLink();
    JointLink(const JointLink&) = delete;
    JointLink& operator=(const JointLink&) = delete;

    void SetLive(bool live);
    // The owner's connected body changed (or none, for the world; or a bad one: `broken`).
    void Reconnect(bool broken);
    // Puts the constraint in the world or takes it out, as things now stand.
    void Refresh();
    // A body this joint uses is being destroyed; `report` logs it when the joint stays behind.
    void BodyGone(BodyState& body, bool report);
    void Release();

    [[nodiscard]] bool IsActive() const { return constraint != nullptr; }

  private:
    void Bind();
    void Unbind();
    void Fix();
    [[nodiscard]] bool ShouldHold() const;

    HingeJoint& owner;
    BodyState* own = nullptr;
    BodyState* connected = nullptr;
    bool live = false;
    bool broken = false;
    bool fixed = false;          // the frames below are set
    btTransform ownFrame;        // in the own body's object frame; z is the hinge axis
    btTransform connectedFrame;  // in the connected body's object frame, or the world
    std::unique_ptr<btHingeConstraint> constraint;
};

}  // namespace platform::physics
