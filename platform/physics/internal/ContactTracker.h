#pragma once
// Contacts after each step: the manifolds Bullet keeps are scanned, their points traced back to
// collider pairs and diffed against the pairs of the step before, then enter, stay and exit go to
// the behaviours of both sides. Triggers count only points that overlap; solid pairs count only
// when one side is a dynamic body.
//
// Order: exits first, then enters and stays, each sorted by the colliders' creation ids. A pair
// is ended (without an exit) as soon as one of its colliders leaves the world, even in the middle
// of the dispatch, and nothing more of it is delivered.
#include <LinearMath/btVector3.h>

#include <cstdint>
#include <vector>

#include "platform/physics/ContactPoint.h"

class btDispatcher;

namespace platform {
class Collider;
class SceneObject;
struct Collision;
}  // namespace platform

namespace platform::physics {

class ContactTracker {
  public:
    // Scans the manifolds of the step just taken and delivers its events.
    void Update(btDispatcher& dispatcher);
    // Ends every pair of this collider without an exit.
    void Forget(const Collider& collider);

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Point {
        std::uint64_t idA, idB;
        std::uint32_t seq;  // scan order, so the sort is stable without a scratch buffer
        Collider* a;
        Collider* b;
        bool trigger;
        ContactPoint contact;  // normal toward `a`
    };
    struct Pair {
        std::uint64_t idA, idB;
        Collider* a;
        Collider* b;
        bool trigger;
        bool isNew = false;
        bool ended = false;
        std::uint32_t first = 0, count = 0;  // its points in `points`
    };

    void Scan(btDispatcher& dispatcher);
    void Diff();
    void Dispatch();
    void Deliver(Pair& pair, Phase phase);
    void DeliverSide(Pair& pair, Collider& self, Collider& other, Phase phase, bool sideA);
    void DeliverTo(SceneObject& object, Pair& pair, Collider& self, Collider& other, Phase phase,
                   bool sideA);
    // The pair's points as `self` on that side sees them (none for an exit).
    void FillSideContacts(const Pair& pair, Phase phase, bool sideA);
    void FillCollision(Collision& collision, Collider& self, Collider& other) const;

    std::vector<Point> points;
    std::vector<Pair> current, previous, exits;
    std::vector<ContactPoint> sideContacts;
};

}  // namespace platform::physics
