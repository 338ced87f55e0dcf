/*
 * Turns Bullet's manifolds into enter, stay and exit callbacks after a step. Update runs Scan,
 * which groups points into runs and runs into pairs sorted by key, then Diff against the previous
 * pairs, then Dispatch, which offers each pair to both sides; last, the current pairs become the
 * previous ones. Callbacks can change the scene while these lists are being walked, so Forget only
 * marks pairs as ended, and WorldChanging copies points out of the manifolds before they go.
 */
#include "platform/physics/internal/ContactTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/ColliderLink.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Host.h"

namespace platform::physics {
namespace {

// Compares the first id, then the second: (2, 9) comes before (3, 4). Diff needs this to be the
// same order that SortRuns produces.
bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

// Uses the velocity from before the step, as the solver may have changed it by the time contacts
// are scanned. A collider without a body counts as at rest.
btVector3 VelocityOf(const Collider& c) {
    BodyState* b = c.Internal().body;
    return b ? b->velocityBeforeStep : btVector3(0, 0, 0);
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
    Scan(dispatcher);
    Diff();
    dispatching = true;
    Dispatch();
    dispatching = false;
    previous.swap(current);
    // Drops the pairs that ended during the dispatch. One that ends between two updates stays in
    // the list, and Diff passes over it.
    std::erase_if(previous, [](const Pair& p) { return p.ended; });
    current.clear();
    exits.clear();
}

void ContactTracker::Forget(const Collider& c) {
    for (auto* list : {&previous, &current, &exits}) {
        for (Pair& p : *list) {
            // Marked, not erased, because Dispatch may be walking these lists and Deliver holds a
            // reference into them. Pairs keep raw collider pointers, so ColliderLink::Detach calls
            // this before it removes the child.
            if (p.a == &c || p.b == &c) p.ended = true;
        }
    }
}

void ContactTracker::WorldChanging() {
    if (!dispatching) return;
    for (Pair& p : current) {
        // Trigger callbacks receive no points and exits carry none, so only solid current pairs
        // need a copy.
        if (p.copied || p.trigger || p.ended) continue;
        auto first = static_cast<std::uint32_t>(points.size());
        ReadPoints(p, points);
        // Set only after ReadPoints, which still needs the old range of runs. With 6 points
        // already copied and 3 more for this pair, first becomes 6 and count 3.
        p.first = first;
        p.count = static_cast<std::uint32_t>(points.size()) - first;
        p.copied = true;
    }
}

void ContactTracker::Scan(btDispatcher& dispatcher) {
    static_assert(MANIFOLD_CACHE_SIZE <= 8, "a run's points are a byte of bits");
    runs.clear();
    points.clear();
    int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        int n = manifold->getNumContacts();
        if (n == 0) continue;
        const Host* h0 = Host::Of(manifold->getBody0());
        const Host* h1 = Host::Of(manifold->getBody1());
        bool trigger = h0->HoldsTriggers() || h1->HoldsTriggers();
        // Solid contacts between kinematic and static things are no collision.
        if (!trigger && !h0->IsDynamic() && !h1->IsDynamic()) continue;
        // The first point names the colliders for the whole manifold here, and all n bits are set:
        // 4 points give binary 1111. Triggers do not come this way, as their points are tested for
        // overlap one by one.
        if (!trigger && h0->AllConvex() && h1->AllConvex()) {
            const btManifoldPoint& pt = manifold->getContactPoint(0);
            Collider* c0 = h0->ChildAt(pt.m_index0);
            Collider* c1 = h1->ChildAt(pt.m_index1);
            if (c0 && c1)
                AddRun(*c0, *c1, *manifold, static_cast<std::uint8_t>((1u << n) - 1), false);
            continue;
        }
        // Otherwise a manifold's points mostly name the same two children: they are looked up
        // once, and its points go into one run.
        int index0 = -2, index1 = -2;
        Collider* c0 = nullptr;
        Collider* c1 = nullptr;
        Run* run = nullptr;
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (trigger && pt.getDistance() >= 0) continue;
            if (pt.m_index0 != index0 || pt.m_index1 != index1) {
                Collider* n0 = pt.m_index0 != index0 ? h0->ChildAt(pt.m_index0) : c0;
                Collider* n1 = pt.m_index1 != index1 ? h1->ChildAt(pt.m_index1) : c1;
                index0 = pt.m_index0;
                index1 = pt.m_index1;
                // Two indices can lead to the same collider, and then the run goes on. Otherwise a
                // new run begins, even for a pair met earlier in this manifold: points on pairs P,
                // Q, P give three runs, and the loop after SortRuns joins the two of P.
                if (n0 != c0 || n1 != c1) run = nullptr;
                c0 = n0;
                c1 = n1;
            }
            if (!c0 || !c1) continue;
            // The pointer stays good because runs grows in this loop only when run is null.
            if (!run) run = &AddRun(*c0, *c1, *manifold, 0, trigger);
            run->mask |= static_cast<std::uint8_t>(1u << i);
        }
    }
    SortRuns();
    for (std::uint32_t i = 0; i < order.size(); ++i) {
        const Run& r = runs[order[i]];
        // Sorting has put equal keys side by side. Runs (3, 7), (3, 7), (3, 9) become pair (3, 7)
        // with first 0 and count 2, and pair (3, 9) with first 2 and count 1.
        if (!current.empty() && current.back().idA == r.idA && current.back().idB == r.idB) {
            ++current.back().count;
            continue;
        }
        current.push_back(Pair{r.idA, r.idB, r.a, r.b, r.trigger, false, false, false, i, 1});
    }
}

ContactTracker::Run& ContactTracker::AddRun(Collider& c0, Collider& c1,
                                            const btPersistentManifold& manifold, std::uint8_t mask,
                                            bool trigger) {
    // The lower creation id becomes side a, so a pair has one key whichever body Bullet puts
    // first. With ids 9 and 4, c1 becomes a, the key is (4, 9) and flip is true.
    bool flip = c1.CreationId() < c0.CreationId();
    return runs.emplace_back(Run{flip ? c1.CreationId() : c0.CreationId(),
                                 flip ? c0.CreationId() : c1.CreationId(), flip ? &c1 : &c0,
                                 flip ? &c0 : &c1, &manifold, mask, flip, trigger});
}

// The runs stay where they are; only their indices are sorted. Bullet keeps its manifolds in
// the order they were made, so from one step to the next the runs mostly come in the same order
// of pairs, and the last step's order holds again.
void ContactTracker::SortRuns() {
    bool same = runs.size() == sortedKeys.size();
    for (size_t i = 0; same && i < runs.size(); ++i) {
        same = runs[i].idA == sortedKeys[i].first && runs[i].idB == sortedKeys[i].second;
    }
    if (same) return;
    sortedKeys.clear();
    for (const Run& r : runs) sortedKeys.emplace_back(r.idA, r.idB);
    order.resize(runs.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [this](std::uint32_t x, std::uint32_t y) {
        const Run& rx = runs[x];
        const Run& ry = runs[y];
        // The scan index breaks ties, since std::sort does not keep equal elements in order. Keys
        // (5, 9), (2, 4), (5, 9) give the order 1, 0, 2.
        return rx.idA != ry.idA ? rx.idA < ry.idA : rx.idB != ry.idB ? rx.idB < ry.idB : x < y;
    });
}

void ContactTracker::ReadPoints(const Pair& pair, std::vector<ContactPoint>& out) const {
    // The manifolds may be gone by now, so a copied pair must not reach the runs below.
    if (pair.copied) {
        out.insert(out.end(), points.begin() + pair.first,
                   points.begin() + pair.first + pair.count);
        return;
    }
    for (std::uint32_t r = pair.first; r < pair.first + pair.count; ++r) {
        const Run& run = runs[order[r]];
        for (int i = 0; i < run.manifold->getNumContacts(); ++i) {
            if (!(run.mask & (1u << i))) continue;
            const btManifoldPoint& pt = run.manifold->getContactPoint(i);
            // The normal on B points toward A.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            out.push_back(
                ContactPoint{FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f),
                             run.flip ? -normal : normal, pt.getDistance()});
        }
    }
}

// Both lists are sorted by key: one merge gives the exits and marks the new pairs.
void ContactTracker::Diff() {
    // Previous (1, 2), (1, 5) against current (1, 5), (3, 4): the first exits, (1, 5) stays and
    // (3, 4) is new.
    size_t i = 0;
    for (Pair& c : current) {
        while (i < previous.size() && KeyLess(previous[i].idA, previous[i].idB, c.idA, c.idB)) {
            if (!previous[i].ended) exits.push_back(previous[i]);
            ++i;
        }
        // A collider detached and attached again between steps leaves an ended pair with the same
        // key. That does not count as the same contact, so the pair enters again without an exit
        // before it.
        bool same = i < previous.size() && previous[i].idA == c.idA && previous[i].idB == c.idB &&
                    !previous[i].ended;
        c.isNew = !same;
        if (i < previous.size() && previous[i].idA == c.idA && previous[i].idB == c.idB) ++i;
    }
    for (; i < previous.size(); ++i) {
        if (!previous[i].ended) exits.push_back(previous[i]);
    }
}

void ContactTracker::Dispatch() {
    for (size_t i = 0; i < exits.size(); ++i) Deliver(exits[i], Phase::Exit);
    for (size_t i = 0; i < current.size(); ++i) {
        Deliver(current[i], current[i].isNew ? Phase::Enter : Phase::Stay);
    }
}

namespace {

// The phase is used as an index, so both tables must follow the order of ContactTracker::Phase:
// Enter, Stay, Exit. The name tables in DeliverTo depend on it too.
Behaviour::Step StepOf(bool trigger, int phase) {
    static constexpr Behaviour::Step triggerSteps[] = {
        Behaviour::Step::TriggerEnter, Behaviour::Step::TriggerStay, Behaviour::Step::TriggerExit};
    static constexpr Behaviour::Step collisionSteps[] = {Behaviour::Step::CollisionEnter,
                                                         Behaviour::Step::CollisionStay,
                                                         Behaviour::Step::CollisionExit};
    return (trigger ? triggerSteps : collisionSteps)[phase];
}

}  // namespace

// The test DeliverSide starts with, made inline: most sides (guides, the train's own colliders)
// have no behaviour that takes the callback, and skip the call.
inline bool ContactTracker::SideMayTake(const Pair& pair, Collider& self, Phase phase) {
    Behaviour::Step step = StepOf(pair.trigger, static_cast<int>(phase));
    SceneObject& own = self.Object();
    if (self.Internal().listeners.MayTake(own, step)) return true;
    BodyState* body = self.Internal().body;
    return body && &body->owner.Object() != &own &&
           body->listeners.MayTake(body->owner.Object(), step);
}

void ContactTracker::Deliver(Pair& pair, Phase phase) {
    if (pair.ended) return;
    if (SideMayTake(pair, *pair.a, phase)) DeliverSide(pair, *pair.a, *pair.b, phase, true);
    // A callback on side a may have detached either collider, so ended is read again before side b
    // is touched.
    if (!pair.ended && SideMayTake(pair, *pair.b, phase))
        DeliverSide(pair, *pair.b, *pair.a, phase, false);
}

void ContactTracker::DeliverSide(Pair& pair, Collider& self, Collider& other, Phase phase,
                                 bool sideA) {
    Behaviour::Step step = StepOf(pair.trigger, static_cast<int>(phase));
    SceneObject& own = self.Object();
    BodyState* body = self.Internal().body;
    // The body's object also hears of contacts on its child colliders. This is null when the
    // collider sits on that very object, which would otherwise be told twice.
    SceneObject* bodyObject =
        body && &body->owner.Object() != &own ? &body->owner.Object() : nullptr;
    BehaviourProbe& ownProbe = self.Internal().listeners;
    if (ownProbe.MayTake(own, step)) DeliverTo(own, ownProbe, pair, self, other, phase, sideA);
    // The test of ended comes before body is used, as the first delivery may have taken the
    // collider off it.
    if (bodyObject && !pair.ended && body->listeners.MayTake(*bodyObject, step))
        DeliverTo(*bodyObject, body->listeners, pair, self, other, phase, sideA);
}

void ContactTracker::FillSideContacts(const Pair& pair, Phase phase, bool sideA) {
    sideContacts.clear();
    if (phase == Phase::Exit) return;
    ReadPoints(pair, sideContacts);
    // ReadPoints gives normals toward a; negating them for b lets each side see normals that point
    // toward itself.
    if (!sideA) {
        for (ContactPoint& cp : sideContacts) cp.normal = -cp.normal;
    }
}

void ContactTracker::DeliverTo(SceneObject& object, BehaviourProbe& probe, Pair& pair,
                               Collider& self, Collider& other, Phase phase, bool sideA) {
    static const char* const triggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* const collisionNames[] = {"OnCollisionEnter", "OnCollisionStay",
                                                 "OnCollisionExit"};
    const char* name = (pair.trigger ? triggerNames : collisionNames)[static_cast<int>(phase)];
    Behaviour::Step step = StepOf(pair.trigger, static_cast<int>(phase));
    Collision collision;
    bool built = false;
    bool someTake = false;
    // By index: a callback may add components to this object.
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size() && !pair.ended; ++i) {
        if (!components[i]->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(components[i].get());
        if (b->Lacks(step)) continue;
        if (!b->IsLive()) {
            // It may become live later, so it must keep the probe from being told to forget.
            someTake = true;
            continue;
        }
        // Most contacts (train against guides) reach no behaviour: build the record only when one
        // listens.
        if (!pair.trigger && !built) {
            // This has to come first, because FillCollision takes its contacts from sideContacts.
            // The record is built once and serves the object's remaining behaviours.
            FillSideContacts(pair, phase, sideA);
            FillCollision(collision, self, other);
            built = true;
        }
        Guarded(*b, name, [&] {
            switch (phase) {
                case Phase::Enter:
                    if (pair.trigger)
                        b->OnTriggerEnter(other);
                    else
                        b->OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    if (pair.trigger)
                        b->OnTriggerStay(other);
                    else
                        b->OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    if (pair.trigger)
                        b->OnTriggerExit(other);
                    else
                        b->OnCollisionExit(collision);
                    break;
            }
        });
        // Read again only while the behaviour is still in the list.
        bool kept = i < components.size() && components[i].get() == b;
        // Lacks is asked again because its answer may change with the call. A behaviour no longer
        // at this index counts as a taker, so the probe is left as it is.
        if (!kept || !b->Lacks(step)) someTake = true;
    }
    // Every behaviour turned out to lack it: the probe answers no from now on.
    if (!someTake) probe.Forget();
}

void ContactTracker::FillCollision(Collision& collision, Collider& self, Collider& other) const {
    BodyState* otherBody = other.Internal().body;
    collision.collider = Ref<Collider>(&other);
    collision.rigidBody = otherBody ? Ref<RigidBody>(&otherBody->owner) : Ref<RigidBody>();
    collision.object = otherBody ? Ref<SceneObject>(&otherBody->owner.Object())
                                 : Ref<SceneObject>(&other.Object());
    collision.transform = Ref<Transform>(&collision.object->GetTransform());
    collision.thisCollider = Ref<Collider>(&self);
    // The other side's velocity as seen from self: self moving at (0, 0, 5) against a static
    // collider gives (0, 0, -5).
    collision.relativeVelocity = FromBt(VelocityOf(other) - VelocityOf(self));
    collision.contacts = sideContacts;
}

}  // namespace platform::physics
