#pragma once
// A named object in the scene: a transform, a place in the hierarchy and a list of components.
// Objects are owned by the runtime; hold them only through Ref<SceneObject>.
//
// Activation: an object is active in the hierarchy when it and all its parents are active.
// The first time it is, its components are created (Behaviour::Awake); then each enabled one
// goes live (OnEnable). Deactivation takes them out of live (OnDisable). Destroy is deferred to
// the end of the frame.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/MethodArg.h"
#include "platform/core/Transform.h"

namespace platform {

class SceneObject {
  public:
    // Makes an object in the current scene, active, at the parent's origin (or the world's).
    static Ref<SceneObject> Create(const std::string& name, Transform* parent = nullptr);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Identity.
    [[nodiscard]] const std::string& Name() const { return name; }
    void SetName(const std::string& n) { name = n; }
    [[nodiscard]] const std::string& Tag() const { return tag; }
    void SetTag(const std::string& t) { tag = t; }
    [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }
    [[nodiscard]] int Layer() const { return layer; }
    void SetLayer(int l);  // 0..31; other values log an error and are ignored

    // Activation.
    [[nodiscard]] bool ActiveSelf() const { return activeSelf; }
    [[nodiscard]] bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() { return *transform; }
    const Transform& GetTransform() const { return *transform; }
    [[nodiscard]] SceneObject* ParentObject() const { return parent; }
    const LifeToken& Token() const { return life; }
    [[nodiscard]] bool IsDestroyed() const { return destroyRequested; }

    // Components. AddComponent forwards its arguments to the constructor; on an active object the
    // new component is created and goes live before this returns.
    template <typename T, typename... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return Ref<T>(raw, raw->Token());
    }
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    std::vector<Ref<T>> GetComponents() const;
    // Searches this object first, then its descendants depth-first; inactive ones only on request.
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this object, then its parents.
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Scene queries: active objects only, in creation order.
    static Ref<SceneObject> Find(const std::string& name);
    static Ref<SceneObject> FindWithTag(const std::string& tag);
    static std::vector<Ref<SceneObject>> FindAllWithTag(const std::string& tag);
    // The first component of type T on an active object not being destroyed, by object creation
    // order; none when there is none.
    template <typename T>
    static Ref<T> FindFirstOfType();

    // Calls the named method on every behaviour of this object that declares it; logs an error
    // when none does.
    void SendMessage(const std::string& method);
    template <typename A>
    void SendMessage(const std::string& method, A arg);

    // Deferred destruction (end of frame); children go with their parent.
    static void Destroy(const Ref<SceneObject>& object);
    static void Destroy(const Ref<Component>& component);

    // The object survives every later scene switch (applies to the root of its hierarchy).
    static void KeepAlive(const Ref<SceneObject>& object);

  private:
    friend class Runtime;
    friend struct Core;
    friend class Transform;
    friend class Component;
    explicit SceneObject(std::string name);

    void Attach(std::unique_ptr<Component> c);
    void SendMessageArg(const std::string& method, const MethodArg& arg);
    void PropagateActive(bool parentActive);
    bool ParentActive() const;
    template <typename T>
    static T* FindIn(const SceneObject& o);
    static const std::vector<std::unique_ptr<SceneObject>>& AllObjects();
    template <typename T, typename F>
    static void Walk(const SceneObject& o, bool includeInactive, F&& f);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool suspended = false;  // root of a hierarchy still being built
    bool keepAlive = false;
    bool destroyRequested = false;
    std::uint64_t creationId = 0;
    LifeToken life;
    Transform* transform = nullptr;  // always components[0]
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
};

// ---- template definitions ----

template <typename T>
T* SceneObject::FindIn(const SceneObject& o) {
    for (const auto& c : o.components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <typename T, typename F>
void SceneObject::Walk(const SceneObject& o, bool includeInactive, F&& f) {
    if (!includeInactive && !o.activeInHierarchy) return;
    f(o);
    for (SceneObject* child : o.children) Walk<T>(*child, includeInactive, f);
}

template <typename T>
Ref<T> SceneObject::FindFirstOfType() {
    for (const auto& o : AllObjects()) {
        if (!o->activeInHierarchy || o->destroyRequested) continue;
        if (T* t = FindIn<T>(*o)) return Ref<T>(t, t->Token());
    }
    return {};
}

template <typename T>
Ref<T> SceneObject::GetComponent() const {
    T* t = FindIn<T>(*this);
    return t ? Ref<T>(t, t->Token()) : Ref<T>();
}

template <typename T>
std::vector<Ref<T>> SceneObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components) {
        if (c->IsDestroyed()) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.emplace_back(t, t->Token());
    }
    return out;
}

template <typename T>
Ref<T> SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (T* t = FindIn<T>(*this)) return Ref<T>(t, t->Token());
    for (SceneObject* child : children) {
        if (!includeInactive && !child->activeInHierarchy) continue;
        if (auto r = child->GetComponentInChildren<T>(includeInactive)) return r;
    }
    return {};
}

template <typename T>
std::vector<Ref<T>> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    auto visit = [&](const SceneObject& o) {
        for (auto& r : o.GetComponents<T>()) out.push_back(r);
    };
    // The object itself is always searched, even when inactive.
    visit(*this);
    for (SceneObject* child : children) Walk<T>(*child, includeInactive, visit);
    return out;
}

template <typename T>
Ref<T> SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* o = this; o; o = o->parent) {
        if (!includeInactive && !o->activeInHierarchy && o != this) continue;
        if (T* t = FindIn<T>(*o)) return Ref<T>(t, t->Token());
    }
    return {};
}

template <typename T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <typename T>
Ref<T> Component::GetComponentInChildren(bool inc) const {
    return owner->GetComponentInChildren<T>(inc);
}
template <typename T>
Ref<T> Component::GetComponentInParent(bool inc) const {
    return owner->GetComponentInParent<T>(inc);
}
template <typename T>
std::vector<Ref<T>> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <typename T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool inc) const {
    return owner->GetComponentsInChildren<T>(inc);
}

template <typename A>
void SceneObject::SendMessage(const std::string& method, A arg) {
    SendMessageArg(method, MethodArg(arg));
}
}  // namespace platform
