#pragma once
// Static colliders, held in one compound per 400 × 400 cell of the ground plane (and per layer
// and trigger flag). Thousands of separate static objects inserted in route order degrade the
// broadphase tree, and Bullet's per-step loops visit every object, so the cells are large: the
// object count follows the area the network spans, and a cell's own tree finds the children a
// body touches. Meshes and static colliders that move get a host of their own.
#include <LinearMath/btVector3.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace platform::physics {

class Host;

class StaticGrid {
  public:
    static constexpr float CellSize = 400;

    StaticGrid();
    ~StaticGrid();

    Host& CellFor(const btVector3& point, int layer, bool triggers);
    [[nodiscard]] std::unique_ptr<Host> MakeHost(int layer, bool triggers) const;
    // After a child was added: into the world, or its bounds are brought up to date before the
    // next step or ray cast.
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
    using Key = std::tuple<int, int, int, bool>;
    std::map<Key, std::unique_ptr<Host>> cells;
    std::vector<Host*> stale;
    bool wakePending = false;
    btVector3 wakeMin, wakeMax;  // the bounds of every child removed with its hierarchy
};

}  // namespace platform::physics
