/*
 * Puts a collider into Bullet's world and keeps it in step with its transform. Attach picks the
 * nearest RigidBody above it or the static grid, builds the shape at the current scale and starts
 * the watch. A later write comes back through FollowPose, which moves the child or, if the body or
 * scale changed, attaches it anew. A null host means the link is out of the world, and Detach
 * needs the old host and index until the child is removed.
 */
#include "platform/physics/internal/ColliderLink.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/BodyState.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Describe.h"
#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/StaticGrid.h"
#include "platform/physics/internal/World.h"

namespace platform::physics {
namespace {

// The sign is dropped, so a scale going from 2 to -2 does not count as a change in FollowPose.
btVector3 AbsScale(const Transform& t) {
    Vector3 s = t.LossyScale();
    return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}

BodyState* NearestBody(const Collider& c) {
    Ref<RigidBody> rb = c.GetComponentInParent<RigidBody>();
    return rb ? &rb->Internal() : nullptr;
}

bool SamePose(const btTransform& a, const btTransform& b) {
    // The limit is on the squared distance, so positions closer than 0.00001 units match. The dot
    // product is taken absolute because q and -q are the same rotation.
    return a.getOrigin().distance2(b.getOrigin()) < 1e-10f &&
           std::fabs(a.getRotation().dot(b.getRotation())) > 1 - 1e-7f;
}

}  // namespace

ColliderLink::~ColliderLink() {
    if (host) Detach();
}

btTransform ColliderLink::WorldPose() const {
    const Transform& t = owner.GetTransform();
    return ToBt(t.TransformPoint(owner.Shape().center), t.Rotation());
}

void ColliderLink::Attach() {
    if (host) return;
    const Transform& t = owner.GetTransform();
    std::string problem = ShapeProblem(owner.Shape(), t.LossyScale());
    if (!problem.empty()) {
        Log::Error("PHYSICS: " + owner.ClassName() + " " + Describe::Where(owner) + ": " + problem +
                   "; it takes part in nothing until that is fixed");
        return;
    }
    BodyState* b = NearestBody(owner);
    if (b && owner.Shape().kind == ColliderShape::Kind::Mesh) {
        Log::Error("PHYSICS: MeshCollider " + Describe::Where(owner) +
                   " is under the RigidBody on '" + b->owner.Name() +
                   "': meshes must be static; it takes part in nothing");
        return;
    }
    World::Get();
    // Kept for FollowPose to compare with: the shape is built for this scale, so another scale
    // needs another shape.
    scale = AbsScale(t);
    shape = MakeShape(owner.Shape(), FromBt(scale));
    if (b) {
        AttachToBody(*b);
    } else {
        AttachStatic();
    }
}

void ColliderLink::AttachToBody(BodyState& b) {
    body = &b;
    pose = b.LocalPose(WorldPose());
    host = &b.HostFor(owner.IsTrigger());
    index = host->Add(owner, *shape.shape, b.FromObjectFrame(pose));
    b.ColliderAdded(*host);
    // The watch stops below the body, whose own movement leaves the collider's pose relative to it
    // unchanged.
    watch.Watch(owner.GetTransform(), &b.owner.GetTransform());
}

void ColliderLink::AttachStatic() {
    pose = WorldPose();
    StaticGrid& grid = World::Get().Statics();
    if (owner.Shape().kind == ColliderShape::Kind::Mesh) {
        ownHost = grid.MakeHost(owner.Object().Layer(), owner.IsTrigger());
        ownHost->Object().setWorldTransform(pose);
        host = ownHost.get();
        // The host carries the world pose and the child sits at identity, so a later move only has
        // to set the host's transform.
        index = host->Add(owner, *shape.shape, btTransform::getIdentity());
    } else {
        host = &grid.HostFor(owner.Object().Layer(), owner.IsTrigger());
        index = host->Add(owner, *shape.shape, pose);
    }
    grid.Added(*host);
    watch.Watch(owner.GetTransform(), nullptr);
}

void ColliderLink::Bounds(btVector3& min, btVector3& max) const {
    host->ChildBounds(index, min, max);
}

void ColliderLink::Detach() {
    if (!host) return;
    watch.Unwatch();
    World& w = World::Get();
    w.Contacts().Forget(owner);
    btVector3 min, max;
    // Bounds looks the child up by host and index, so it must run before Remove.
    Bounds(min, max);
    host->Remove(index);
    if (body) {
        body->ColliderRemoved(*host);
    } else {
        w.Statics().Removed(*host, min, max, owner.Object().IsDestroyed());
    }
    host = nullptr;
    index = -1;
    body = nullptr;
    ownHost.reset();
    shape = {};
}

void ColliderLink::Reattach() {
    Detach();
    if (owner.IsLive()) Attach();
}

void ColliderLink::FollowPose() {
    if (!host) return;
    Transform& t = owner.GetTransform();
    if (NearestBody(owner) != body || AbsScale(t) != scale) {
        Reattach();
        return;
    }
    if (body) {
        pose = body->LocalPose(WorldPose());
        host->SetChildTransform(index, body->FromObjectFrame(pose));
        body->ChildMoved(*host);
        watch.Rewatch(t, &body->owner.GetTransform());
        return;
    }
    btTransform now = WorldPose();
    // A write that leaves the world pose as it was moves no host and wakes no bodies.
    if (!SamePose(now, pose)) MoveStatic(now);
    watch.Rewatch(t, nullptr);
}

// A static collider that moves leaves its layer's structure for a host of its own: moving a child
// there would make every body touching the structure start its contacts over.
void ColliderLink::MoveStatic(const btTransform& newPose) {
    World& w = World::Get();
    StaticGrid& grid = w.Statics();
    btVector3 oldMin, oldMax;
    Bounds(oldMin, oldMax);
    pose = newPose;
    if (!ownHost) {
        host->Remove(index);
        grid.Removed(*host, oldMin, oldMax, false);
        ownHost = grid.MakeHost(owner.Object().Layer(), owner.IsTrigger());
        host = ownHost.get();
        index = host->Add(owner, *shape.shape, btTransform::getIdentity());
        ownHost->Object().setWorldTransform(pose);
        grid.Added(*host);
    } else {
        ownHost->Object().setWorldTransform(pose);
        w.Dynamics().updateSingleAabb(&ownHost->Object());
    }
    // Both places are woken: bodies that touched the collider where it was, and bodies it has now
    // moved into. The old bounds were read before anything changed.
    w.WakeBodiesIn(oldMin, oldMax);
    btVector3 min, max;
    Bounds(min, max);
    w.WakeBodiesIn(min, max);
}

}  // namespace platform::physics
