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

bool KeyLess(std::uint64_t a1, std::uint64_t b1, std::uint64_t a2, std::uint64_t b2) {
    return a1 != a2 ? a1 < a2 : b1 < b2;
}

btVector3 VelocityOf(const Collider& c) {
    BodyState* b = c.Internal().body;
    return b ? b->velocityBeforeStep : btVector3(0, 0, 0);
}

}  // namespace

void ContactTracker::Update(btDispatcher& dispatcher) {
    Scan(dispatcher);
    Diff();
    Dispatch();
    previous.swap(current);
    std::erase_if(previous, [](const Pair& p) { return p.ended; });
    current.clear();
    exits.clear();
}

void ContactTracker::Forget(const Collider& c) {
    for (auto* list : {&previous, &current, &exits}) {
        for (Pair& p : *list) {
            if (p.a == &c || p.b == &c) p.ended = true;
        }
    }
}

void ContactTracker::Scan(btDispatcher& dispatcher) {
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
        // A manifold's points mostly name the same two children: they are looked up once.
        int index0 = -2, index1 = -2;
        Collider* c0 = nullptr;
        Collider* c1 = nullptr;
        for (int i = 0; i < n; ++i) {
            const btManifoldPoint& pt = manifold->getContactPoint(i);
            if (trigger && pt.getDistance() >= 0) continue;
            if (pt.m_index0 != index0) c0 = h0->ChildAt(index0 = pt.m_index0);
            if (pt.m_index1 != index1) c1 = h1->ChildAt(index1 = pt.m_index1);
            if (!c0 || !c1) continue;
            // The normal on B points toward A.
            bool flip = c1->CreationId() < c0->CreationId();
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            Point p{flip ? c1->CreationId() : c0->CreationId(),
                    flip ? c0->CreationId() : c1->CreationId(),
                    static_cast<std::uint32_t>(points.size()),
                    flip ? c1 : c0,
                    flip ? c0 : c1,
                    trigger,
                    ContactPoint{FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f),
                                 flip ? -normal : normal, pt.getDistance()}};
            points.push_back(p);
        }
    }
    std::sort(points.begin(), points.end(), [](const Point& x, const Point& y) {
        return x.idA != y.idA ? x.idA < y.idA : x.idB != y.idB ? x.idB < y.idB : x.seq < y.seq;
    });
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        const Point& p = points[i];
        if (!current.empty() && current.back().idA == p.idA && current.back().idB == p.idB) {
            ++current.back().count;
            continue;
        }
        current.push_back(Pair{p.idA, p.idB, p.a, p.b, p.trigger, false, false, i, 1});
    }
}

// Both lists are sorted by key: one merge gives the exits and marks the new pairs.
void ContactTracker::Diff() {
    size_t i = 0;
    for (Pair& c : current) {
        while (i < previous.size() && KeyLess(previous[i].idA, previous[i].idB, c.idA, c.idB)) {
            if (!previous[i].ended) exits.push_back(previous[i]);
            ++i;
        }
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

void ContactTracker::Deliver(Pair& pair, Phase phase) {
    if (pair.ended) return;
    DeliverSide(pair, *pair.a, *pair.b, phase, true);
    if (!pair.ended) DeliverSide(pair, *pair.b, *pair.a, phase, false);
}

void ContactTracker::DeliverSide(Pair& pair, Collider& self, Collider& other, Phase phase,
                                 bool sideA) {
    SceneObject& own = self.Object();
    BodyState* body = self.Internal().body;
    SceneObject* bodyObject =
        body && &body->owner.Object() != &own ? &body->owner.Object() : nullptr;
    bool ownListens = self.Internal().listeners.HasBehaviours(own);
    bool bodyListens = bodyObject && body->listeners.HasBehaviours(*bodyObject);
    if (!ownListens && !bodyListens) return;
    if (ownListens) DeliverTo(own, pair, self, other, phase, sideA);
    if (bodyListens && !pair.ended) DeliverTo(*bodyObject, pair, self, other, phase, sideA);
}

void ContactTracker::FillSideContacts(const Pair& pair, Phase phase, bool sideA) {
    sideContacts.clear();
    for (std::uint32_t i = 0; phase != Phase::Exit && i < pair.count; ++i) {
        ContactPoint cp = points[pair.first + i].contact;
        if (!sideA) cp.normal = -cp.normal;
        sideContacts.push_back(cp);
    }
}

void ContactTracker::DeliverTo(SceneObject& object, Pair& pair, Collider& self, Collider& other,
                               Phase phase, bool sideA) {
    static const char* const triggerNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static const char* const collisionNames[] = {"OnCollisionEnter", "OnCollisionStay",
                                                 "OnCollisionExit"};
    const char* name = (pair.trigger ? triggerNames : collisionNames)[static_cast<int>(phase)];
    static constexpr Behaviour::Step triggerSteps[] = {
        Behaviour::Step::TriggerEnter, Behaviour::Step::TriggerStay, Behaviour::Step::TriggerExit};
    static constexpr Behaviour::Step collisionSteps[] = {Behaviour::Step::CollisionEnter,
                                                         Behaviour::Step::CollisionStay,
                                                         Behaviour::Step::CollisionExit};
    Behaviour::Step step = (pair.trigger ? triggerSteps : collisionSteps)[static_cast<int>(phase)];
    Collision collision;
    bool built = false;
    // By index: a callback may add components to this object.
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size() && !pair.ended; ++i) {
        if (!components[i]->IsBehaviour()) continue;
        auto* b = static_cast<Behaviour*>(components[i].get());
        if (!b->IsLive() || b->Lacks(step)) continue;
        // Most contacts (train against guides) reach no behaviour: build the record only when one
        // listens.
        if (!pair.trigger && !built) {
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
    }
}

void ContactTracker::FillCollision(Collision& collision, Collider& self, Collider& other) const {
    BodyState* otherBody = other.Internal().body;
    collision.collider = Ref<Collider>(&other);
    collision.rigidBody = otherBody ? Ref<RigidBody>(&otherBody->owner) : Ref<RigidBody>();
    collision.object = otherBody ? Ref<SceneObject>(&otherBody->owner.Object())
                                 : Ref<SceneObject>(&other.Object());
    collision.transform = Ref<Transform>(&collision.object->GetTransform());
    collision.thisCollider = Ref<Collider>(&self);
    collision.relativeVelocity = FromBt(VelocityOf(other) - VelocityOf(self));
    collision.contacts = sideContacts;
}

}  // namespace platform::physics
