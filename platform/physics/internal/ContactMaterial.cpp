#include "platform/physics/internal/ContactMaterial.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/Collider.h"
#include "platform/physics/internal/Host.h"

namespace platform::physics {
namespace {

const Collider* ColliderOf(const btCollisionObjectWrapper* wrap, int index) {
    return Host::Of(wrap->getCollisionObject())->ChildAt(index);
}

// `guide` is the wrapper of the guide box, whose world transform is the child's own even inside a
// compound; `other` is the contact position on the other side.
btVector3 GuideNormal(const btCollisionObjectWrapper* guide, const btVector3& other) {
    const btTransform& t = guide->getWorldTransform();
    btVector3 side = t.getBasis().getColumn(0);
    return (other - t.getOrigin()).dot(side) >= 0 ? side : -side;
}

bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                    const btCollisionObjectWrapper* w1, int, int index1) {
    const Collider* c0 = ColliderOf(w0, index0);
    const Collider* c1 = ColliderOf(w1, index1);
    if (!c0 || !c1) return false;
    cp.m_combinedFriction = c0->Friction() * c1->Friction();
    cp.m_combinedRestitution = c0->Bounciness() * c1->Bounciness();
    // The normal on B points toward A.
    if (c1->IsGuide()) {
        cp.m_normalWorldOnB = GuideNormal(w1, cp.m_positionWorldOnA);
    } else if (c0->IsGuide()) {
        cp.m_normalWorldOnB = -GuideNormal(w0, cp.m_positionWorldOnB);
    } else {
        return true;
    }
    cp.m_distance1 = (cp.m_positionWorldOnA - cp.m_positionWorldOnB).dot(cp.m_normalWorldOnB);
    btPlaneSpace1(cp.m_normalWorldOnB, cp.m_lateralFrictionDir1, cp.m_lateralFrictionDir2);
    return true;
}

}  // namespace

void InstallContactMaterial() {
    gContactAddedCallback = &OnContactAdded;
}

void RemoveContactMaterial() {
    gContactAddedCallback = nullptr;
}

}  // namespace platform::physics
