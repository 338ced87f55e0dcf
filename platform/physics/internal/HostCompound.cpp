#include "platform/physics/internal/HostCompound.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <new>

namespace platform::physics {
namespace {

// Past this many children added to a built tree, and a quarter of its size, the rest of the
// batch waits for a rebuild instead of going into the tree one by one.
constexpr int BatchAfter = 32;

// The i-th of n in an order spread over the whole range (bit-reversed), so the tree is built
// from leaves far apart first.
int Reversed(unsigned i, unsigned bits) {
    unsigned r = 0;
    for (unsigned b = 0; b < bits; ++b) r |= ((i >> b) & 1u) << (bits - 1 - b);
    return static_cast<int>(r);
}

}  // namespace

HostCompound::HostCompound(bool batched) : btCompoundShape(!batched), batched(batched) {}

HostCompound::~HostCompound() = default;

void HostCompound::AddChild(const btTransform& local, btCollisionShape& shape) {
    if (batched && m_dynamicAabbTree && ++addedSinceBuild > BatchAfter &&
        addedSinceBuild * 4 > getNumChildShapes()) {
        DropTree();
    }
    addChildShape(local, &shape);
}

void HostCompound::Prepare() {
    if (batched && !m_dynamicAabbTree && getNumChildShapes() > 0) BuildTree();
}

void HostCompound::DropTree() {
    m_dynamicAabbTree->~btDbvt();
    btAlignedFree(m_dynamicAabbTree);
    m_dynamicAabbTree = nullptr;
    for (int i = 0; i < m_children.size(); ++i) m_children[i].m_node = nullptr;
}

void HostCompound::BuildTree() {
    void* memory = btAlignedAlloc(sizeof(btDbvt), 16);
    m_dynamicAabbTree = new (memory) btDbvt();
    auto n = static_cast<unsigned>(m_children.size());
    unsigned bits = 0;
    while ((1u << bits) < n) ++bits;
    for (unsigned i = 0; i < (1u << bits); ++i) {
        int index = Reversed(i, bits);
        if (index >= static_cast<int>(n)) continue;
        btCompoundShapeChild& child = m_children[index];
        btVector3 min, max;
        child.m_childShape->getAabb(child.m_transform, min, max);
        btDbvtVolume bounds = btDbvtVolume::FromMM(min, max);
        child.m_node =
            m_dynamicAabbTree->insert(bounds, reinterpret_cast<void*>(static_cast<size_t>(index)));
    }
    m_dynamicAabbTree->optimizeTopDown(8);
    addedSinceBuild = 0;
}

}  // namespace platform::physics
