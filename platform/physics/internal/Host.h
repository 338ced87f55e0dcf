#pragma once
// One Bullet collision object whose shape is a compound of collider shapes. A body's solid
// colliders, the triggers riding on a body, the static colliders of one layer and a lone static
// collider are each one host. Contact points and ray hits name a compound child by index, which
// is how they are traced back to colliders; a host with one child answers with it for any index,
// so a lone mesh (whose contacts carry triangle indices) still resolves.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/internal/HostCompound.h"

namespace platform {
class Collider;
}

namespace platform::physics {

class BodyState;

class Host {
  public:
    enum class Kind {
        Body,          // the btRigidBody of a body
        BodyTriggers,  // a body's trigger colliders, following the body
        Static,        // static colliders
    };

    // Static hosts keep `layer`; body hosts read their body's layer when asked.
    Host(Kind kind, std::unique_ptr<btCollisionObject> object, BodyState* body, int layer,
         bool triggers);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    [[nodiscard]] static Host* Of(const btCollisionObject* object) {
        return static_cast<Host*>(object->getUserPointer());
    }

    [[nodiscard]] Kind GetKind() const { return kind; }
    [[nodiscard]] bool HoldsTriggers() const { return triggers; }
    [[nodiscard]] bool IsMoving() const { return kind != Kind::Static; }
    [[nodiscard]] inline bool IsDynamic()
        const;  // inline in BodyState.h: the scan asks per manifold
    // Inline: the pair filter asks for every overlap of a moving object each step.
    [[nodiscard]] int Layer() const { return layerOwner ? layerOwner->Object().Layer() : layer; }
    [[nodiscard]] BodyState* Body() const { return body; }
    [[nodiscard]] btCollisionObject& Object() const { return *object; }
    [[nodiscard]] HostCompound& Compound() { return compound; }

    // Children. Add returns the child's index; Remove moves the last child into the gap and
    // tells that collider its new index.
    int Add(Collider& collider, btCollisionShape& shape, const btTransform& local);
    void Remove(int index);
    void SetChildTransform(int index, const btTransform& local);
    [[nodiscard]] int ChildCount() const { return static_cast<int>(children.size()); }
    [[nodiscard]] Collider& Child(int index) const { return *children[static_cast<size_t>(index)]; }
    // Inline: asked for both sides of every new contact point and of every manifold scanned.
    [[nodiscard]] Collider* ChildAt(int index) const {
        if (children.size() == 1) return children[0];
        if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
        return children[static_cast<size_t>(index)];
    }
    // No mesh among the children: Bullet then keeps one manifold per pair of children, and all of
    // a manifold's points name the same two.
    [[nodiscard]] bool AllConvex() const { return nonConvex == 0; }
    // World bounds of one child.
    void ChildBounds(int index, btVector3& min, btVector3& max) const;
    // Gives the object the compound, or a shared empty shape while there are no children (an
    // empty compound has inverted bounds). Only while out of the world.
    void UseShape();

    bool inWorld = false;
    bool boundsStale = false;

  private:
    Kind kind;
    bool triggers;
    int layer;
    BodyState* body;
    const Component* layerOwner;  // a body host follows the layer of its body's object
    HostCompound compound;
    std::unique_ptr<btCollisionObject> object;
    std::vector<Collider*> children;
    int nonConvex = 0;
};

}  // namespace platform::physics
