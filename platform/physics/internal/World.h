#pragma once
// The one Bullet world of the process. Made on first use, it hooks its step into the frame's
// physics phase and goes away at Runtime::Reset().
//
// Each fixed step: poses written since the last step are read (static colliders that moved,
// kinematic bodies, teleported dynamic bodies, bodies whose colliders changed), then one Bullet
// step whose pre-tick applies drag, the angular cap and queued forces, then dynamic bodies'
// transforms get their new poses, then the contacts of the step are delivered.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/internal/ContactTracker.h"
#include "platform/physics/internal/StaticGrid.h"

namespace platform::physics {

class BodyState;
class ChainWatch;
class Host;

class World {
  public:
    static World& Get();
    [[nodiscard]] static World* IfExists();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    [[nodiscard]] btDiscreteDynamicsWorld& Dynamics() { return *dynamics; }
    [[nodiscard]] StaticGrid& Statics() { return statics; }
    [[nodiscard]] ContactTracker& Contacts() { return contacts; }

    // Trigger and static hosts; bodies (their btRigidBody) go through AddBody.
    void AddHost(Host& host);
    void RemoveHost(Host& host);
    void AddBody(BodyState& body);
    void RemoveBody(BodyState& body);

    void QueueMoved(ChainWatch& watch);
    void Unqueue(ChainWatch& watch);
    void QueueRebuild(BodyState& body);
    void Unqueue(BodyState& body);

    // Brings Bullet up to date with every pose and collider change written so far.
    void SyncTransforms();
    // True while the sync before a step runs: that step recomputes the bounds of every active
    // object itself, so a kinematic body (always active) need not.
    [[nodiscard]] bool StepFollows() const { return stepFollows; }
    void Step();
    void WakeBodiesIn(const btVector3& min, const btVector3& max);
    // After the layer matrix changed: pairs are found again under the new rules.
    void RefilterPairs();

  private:
    World();
    ~World();
    static void PreTick(btDynamicsWorld* world, btScalar dt);

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btOverlapFilterCallback> filter;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    StaticGrid statics;
    ContactTracker contacts;
    std::vector<BodyState*> bodies;
    std::vector<ChainWatch*> moved;
    std::vector<ChainWatch*> following;  // the batch SyncTransforms is following
    std::vector<BodyState*> rebuilds;
    bool stepFollows = false;
};

}  // namespace platform::physics
