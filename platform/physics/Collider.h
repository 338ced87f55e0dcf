#pragma once
// Base of the collider shapes. A collider with a RigidBody on its object or above it is part of
// that body; without one it is static. Disabled colliders and colliders of inactive objects take
// part in nothing. A contact's friction is the product of its two colliders' friction, and so is
// its bounciness, so a frictionless guide or floor is frictionless for everything on it.
//
// Static colliders follow writes to their transforms (and their parents'). One that moves leaves
// the shared static structure it was built into for an object of its own: cheap to move, but
// thousands of those slow every step, so static scenery is built in place (scene builds and
// templates place a hierarchy before its colliders go live).
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vector3.h"

namespace platform {

class RigidBody;

namespace physics {
class ColliderLink;
}

// The geometry of a collider in its object's local space, before the object's scale.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vector3 center;                 // units
    Vector3 size{1, 1, 1};          // box: full extents
    float radius = 0.5f;            // sphere, capsule
    float height = 2;               // capsule: end to end, caps included
    int axis = 1;                   // capsule: 0 x, 1 y, 2 z
    std::vector<Vector3> vertices;  // mesh
    std::vector<int> triangles;     // mesh: three vertex indices per triangle
};

class Collider : public Component {
  public:
    ~Collider() override;

    [[nodiscard]] bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    [[nodiscard]] float Friction() const { return friction; }
    void SetFriction(float value);  // ≥ 0; typical 0 (ice, guides) to 1
    [[nodiscard]] float Bounciness() const { return bounciness; }
    void SetBounciness(float value);  // 0 (none) to 1
    // A guide's contacts push only along its own x axis, so a body sliding along a row of guide
    // boxes is never stopped by the end face of the next one. Meant for rail guide boxes.
    [[nodiscard]] bool IsGuide() const { return guide; }

    // The body this collider is part of; empty when it is static.
    [[nodiscard]] Ref<RigidBody> AttachedRigidBody() const;
    [[nodiscard]] const ColliderShape& Shape() const { return shape; }

    // For the physics module's own code.
    [[nodiscard]] physics::ColliderLink& Internal() const { return *link; }

  protected:
    struct Material {
        bool isTrigger = false;
        bool isGuide = false;
        float friction = 0.6f;
        float bounciness = 0;
    };
    Collider(ColliderShape shape, const Material& material);

    // Subclasses change their geometry through these; the world sees the change at once.
    void ChangeCenter(Vector3 center);
    void ChangeShape(ColliderShape newShape);

    void OnLive() override;
    void OnDead() override;

  private:
    ColliderShape shape;
    bool trigger;
    bool guide;
    float friction;
    float bounciness;
    std::unique_ptr<physics::ColliderLink> link;
};

}  // namespace platform
