#pragma once
// A simulated body. Its shape is made of the colliders on its object and on its children (down
// to the next body); its centre of mass is their volume-weighted centre. Dynamic bodies are moved
// by the world step and their transform is written after it; writing a dynamic body's transform
// teleports it and keeps its velocity. Kinematic bodies follow their transform: every pose written
// between two steps is seen by the next step as motion, so they push dynamic bodies.
//
//   obj.Add<RigidBody>(RigidBodyDef{.mass = 1000, .drag = 0.1f});
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace platform {

namespace physics {
class BodyState;
}

// How AddForce applies its vector.
enum class ForceMode {
    Force,           // mass·units/s², acting during the next step
    Acceleration,    // units/s², acting during the next step, whatever the mass
    Impulse,         // mass·units/s, at once
    VelocityChange,  // units/s, at once, whatever the mass
};

struct RigidBodyDef {
    float mass = 1;             // > 0; a bad value leaves the body out of the world
    float drag = 0;             // 1/s, ≥ 0: before each step v ← v·max(0, 1 − drag·dt)
    float angularDrag = 0.05f;  // 1/s, ≥ 0: the same for the angular velocity
    bool isKinematic = false;   // follows its transform and ignores forces
    bool useGravity = true;
    float maxAngularVelocity = 7;  // rad/s, ≥ 0
};

class RigidBody : public Component {
  public:
    explicit RigidBody(const RigidBodyDef& def = {});
    ~RigidBody() override;

    // ---- Settings (a bad value is refused with an error and the old one kept) ----
    [[nodiscard]] float Mass() const;
    void SetMass(float mass);  // > 0
    [[nodiscard]] float Drag() const;
    void SetDrag(float drag);  // 1/s, ≥ 0
    [[nodiscard]] float AngularDrag() const;
    void SetAngularDrag(float drag);  // 1/s, ≥ 0
    [[nodiscard]] bool IsKinematic() const;
    void SetKinematic(bool kinematic);  // either way the velocities become zero
    [[nodiscard]] bool UsesGravity() const;
    void SetUseGravity(bool use);
    [[nodiscard]] float MaxAngularVelocity() const;
    void SetMaxAngularVelocity(float radiansPerSecond);  // ≥ 0

    // ---- Motion ----
    [[nodiscard]] Vector3 Velocity() const;  // units/s; a kinematic body's comes from its motion
    void SetVelocity(Vector3 velocity);      // ignored while kinematic
    [[nodiscard]] Vector3 AngularVelocity() const;  // rad/s, world axes
    void SetAngularVelocity(Vector3 radiansPerSecond);
    // Pushes through the centre of mass; ignored while kinematic. Non-finite vectors are refused.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    // A push away from `centre`, falling off linearly from `force` there to 0 at `radius`
    // (units) from it, measured to the centre of mass. A body at the centre gets none.
    void AddExplosionForce(float force, Vector3 centre, float radius,
                           ForceMode mode = ForceMode::Force);
    // Turns the body about its own axes (the object's rotation at the call); the modes read as
    // for AddForce with torque for force and inertia for mass (Acceleration in rad/s²,
    // VelocityChange in rad/s). Ignored while kinematic; non-finite vectors are refused.
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    [[nodiscard]] Vector3 WorldCenterOfMass() const;

    // For the physics module's own code.
    [[nodiscard]] physics::BodyState& Internal() const { return *state; }

  protected:
    void OnLive() override;
    void OnDead() override;
    void OnRemoved() override;

  private:
    std::unique_ptr<physics::BodyState> state;
};

}  // namespace platform
