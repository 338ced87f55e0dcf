// Physics: one fixed step of a world of 6,000 static guide colliders and 10 train bodies, each
// body running round its own ring of guides under the game's force model. The same world is
// stepped through our layer (one frame of the runtime, which is one physics step with its
// callbacks, pose sync and contact dispatch) and through bare Bullet, built the way our layer
// builds it (the static colliders in one compound with a balanced tree, guide normals mended), so
// the difference is the layer's own cost. A third run shows bare Bullet with every guide a
// separate object.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Mathf.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

namespace {

using namespace platform;

// Rings lie five to a row, 250 apart, and each is about 195 across, so neighbours never touch.
constexpr int Rings = 10;
constexpr int BoxesPerWall = 300;  // two walls a ring: 6,000 guides in all
constexpr float RingRadius = BoxesPerWall * 2 / (2 * Mathf::PI);
// Drag is speed / 500 per second, so at 30 it takes off 30 * 30 / 500 = 1.8 a second, which is
// exactly Acceleration. The bodies therefore hold about 30 instead of speeding up or slowing down
// during the run.
constexpr float WallOffset = 2.0f, Speed = 30, Acceleration = Speed * Speed / 500, Mass = 1000;
// Both runs take these steps untimed, so the first contacts are made before measuring starts.
constexpr int WarmUpSteps = 50;
// The floor box is 2 high, so a centre at y = -1 puts its top at y = 0.
constexpr Vector3 FloorCentre{500, -1, 100};

// One straight guide. Its length runs along local z, and its yaw turns +z towards +x, so local x
// is the axis across the wall that MendGuideNormal relies on.
struct Wall {
    Vector3 centre;
    float yawDegrees;
    float length;
};

// Ring 7, for example, is in column 2 and row 1, which gives (500, 0, 250).
Vector3 RingCentre(int ring) {
    return {static_cast<float>(ring % 5) * 250, 0, static_cast<float>(ring / 5) * 250};
}

// Approximates each circle by chords between neighbouring angles. Both worlds are built from this
// list, so their guides have the same poses and sizes.
std::vector<Wall> Guides() {
    std::vector<Wall> walls;
    for (int ring = 0; ring < Rings; ++ring) {
        for (float r : {RingRadius - WallOffset, RingRadius + WallOffset}) {
            for (int i = 0; i < BoxesPerWall; ++i) {
                float a0 = 2 * Mathf::PI * static_cast<float>(i) / BoxesPerWall;
                float a1 = 2 * Mathf::PI * static_cast<float>(i + 1) / BoxesPerWall;
                Vector3 p0 = RingCentre(ring) + Vector3{r * std::cos(a0), 1.5f, r * std::sin(a0)};
                Vector3 p1 = RingCentre(ring) + Vector3{r * std::cos(a1), 1.5f, r * std::sin(a1)};
                Vector3 d = p1 - p0;
                // The extra 0.1 makes neighbouring guides overlap slightly at the joints, leaving
                // no gap where the chords turn.
                walls.push_back({(p0 + p1) * 0.5f, std::atan2(d.x, d.z) * Mathf::Rad2Deg,
                                 d.Magnitude() + 0.1f});
            }
        }
    }
    return walls;
}

// Where each ring's body starts, heading along the ring.
void Start(int ring, Vector3& position, float& yawDegrees) {
    // A body is 4 high, so a centre at y = 2 rests it on the floor with no drop.
    position = RingCentre(ring) + Vector3{RingRadius, 2, 0};
    yawDegrees = 0;  // +z is along the ring at angle 0
}

// ---- Through our layer ----

class Driver : public Behaviour {
  public:
    std::vector<Ref<RigidBody>> bodies;
    void FixedUpdate() override {
        for (auto& b : bodies) {
            // Set anew before each step because the drag depends on the current speed;
            // BareWorld::Step applies the same model by hand.
            b->SetDrag(b->Velocity().Magnitude() / 500);
            b->AddForce(b->GetTransform().Forward() * (Mass * Acceleration));
        }
    }
};

void OurLayerStep(benchmark::State& state) {
    Runtime::Reset();
    Runtime::SetFrameTime(Physics::FixedStep);
    Build("Floor")
        .At(FloorCentre)
        .Add<BoxCollider>(BoxColliderDef{.size = {2000, 2, 2000}, .friction = 0});
    auto track = Build("Track");
    int n = 0;
    for (const Wall& w : Guides()) {
        Build("Guide_" + std::to_string(n++), &track.GetTransform())
            .At(w.centre)
            .Euler({0, w.yawDegrees, 0})
            .Add<BoxCollider>(
                BoxColliderDef{.size = {0.4f, 3, w.length}, .isGuide = true, .friction = 0});
    }
    std::vector<Ref<RigidBody>> bodies;
    for (int ring = 0; ring < Rings; ++ring) {
        Vector3 p;
        float yaw = 0;
        Start(ring, p, yaw);
        auto b = Build("Body_" + std::to_string(ring)).At(p).Euler({0, yaw, 0});
        b.Add<RigidBody>(RigidBodyDef{.mass = Mass})
            .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 12}});
        b.Get<RigidBody>()->SetVelocity({0, 0, Speed});
        bodies.push_back(b.Get<RigidBody>());
    }
    Build("Driver").With<Driver>([&](Driver& d) { d.bodies = bodies; });
    Runtime::RunFrames(WarmUpSteps);
    // Passing FixedStep explicitly keeps each timed round at one physics step.
    for (auto _ : state) Runtime::Frame(Physics::FixedStep);
    // Both layers report the speed of ring 0's body, so a run whose body was held up shows as a
    // value well away from 30.
    state.counters["speed"] = bodies[0]->Velocity().Magnitude();
    Runtime::Reset();
}
BENCHMARK(OurLayerStep)->Unit(benchmark::kMicrosecond);

// ---- Bare Bullet ----

// Marks guide box shapes for the contact callback below (the callback sees a compound's child).
constexpr int GuideTag = 1;

// Bullet calls this for a new contact point when either object carries
// CF_CUSTOM_MATERIAL_CALLBACK. It replaces the normal with the guide's sideways axis, so the end
// faces at the joints between guides cannot push a body backwards.
bool MendGuideNormal(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                     const btCollisionObjectWrapper* w1, int, int) {
    auto normal = [](const btCollisionObjectWrapper* guide, const btVector3& other) {
        // The wrapper's transform is the child's own pose; the object's would be the identity when
        // the guides share one compound.
        const btTransform& t = guide->getWorldTransform();
        btVector3 side = t.getBasis().getColumn(0);
        // Chooses the side the other body is on: for an unturned guide at the origin, a point at x
        // = -0.3 gives a dot product of -0.3 and so the normal (-1, 0, 0).
        return (other - t.getOrigin()).dot(side) >= 0 ? side : -side;
    };
    // Set before the guide test, so floor contacts lose their friction too; otherwise the floor
    // would slow the bodies beyond the modelled drag.
    cp.m_combinedFriction = 0;
    if (w1->getCollisionShape()->getUserIndex() == GuideTag) {
        cp.m_normalWorldOnB = normal(w1, cp.m_positionWorldOnA);
    } else if (w0->getCollisionShape()->getUserIndex() == GuideTag) {
        // Bullet's normal points from B to A. Here the guide is A, so the direction from guide to
        // body has to be negated.
        cp.m_normalWorldOnB = -normal(w0, cp.m_positionWorldOnB);
    } else {
        return true;
    }
    // The separation must be measured again along the new normal. With A's point at x = 0.15, B's
    // at 0.2 and normal +x, it is -0.05, an overlap of 0.05.
    cp.m_distance1 = (cp.m_positionWorldOnA - cp.m_positionWorldOnB).dot(cp.m_normalWorldOnB);
    return true;
}

// Owns the Bullet world and all its shapes and objects. The contact callback is a global that the
// constructor sets and the destructor clears, so instances should not overlap in time.
class BareWorld {
  public:
    explicit BareWorld(bool structure)
        : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
        world.setGravity(btVector3(0, -9.81f, 0));
        world.getSolverInfo().m_numIterations = 10;
        world.getSolverInfo().m_splitImpulse = 1;
        // Bullet then refreshes bounds only for active objects, which spares the statics that
        // AddStatic puts to sleep.
        world.setForceUpdateAllAabbs(false);
        gContactAddedCallback = &MendGuideNormal;
        // One compound for every static collider, as in our layer; its tree is built once and
        // balanced, since guides added in route order would make it a chain.
        shapes.push_back(std::make_unique<btCompoundShape>(false));
        // The reference stays valid while Box adds to the vector, since only the owning pointers
        // move. Without structure this compound stays empty and never enters the world.
        auto& all = static_cast<btCompoundShape&>(*shapes.back());
        btTransform floor(btQuaternion::getIdentity(),
                          btVector3(FloorCentre.x, FloorCentre.y, FloorCentre.z));
        if (structure) {
            all.addChildShape(floor, Box({1000, 1, 1000}));
        } else {
            AddStatic(Box({1000, 1, 1000}), floor);
        }
        for (const Wall& w : Guides()) {
            btTransform pose(btQuaternion(btVector3(0, 1, 0), w.yawDegrees * Mathf::Deg2Rad),
                             btVector3(w.centre.x, w.centre.y, w.centre.z));
            btCollisionShape* box = Box({0.2f, 1.5f, w.length / 2});
            // The tag is on the shape, not the object, so one test serves both layouts.
            box->setUserIndex(GuideTag);
            if (structure) {
                all.addChildShape(pose, box);
            } else {
                AddStatic(box, pose);
            }
        }
        if (structure) {
            all.createAabbTreeFromChildren();
            all.getDynamicAabbTree()->optimizeTopDown(8);
            // Added at the identity, so the children's poses are world poses.
            AddStatic(&all, btTransform::getIdentity());
        }
        for (int ring = 0; ring < Rings; ++ring) AddBody(ring);
    }
    ~BareWorld() {
        // The objects are destroyed before the world, so they must leave it first. Counting down
        // keeps the index valid as the array shrinks.
        for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i)
            world.removeCollisionObject(world.getCollisionObjectArray()[i]);
        gContactAddedCallback = nullptr;
    }

    void Step() {
        for (btRigidBody* b : bodies) {
            btVector3 v = b->getLinearVelocity();
            // Drag as a velocity factor, clamped at zero so that a large value could stop a body
            // but never reverse it.
            b->setLinearVelocity(v * std::max(0.0f, 1 - v.length() / 500 * Physics::FixedStep));
            b->applyCentralForce(b->getWorldTransform().getBasis().getColumn(2) *
                                 (Mass * Acceleration));
        }
        // Zero substeps switches off Bullet's time accumulator: the call makes one step of exactly
        // FixedStep. Forces are cleared afterwards, which is why they are applied on every call.
        world.stepSimulation(Physics::FixedStep, 0);
    }
    float Speed0() const { return bodies[0]->getLinearVelocity().length(); }

  private:
    // Takes half extents, unlike the full sizes of BoxColliderDef. The vector keeps ownership and
    // the caller gets a borrowed pointer.
    btCollisionShape* Box(btVector3 half) {
        shapes.push_back(std::make_unique<btBoxShape>(half));
        return shapes.back().get();
    }
    void AddStatic(btCollisionShape* shape, const btTransform& pose) {
        auto obj = std::make_unique<btCollisionObject>();
        obj->setCollisionShape(shape);
        obj->setWorldTransform(pose);
        obj->setFriction(0);
        // Or-ed in, because a plain collision object starts with the static flag and an assignment
        // would drop it.
        obj->setCollisionFlags(obj->getCollisionFlags() |
                               btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        // A new object starts active, so without this its bounds would be refreshed every step,
        // for 6,001 objects when the statics are separate.
        obj->forceActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(obj.get());
        objects.push_back(std::move(obj));
    }
    void AddBody(int ring) {
        Vector3 p;
        float yaw = 0;
        Start(ring, p, yaw);
        auto compound = std::make_unique<btCompoundShape>();
        compound->addChildShape(btTransform::getIdentity(), Box({1.5f, 2, 6}));
        btVector3 inertia;
        // Taken from the box itself, as a compound only estimates inertia from its bounding box.
        compound->getChildShape(0)->calculateLocalInertia(Mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(Mass, nullptr, compound.get(), inertia);
        info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = 0.1f;
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(p.x, p.y, p.z)));
        body->setLinearVelocity(btVector3(0, 0, Speed));
        body->setCollisionFlags(body->getCollisionFlags() |
                                btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
        world.addRigidBody(body.get());
        // The raw pointer has to be taken before the move below empties `body`.
        bodies.push_back(body.get());
        shapes.push_back(std::move(compound));
        objects.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    // Declared before `objects`, so the shapes outlive the objects that point to them.
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    std::vector<btRigidBody*> bodies;
};

// Building the world and warming it up happen before the timed loop, so only Step is measured.
void BareBullet(benchmark::State& state, bool structure) {
    BareWorld world(structure);
    for (int i = 0; i < WarmUpSteps; ++i) world.Step();
    for (auto _ : state) world.Step();
    state.counters["speed"] = world.Speed0();
}
BENCHMARK_CAPTURE(BareBullet, StaticStructure, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareBullet, SeparateStatics, false)->Unit(benchmark::kMicrosecond);

}  // namespace
