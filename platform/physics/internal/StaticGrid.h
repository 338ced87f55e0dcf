#pragma once
// Static colliders, held in one compound per layer and trigger flag: one static structure whose
// own balanced tree Bullet culls, so Bullet's per-step loops over objects visit a handful of them
// however large the network grows, and a body's contacts cost what it touches. Thousands of
// separate static objects would both slow those loops and degrade the broadphase tree when
// inserted in route order. Meshes and static colliders that move get a host of their own.
#include <LinearMath/btVector3.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace platform::physics {

class Host;

class StaticGrid {
  public:
    StaticGrid();
    ~StaticGrid();

    Host& HostFor(int layer, bool triggers);
    [[nodiscard]] std::unique_ptr<Host> MakeHost(int layer, bool triggers) const;
    // After a child was added: into the world, and its tree and bounds are brought up to date
    // before the next step or ray cast.
    void Added(Host& host);
    // After a child was removed: wakes the bodies that rested on it, leaves the world when empty.
    // A child that goes with its hierarchy (a scene torn down) wakes them with the rest of it,
    // once, at the next UpdateBounds: one look-up for the whole hierarchy, not one per child.
    void Removed(Host& host, const btVector3& min, const btVector3& max, bool withHierarchy);
    // Before each step or ray cast.
    void UpdateBounds();
    // Every host in the world leaves it (the world is going).
    void Clear();

  private:
    using Key = std::pair<int, bool>;
    std::map<Key, std::unique_ptr<Host>> hosts;
    std::vector<Host*> stale;
    bool wakePending = false;
    btVector3 wakeMin, wakeMax;  // the bounds of every child removed with its hierarchy
};

}  // namespace platform::physics
