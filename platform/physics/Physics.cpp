/*
 * Answers ray queries against the physics world and switches collisions between pairs of layers.
 * Raycast checks its input, syncs transforms and runs a Bullet ray test through NearestHit, which
 * filters whole physics objects first and single colliders second. Layer switches go into the
 * shared LayerTable, and a world that already exists then refilters its pairs.
 */
#include "platform/physics/Physics.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/ColliderLink.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Describe.h"
#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/LayerTable.h"
#include "platform/physics/internal/World.h"

namespace platform {
namespace {

using physics::Host;

// Unlimited rays still need an end point; this is far beyond any level.
constexpr float LongestRay = 1e6f;

// layer must be 0..31 for the shift to be defined. Mask 17 admits layers 0 and 4.
bool InMask(int layer, int mask) {
    return (static_cast<unsigned>(mask) >> layer) & 1u;
}

// The nearest hit whose collider passes the mask and the trigger rule. Bullet's stock filter
// tests the ray's group against the target's mask as well; only the target's layer counts here.
class NearestHit : public btCollisionWorld::RayResultCallback {
  public:
    NearestHit(int mask, QueryTriggers triggers) : mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Host* h = Host::Of(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (h->HoldsTriggers() && triggers == QueryTriggers::Ignore) return false;
        // Only a static host can be rejected by its layer here; for other kinds the layer of the
        // collider actually hit decides, in addSingleResult.
        return h->GetKind() != Host::Kind::Static || InMask(h->Layer(), mask);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                             bool normalInWorldSpace) override {
        const Host* h = Host::Of(r.m_collisionObject);
        // For a compound shape Bullet reports the child index in m_triangleIndex; -1 stands for no
        // shape info.
        Collider* c = h->ChildAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1);
        // Returning the unchanged fraction keeps the ray's range, so a filtered collider does not
        // hide one behind it.
        if (!c || !InMask(c->Object().Layer(), mask)) return m_closestHitFraction;
        // Shortening the range makes Bullet skip anything farther, so the last hit accepted is the
        // nearest.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        collider = c;
        normal = normalInWorldSpace
                     ? r.m_hitNormalLocal
                     : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    // Stays null until a hit passes both filters; Raycast reads null as a miss.
    Collider* collider = nullptr;
    btVector3 normal{0, 0, 0};

  private:
    int mask;
    QueryTriggers triggers;
};

bool ValidLayer(int layer, const char* call) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error(std::string("PHYSICS: ") + call + ": layer must be 0..31, got " +
               std::to_string(layer));
    return false;
}

}  // namespace

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggers triggers) {
    float length = direction.Magnitude();
    // NaN needs its own test because it would slip past the maxDistance <= 0 check below; infinity
    // is allowed and cut to LongestRay.
    if (!physics::IsFinite(origin) || !physics::IsFinite(direction) || length < 1e-6f ||
        std::isnan(maxDistance)) {
        Log::Error(
            "PHYSICS: Raycast needs a finite origin, a non-zero direction and a length, got "
            "origin " +
            physics::Describe::Vec(origin) + " direction " + physics::Describe::Vec(direction) +
            " length " + physics::Describe::Num(maxDistance) + "; it hits nothing");
        return false;
    }
    if (maxDistance <= 0) return false;
    physics::World& world = physics::World::Get();
    // Must come before the ray test, so that transform writes since the last sync count.
    world.SyncTransforms();
    float reach = std::min(maxDistance, LongestRay);
    btVector3 from = physics::ToBt(origin);
    // The direction is normalized first, so its length does not affect the range: direction (0, 0,
    // 2) with reach 10 ends 10 units away, and a hit fraction of 0.25 means a distance of 2.5.
    btVector3 to = physics::ToBt(origin + direction / length * reach);
    NearestHit result(layerMask, triggers);
    world.Dynamics().rayTest(from, to, result);
    // On a miss, hit keeps whatever the caller had in it.
    if (!result.collider) return false;
    Collider& c = *result.collider;
    physics::BodyState* body = c.Internal().body;
    hit.collider = Ref<Collider>(&c);
    hit.point = physics::FromBt(from.lerp(to, result.m_closestHitFraction));
    hit.normal = physics::FromBt(result.normal.safeNormalize());
    hit.distance = reach * result.m_closestHitFraction;
    hit.rigidBody = body ? Ref<RigidBody>(&body->owner) : Ref<RigidBody>();
    // A collider that is part of a body reports the body's transform, not its own; hit.collider
    // still names the part touched.
    hit.transform = Ref<Transform>(body ? &body->owner.GetTransform() : &c.GetTransform());
    return true;
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision"))
        return;
    physics::LayerTable& table = physics::LayerTable::Get();
    // The table stores whether layers collide, the opposite of ignore; an unchanged setting skips
    // the refilter.
    if (table.Collides(layerA, layerB) == !ignore) return;
    table.SetCollides(layerA, layerB, !ignore);
    if (physics::World* w = physics::World::IfExists()) w->RefilterPairs();
}

// A bad layer index is logged and gives false, the same answer as for two layers that collide.
bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    if (!ValidLayer(layerA, "GetIgnoreLayerCollision") ||
        !ValidLayer(layerB, "GetIgnoreLayerCollision"))
        return false;
    return !physics::LayerTable::Get().Collides(layerA, layerB);
}

}  // namespace platform
