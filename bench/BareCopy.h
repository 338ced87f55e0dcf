#pragma once
// A bare Bullet world built as a copy of our layer's world: the same shapes (shared, not
// rebuilt), the same static, trigger and body objects with their flags, filters and materials,
// the same hinges. It has none of our layer around its step: no behaviours, no pose sync, no
// contact tracking. A benchmark loads the game's state into it before each step (poses,
// velocities, and the drag and forces the game queued for that step), so it steps what the game
// steps and the difference of the two is our layer's own cost.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace bench {

class BareCopy {
  public:
    // Copies every object and constraint now in `live`.
    explicit BareCopy(btDiscreteDynamicsWorld& live);
    ~BareCopy();
    BareCopy(const BareCopy&) = delete;
    BareCopy& operator=(const BareCopy&) = delete;

    // False once objects or constraints were added to or removed from the live world.
    [[nodiscard]] bool Matches() const;
    // Dynamic bodies take the live bodies' state before their step and the drag and forces
    // queued for it; call between the game's last FixedUpdate and its world step.
    void LoadBeforeStep();
    // Kinematic bodies take the poses the live step moved them to.
    void LoadKinematicPoses();
    // One step of the fixed length, with drag, forces and the angular cap as our layer applies
    // them.
    void Step();
    // The largest distance between a live body and its copy (units), to show the copy keeps up.
    [[nodiscard]] float Divergence() const;
    [[nodiscard]] int ObjectCount() const { return world.getNumCollisionObjects(); }

  private:
    struct Body {
        btRigidBody* live;
        btRigidBody* copy;
        btVector3 force{0, 0, 0}, torque{0, 0, 0}, angularAcceleration{0, 0, 0};
        float drag = 0, angularDrag = 0, maxAngularVelocity = 0;
    };
    class Filter;

    [[nodiscard]] std::unique_ptr<btCollisionObject> CopyObject(btCollisionObject& live);
    void Add(std::unique_ptr<btCollisionObject> copy, const btCollisionObject& live);
    void CopyConstraint(btTypedConstraint& live);
    static void PreTick(btDynamicsWorld* world, btScalar dt);

    btDiscreteDynamicsWorld& live;
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    btDiscreteDynamicsWorld world;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<std::unique_ptr<btTypedConstraint>> constraints;
    std::vector<Body> bodies;
    std::vector<std::pair<btCollisionObject*, btRigidBody*>> riders;  // triggers on a body
    int liveObjects = 0, liveConstraints = 0;
};

}  // namespace bench
