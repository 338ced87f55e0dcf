#pragma once
// Contacts after each step: the manifolds Bullet keeps are scanned, their points traced back to
// collider pairs and diffed against the pairs of the step before, then enter, stay and exit go to
// the behaviours of both sides. Triggers count only points that overlap; solid pairs count only
// when one side is a dynamic body. A pair's points stay in Bullet's manifolds and are read only
// for a behaviour that takes them (or copied if an object leaves the world during the dispatch).
//
// Order: exits first, then enters and stays, each sorted by the colliders' creation ids. A pair
// is ended (without an exit) as soon as one of its colliders leaves the world, even in the middle
// of the dispatch, and nothing more of it is delivered.
#include <LinearMath/btVector3.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/ContactPoint.h"

class btDispatcher;
class btPersistentManifold;

namespace platform {
class Collider;
class SceneObject;
struct Collision;
}  // namespace platform

namespace platform::physics {

class BehaviourProbe;

class ContactTracker {
  public:
    // Scans the manifolds of the step just taken and delivers its events.
    void Update(btDispatcher& dispatcher);
    // Ends every pair of this collider without an exit.
    void Forget(const Collider& collider);
    // Before an object leaves Bullet's world: its manifolds go with it, so a dispatch under way
    // copies the points it has yet to deliver.
    void WorldChanging();

  private:
    enum class Phase { Enter, Stay, Exit };
    // Points of one manifold that name one collider pair. The points themselves stay in the
    // manifold and are read only for a behaviour that takes them.
    struct Run {
        std::uint64_t idA, idB;
        Collider* a;
        Collider* b;
        const btPersistentManifold* manifold;
        std::uint8_t mask;  // the run's points, by index in the manifold
        bool flip;          // the manifold's body 0 holds `b`: its normals point toward `b`
        bool trigger;
    };
    struct Pair {
        std::uint64_t idA, idB;
        Collider* a;
        Collider* b;
        bool trigger;
        bool isNew = false;
        bool ended = false;
        bool copied = false;                 // its points are in `points`, not read from runs
        std::uint32_t first = 0, count = 0;  // its runs in `order`, or its points once copied
    };

    void Scan(btDispatcher& dispatcher);
    Run& AddRun(Collider& c0, Collider& c1, const btPersistentManifold& manifold, std::uint8_t mask,
                bool trigger);
    void SortRuns();
    void Diff();
    void Dispatch();
    void Deliver(Pair& pair, Phase phase);
    static bool SideMayTake(const Pair& pair, Collider& self, Phase phase);
    void DeliverSide(Pair& pair, Collider& self, Collider& other, Phase phase, bool sideA);
    void DeliverTo(SceneObject& object, BehaviourProbe& probe, Pair& pair, Collider& self,
                   Collider& other, Phase phase, bool sideA);
    // The pair's points, normals toward `a`, appended to `out`.
    void ReadPoints(const Pair& pair, std::vector<ContactPoint>& out) const;
    // The pair's points as `self` on that side sees them (none for an exit).
    void FillSideContacts(const Pair& pair, Phase phase, bool sideA);
    void FillCollision(Collision& collision, Collider& self, Collider& other) const;

    std::vector<Run> runs;             // in scan order
    std::vector<std::uint32_t> order;  // runs by pair key, then scan order
    std::vector<std::pair<std::uint64_t, std::uint64_t>> sortedKeys;  // of the runs `order` sorts
    std::vector<ContactPoint> points;  // copied when the world changed during the dispatch
    std::vector<Pair> current, previous, exits;
    std::vector<ContactPoint> sideContacts;
    bool dispatching = false;
};

}  // namespace platform::physics
