#pragma once
// Base of everything attached to a scene object: transforms, behaviours, bodies, renderers.
// A component is "live" while it is enabled and its object is active in the hierarchy.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class SceneObject;
class Transform;

class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *owner; }  // the object this is attached to
    Transform& GetTransform() const;
    const std::string& Name() const;  // the object's name
    const LifeToken& Token() const { return life; }

    [[nodiscard]] bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    // Enabled, object active in the hierarchy, and not destroyed.
    [[nodiscard]] bool IsLive() const { return live; }
    [[nodiscard]] bool IsDestroyed() const { return destroyRequested; }
    // Demangled class name, for messages ("Engine", "platform::RigidBody").
    [[nodiscard]] std::string ClassName() const;
    // Creation order across the process; orders callbacks.
    [[nodiscard]] std::uint64_t CreationId() const { return creationId; }
    // Whether this is a Behaviour; cheaper than a dynamic_cast on the per-step paths.
    [[nodiscard]] bool IsBehaviour() const { return isBehaviour; }

    // Look-ups on the owning object (see SceneObject for the rules).
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

  protected:
    // Engine hooks for subclasses (platform components map them to their own work, Behaviour to
    // the game's callbacks). Created: the first time the object is active; Live/Dead: the live
    // state changed; Removed: the component is being destroyed (after Dead).
    virtual void OnCreated() {}
    virtual void OnLive() {}
    virtual void OnDead() {}
    virtual void OnRemoved() {}
    // Transforms cannot be switched off.
    virtual bool CanDisable() const { return true; }

    bool isBehaviour = false;  // set by Behaviour's constructor

  private:
    friend class SceneObject;
    friend struct Core;
    friend class Runtime;
    void RefreshLive();
    void Create();

    SceneObject* owner = nullptr;
    LifeToken life;
    std::uint64_t creationId = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool destroyRequested = false;
};

}  // namespace platform
