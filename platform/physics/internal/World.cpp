#include "platform/physics/internal/World.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/ChainWatch.h"
#include "platform/physics/internal/ContactMaterial.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/LayerTable.h"

namespace platform::physics {
namespace {

// Kept reachable at process exit on purpose: components freed after main returns may still
// reach it, so it is deleted only by Runtime::Reset().
World* instance = nullptr;

// Pairs need something that moves, never a body with its own triggers, and the layer matrix.
// Bullet asks for every overlap of a moving object each step: the layers are read inline.
class PairFilter : public btOverlapFilterCallback {
  public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        const Host* a = Host::Of(static_cast<btCollisionObject*>(p0->m_clientObject));
        const Host* b = Host::Of(static_cast<btCollisionObject*>(p1->m_clientObject));
        const BodyState* bodyA = a->Body();
        const BodyState* bodyB = b->Body();
        if (!bodyA && !bodyB) return false;
        if (bodyA == bodyB) return false;
        return LayerTable::Get().Collides(a->Layer(), b->Layer());
    }
};

class WakeCallback : public btBroadphaseAabbCallback {
  public:
    bool process(const btBroadphaseProxy* proxy) override {
        auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!obj->isStaticOrKinematicObject()) obj->activate(true);
        return true;
    }
};

}  // namespace

World& World::Get() {
    if (!instance) {
        instance = new World();
        Runtime::AddSystem(FramePhase::PhysicsStep, [] {
            if (instance) instance->Step();
        });
        Runtime::AddResetHook([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

World* World::IfExists() {
    return instance;
}

World::World()
    : config(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(config.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      filter(std::make_unique<PairFilter>()),
      dynamics(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                         solver.get(), config.get())) {
    dynamics->setGravity(ToBt(Physics::Gravity()));
    btContactSolverInfo& info = dynamics->getSolverInfo();
    info.m_numIterations = 10;
    info.m_splitImpulse = 1;
    // Static hosts update their bounds when they change, not every step.
    dynamics->setForceUpdateAllAabbs(false);
    broadphase->getOverlappingPairCache()->setOverlapFilterCallback(filter.get());
    dynamics->setInternalTickCallback(&World::PreTick, this, true);
    InstallContactMaterial();
}

World::~World() {
    // Anything still in Bullet's world leaves it before the hosts and bodies do.
    for (int i = dynamics->getNumConstraints() - 1; i >= 0; --i)
        dynamics->removeConstraint(dynamics->getConstraint(i));
    btCollisionObjectArray& objects = dynamics->getCollisionObjectArray();
    for (int i = objects.size() - 1; i >= 0; --i) {
        if (Host* h = Host::Of(objects[i])) h->inWorld = false;
        dynamics->removeCollisionObject(objects[i]);
    }
    RemoveContactMaterial();
}

void World::AddHost(Host& host) {
    host.UseShape();
    dynamics->addCollisionObject(&host.Object(), btBroadphaseProxy::DefaultFilter,
                                 btBroadphaseProxy::AllFilter);
    host.inWorld = true;
}

void World::RemoveHost(Host& host) {
    contacts.WorldChanging();
    dynamics->removeCollisionObject(&host.Object());
    host.inWorld = false;
}

void World::AddBody(BodyState& body) {
    dynamics->addRigidBody(&body.Rb(), btBroadphaseProxy::DefaultFilter,
                           btBroadphaseProxy::AllFilter);
    body.Solid().inWorld = true;
    bodies.push_back(&body);
}

void World::RemoveBody(BodyState& body) {
    contacts.WorldChanging();
    dynamics->removeRigidBody(&body.Rb());
    body.Solid().inWorld = false;
    std::erase(bodies, &body);
}

void World::QueueMoved(ChainWatch& watch) {
    moved.push_back(&watch);
}

void World::Unqueue(ChainWatch& watch) {
    std::erase(moved, &watch);
}

void World::QueueRebuild(BodyState& body) {
    if (body.rebuildQueued) return;
    body.rebuildQueued = true;
    rebuilds.push_back(&body);
}

void World::Unqueue(BodyState& body) {
    body.rebuildQueued = false;
    std::erase(rebuilds, &body);
}

void World::SyncTransforms() {
    // Following a pose may queue more (a collider that finds a new body): take the list first.
    // The two lists trade buffers, so a step queues without allocating.
    while (!moved.empty()) {
        following.swap(moved);
        for (ChainWatch* w : following) w->Follow();
        following.clear();
    }
    while (!rebuilds.empty()) {
        std::vector<BodyState*> batch;
        batch.swap(rebuilds);
        for (BodyState* b : batch) b->Rebuild();
    }
    for (BodyState* b : bodies) {
        if (b->TransformWritten()) b->Teleport();
    }
    statics.UpdateBounds();
}

void World::PreTick(btDynamicsWorld* world, btScalar dt) {
    auto* self = static_cast<World*>(world->getWorldUserInfo());
    for (BodyState* b : self->bodies) b->BeforeStep(dt);
}

void World::Step() {
    stepFollows = true;
    SyncTransforms();
    stepFollows = false;
    // No sub-steps: exactly one Bullet step of the fixed length.
    dynamics->stepSimulation(Physics::FixedStep, 0);
    for (BodyState* b : bodies) b->AfterStep();
    contacts.Update(*dispatcher);
}

void World::WakeBodiesIn(const btVector3& min, const btVector3& max) {
    WakeCallback wake;
    broadphase->aabbTest(min, max, wake);
}

void World::RefilterPairs() {
    for (BodyState* b : std::vector<BodyState*>(bodies)) {
        RemoveBody(*b);
        AddBody(*b);
        // A sleeping body would go on resting on a pair that no longer exists.
        b->Wake();
        if (Host* t = b->Triggers(); t && t->inWorld) {
            RemoveHost(*t);
            AddHost(*t);
        }
    }
}

}  // namespace platform::physics
