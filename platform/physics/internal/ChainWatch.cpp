/*
 * Registers itself with every transform of a chain, keeps that chain as Refs, and turns the first
 * write to any of them into one entry in the World's queue, which Follow consumes.
 */
#include "platform/physics/internal/ChainWatch.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/internal/World.h"

namespace platform::physics {

ChainWatch::~ChainWatch() {
    Unwatch();
}

void ChainWatch::Watch(Transform& from, const Transform* stop) {
    Unwatch();
    for (Transform* t = &from; t && t != stop; t = t->Parent()) {
        t->AddWatcher(*this);
        chain.emplace_back(t);
    }
    watching = true;
}

void ChainWatch::Unwatch() {
    for (const Ref<Transform>& r : chain) {
        // A transform that is being destroyed takes its list with it; skipping it keeps the
        // teardown of a large static hierarchy linear.
        Transform* t = r.TryGet();
        if (t && !t->Object().IsDestroyed()) t->RemoveWatcher(*this);
    }
    chain.clear();
    watching = false;
    if (queued) {
        queued = false;
        if (World* w = World::IfExists()) w->Unqueue(*this);
    }
}

bool ChainWatch::Matches(const Transform& from, const Transform* stop) const {
    size_t i = 0;
    for (const Transform* t = &from; t && t != stop; t = t->Parent(), ++i) {
        if (i >= chain.size() || chain[i].TryGet() != t) return false;
    }
    // A chain that has become shorter matches at each step, so the length decides: three
    // transforms watched against two walked leaves i at 2, not 3.
    return i == chain.size();
}

void ChainWatch::Rewatch(Transform& from, const Transform* stop) {
    if (!watching || !Matches(from, stop)) Watch(from, stop);
}

void ChainWatch::OnTransformChanged() {
    if (!watching || queued) return;
    if (World* w = World::IfExists()) {
        queued = true;
        w->QueueMoved(*this);
    }
}

void ChainWatch::Follow() {
    // Cleared before the call, so a write during FollowPose can queue again and an Unwatch from
    // inside it does not call Unqueue.
    queued = false;
    follower.FollowPose();
}

}  // namespace platform::physics
