/*
 * Hands out one shared static host per layer and trigger flag and gathers the work that changes
 * cause. Added lists a host as stale, Removed may leave a region to wake, and UpdateBounds settles
 * both in one go.
 */
#include "platform/physics/internal/StaticGrid.h"

#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/World.h"

namespace platform::physics {

StaticGrid::StaticGrid() = default;
StaticGrid::~StaticGrid() = default;

Host& StaticGrid::HostFor(int layer, bool triggers) {
    // The first look-up of a key inserts a null pointer, which the next line fills.
    std::unique_ptr<Host>& host = hosts[Key{layer, triggers}];
    if (!host) host = MakeHost(layer, triggers);
    return *host;
}

std::unique_ptr<Host> StaticGrid::MakeHost(int layer, bool triggers) const {
    auto obj = std::make_unique<btCollisionObject>();
    // Static objects sleep: the step then skips their bounds, which change only when told.
    obj->forceActivationState(ISLAND_SLEEPING);
    return std::make_unique<Host>(Host::Kind::Static, std::move(obj), nullptr, layer, triggers);
}

void StaticGrid::Added(Host& host) {
    if (!host.inWorld) World::Get().AddHost(host);
    // The flag keeps a host in the list once, however many children a batch adds.
    if (!host.boundsStale) {
        host.boundsStale = true;
        stale.push_back(&host);
    }
}

void StaticGrid::Removed(Host& host, const btVector3& min, const btVector3& max,
                         bool withHierarchy) {
    World& w = World::Get();
    if (!withHierarchy) {
        w.WakeBodiesIn(min, max);
    } else if (!wakePending) {
        wakePending = true;
        wakeMin = min;
        wakeMax = max;
    } else {
        // Grows one box around all removals, gaps included: x from 0 to 1 and from 5 to 6 wakes
        // everything from 0 to 6.
        wakeMin.setMin(min);
        wakeMax.setMax(max);
    }
    if (host.ChildCount() == 0 && host.inWorld) {
        w.RemoveHost(host);
        // An empty host may be freed by its owner, so the list must not keep its pointer.
        if (host.boundsStale) {
            host.boundsStale = false;
            std::erase(stale, &host);
        }
    }
}

void StaticGrid::UpdateBounds() {
    // Stands ahead of the early return, since a removal can leave a wake pending with no host
    // stale.
    if (wakePending) {
        wakePending = false;
        World::Get().WakeBodiesIn(wakeMin, wakeMax);
    }
    if (stale.empty()) return;
    btDiscreteDynamicsWorld& d = World::Get().Dynamics();
    for (Host* h : stale) {
        h->boundsStale = false;
        h->Compound().Prepare();
        if (h->inWorld) d.updateSingleAabb(&h->Object());
    }
    stale.clear();
}

void StaticGrid::Clear() {
    World& w = World::Get();
    for (auto& [key, host] : hosts) {
        if (host->inWorld) w.RemoveHost(*host);
    }
    stale.clear();
    wakePending = false;
}

}  // namespace platform::physics
