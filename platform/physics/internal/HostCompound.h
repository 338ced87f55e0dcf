#pragma once
// The compound shape of a host. Bullet keeps a bounding-volume tree of a compound's children and
// inserts each child as it comes; children that come in route order, as a track's guides do, make
// that tree a chain that every step walks from its root. A compound of static colliders therefore
// takes a batch of children without the tree and builds the tree when the world next needs it,
// balanced; a body's compound keeps Bullet's own way.
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace platform::physics {

class HostCompound : public btCompoundShape {
  public:
    explicit HostCompound(bool batched);
    ~HostCompound() override;
    HostCompound(const HostCompound&) = delete;
    HostCompound& operator=(const HostCompound&) = delete;

    void AddChild(const btTransform& local, btCollisionShape& shape);
    // Before the world steps or casts a ray: builds the tree when a batch is waiting.
    void Prepare();

  private:
    void DropTree();
    void BuildTree();

    bool batched;
    int addedSinceBuild = 0;
};

}  // namespace platform::physics
