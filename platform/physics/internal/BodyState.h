#pragma once
// The Bullet side of a RigidBody: the btRigidBody (its solid colliders), the host of its trigger
// colliders, its settings, and the work it does around each step.
//
// Frames: a collider's pose is kept in the body object's frame (position and rotation of the
// object, no scale); Bullet's body frame sits at the centre of mass, `com` in the object frame.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/internal/BehaviourProbe.h"
#include "platform/physics/internal/ChainWatch.h"
#include "platform/physics/internal/Host.h"

namespace platform {
class RigidBody;
struct RigidBodyDef;
}  // namespace platform

namespace platform::physics {

class JointLink;

class BodyState final : public PoseFollower {
  public:
    BodyState(RigidBody& owner, const RigidBodyDef& def);
    ~BodyState();
    BodyState(const BodyState&) = delete;
    BodyState& operator=(const BodyState&) = delete;

    RigidBody& owner;
    float mass;
    float drag;
    float angularDrag;
    float maxAngularVelocity;
    bool kinematic;
    bool useGravity;
    bool massValid;

    [[nodiscard]] btRigidBody& Rb() const { return *rb; }
    [[nodiscard]] Host& Solid() const { return *solid; }
    [[nodiscard]] Host* Triggers() const { return triggers.get(); }
    Host& HostFor(bool trigger);

    // ---- Frames ----
    [[nodiscard]] btTransform ObjectPose() const;  // the object's world position and rotation
    [[nodiscard]] btTransform LocalPose(const btTransform& world) const;  // world -> object frame
    [[nodiscard]] btTransform FromObjectFrame(
        const btTransform& local) const;  // -> centre-of-mass frame
    [[nodiscard]] btVector3 WorldCenterOfMass() const;

    // ---- Lifecycle (the component's live state, its colliders, its settings) ----
    void SetLive(bool live);
    // The component is going: its colliders find another body (or become static), its joints let
    // go.
    void Removed();
    void ColliderAdded(Host& host);
    void ColliderRemoved(Host& host);
    void ChildMoved(Host& host);
    // Centre of mass, inertia and child poses after the solid colliders changed (queued).
    void Rebuild();
    void SetKinematic(bool on);
    void SetMass(float value);
    void SetUseGravity(bool on);
    void Wake();
    // The inverse inertia in world axes for the current pose (0 where an axis is locked).
    [[nodiscard]] btMatrix3x3 InverseInertiaWorld() const;

    // ---- Around each step ----
    // Dynamic bodies whose transform was written since the last step jump there.
    [[nodiscard]] bool TransformWritten() const;
    void Teleport();
    // Kinematic bodies: the pose the next step moves them to.
    void FollowPose() override;
    void BeforeStep(btScalar dt);  // drag, the angular cap, queued forces; triggers follow
    void AfterStep();              // the transform gets the new pose

    btVector3 pendingForce{0, 0, 0};                // applied at the next step
    btVector3 pendingTorque{0, 0, 0};               // world axes, applied at the next step
    btVector3 pendingAngularAcceleration{0, 0, 0};  // rad/s², world axes, for the next step
    btVector3 velocityBeforeStep{0, 0, 0};          // for the contacts of this step
    bool inWorld = false;
    bool rebuildQueued = false;
    std::vector<JointLink*> joints;  // joints on or connected to this body
    BehaviourProbe listeners;        // of the body's object

  private:
    void EnterWorld();
    void LeaveWorld();
    // Out of Bullet's world and back, to change the motion type or the shape.
    void Readd();
    void ApplyMotionType();
    void PlaceAtTransform();
    void UpdateBounds();
    void RefreshJoints();
    void ClampAngular(btVector3& w) const;
    [[nodiscard]] btTransform ObjectPoseFromBody() const;
    [[nodiscard]] btVector3 GravityAcceleration() const;

    std::unique_ptr<Host> solid;
    std::unique_ptr<Host> triggers;
    btRigidBody* rb = nullptr;                          // owned by `solid`
    btTransform comShift = btTransform::getIdentity();  // a move only: its basis stays the identity
    btTransform comShiftInverse = btTransform::getIdentity();  // read each step
    btVector3 inertiaPerMass{1.0f / 6, 1.0f / 6, 1.0f / 6};
    std::uint64_t syncedVersion = 0;
    bool live = false;
    bool reportedMass = false;
    ChainWatch watch{*this};
};

inline bool Host::IsDynamic() const {
    return kind == Kind::Body && !body->kinematic;
}

}  // namespace platform::physics
