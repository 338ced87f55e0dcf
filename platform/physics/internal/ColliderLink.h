#pragma once
// The Bullet side of a Collider: the host it is a child of, its shape, and its pose there.
#include <LinearMath/btTransform.h>

#include <memory>

#include "platform/physics/internal/BehaviourProbe.h"
#include "platform/physics/internal/ChainWatch.h"
#include "platform/physics/internal/Host.h"
#include "platform/physics/internal/ShapeFactory.h"

namespace platform {
class Collider;
}

namespace platform::physics {

class BodyState;

class ColliderLink final : public PoseFollower {
  public:
    explicit ColliderLink(Collider& owner) : owner(owner) {}
    ~ColliderLink();

    // Into the world as part of the nearest body above it, or as a static collider. A bad
    // geometry is logged and leaves it out.
    void Attach();
    // Out of the world; its contacts end without an exit.
    void Detach();
    // After a change of shape or trigger flag: out, and back in when live.
    void Reattach();
    // Reads the pose again after a write to the transform, a parent or the centre.
    void FollowPose() override;

    [[nodiscard]] bool IsAttached() const { return host != nullptr; }
    // World bounds, for waking bodies around a change.
    void Bounds(btVector3& min, btVector3& max) const;

    Collider& owner;
    Host* host = nullptr;
    int index = -1;
    BodyState* body = nullptr;  // while part of a body
    // Relative to the body object's frame while part of a body, else the world pose.
    btTransform pose;
    btVector3 scale;
    BehaviourProbe listeners;  // of the collider's object

  private:
    void AttachToBody(BodyState& b);
    void AttachStatic();
    void MoveStatic(const btTransform& newPose);
    [[nodiscard]] btTransform WorldPose() const;

    BuiltShape shape;
    std::unique_ptr<Host> ownHost;  // a lone static collider (a mesh, or one that moved)
    ChainWatch watch{*this};
};

}  // namespace platform::physics
