/*
 * Creates scene objects, links them into a hierarchy, and keeps each one's activeInHierarchy in
 * step with its own flag and its parents. The runtime state owns the objects; callers get a Ref
 * that pairs a raw pointer with the object's life token. Create, Attach and SetActive all lead to
 * component creation and going live, with PropagateActive carrying a change down the tree. Destroy
 * only marks and queues, so pointers stay usable for the rest of the current call.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeState.h"

namespace platform {

// The shared token can outlive the object. The destructor clears its alive flag, so whoever still
// holds the token can tell that the object is gone.
SceneObject::SceneObject(std::string n)
    : name(std::move(n)), creationId(State().nextCreationId++), life(std::make_shared<Life>()) {}

SceneObject::~SceneObject() {
    life->alive = false;
}

Ref<SceneObject> SceneObject::Create(const std::string& name, Transform* parent) {
    RuntimeState& s = State();
    auto owned = std::unique_ptr<SceneObject>(new SceneObject(name));
    SceneObject* o = owned.get();
    // The list takes ownership here. The raw pointer stays valid when the list grows, because only
    // the unique_ptr moves.
    s.objects.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    o->transform = t.get();
    t->owner = o;
    // Pushed directly instead of through Attach, so the Transform is components[0] and nothing is
    // created before the parent link is set.
    o->components.push_back(std::move(t));
    if (parent) {
        o->parent = &parent->Object();
        o->parent->children.push_back(o);
    }
    // Inside a build, a hierarchy that would become active waits until the build ends.
    if (s.buildDepth > 0 && o->ParentActive()) {
        // Only the top of a new hierarchy is listed: a child made under a suspended parent finds
        // ParentActive() false and skips this branch.
        o->suspended = true;
        s.suspendedRoots.push_back(o);
    }
    o->PropagateActive(o->ParentActive());
    return Ref<SceneObject>(o, o->life);
}

void SceneObject::SetLayer(int l) {
    if (l < 0 || l > 31) {
        Log::Error("CORE: object '" + name + "': layer must be 0..31, got " + std::to_string(l));
        return;
    }
    layer = l;
}

bool SceneObject::ParentActive() const {
    return parent ? parent->activeInHierarchy : true;
}

// Under an inactive parent only the flag changes; it takes effect when the parent becomes active.
void SceneObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    PropagateActive(ParentActive());
}

void SceneObject::PropagateActive(bool parentActive) {
    bool now = activeSelf && parentActive && !suspended && !destroyRequested;
    // An unchanged state ends the walk, since descendants depend on this object only through
    // activeInHierarchy.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // Callbacks may add components or change the hierarchy: iterate by index over a snapshot.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        // Runs on every activation, and can run again for a component that a callback has just
        // attached, so Create must tolerate repeated calls.
        if (now) c->Create();
        // A callback may have switched the object back in the meantime; the nested call has then
        // already dealt with the newer state.
        if (activeInHierarchy == now) c->RefreshLive();
        // Routines belong to the object: they end when it leaves the hierarchy, even when
        // their behaviour was already disabled.
        if (!activeInHierarchy) {
            if (auto* b = dynamic_cast<Behaviour*>(c)) StopRoutinesOf(b);
        }
    }
    std::vector<SceneObject*> kids = children;
    for (SceneObject* child : kids) {
        // A child that a callback moved elsewhere is skipped. The current state is passed rather
        // than `now`, which a callback may have made stale.
        if (child->parent == this) child->PropagateActive(activeInHierarchy);
    }
}

void SceneObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner = this;
    components.push_back(std::move(c));
    // The number is taken before Create, so behaviours attached from this one's creation callbacks
    // get later numbers.
    if (auto* b = dynamic_cast<Behaviour*>(raw)) b->runOrder = State().nextRunOrder++;
    if (activeInHierarchy) {
        raw->Create();
        raw->RefreshLive();
    }
}

// With duplicate names, the earliest active object in the list wins.
Ref<SceneObject> SceneObject::Find(const std::string& n) {
    for (auto& o : State().objects) {
        if (o->activeInHierarchy && o->name == n) return Ref<SceneObject>(o.get(), o->life);
    }
    return {};
}

const std::vector<std::unique_ptr<SceneObject>>& SceneObject::AllObjects() {
    return State().objects;
}

Ref<SceneObject> SceneObject::FindWithTag(const std::string& t) {
    for (auto& o : State().objects) {
        if (o->activeInHierarchy && o->tag == t) return Ref<SceneObject>(o.get(), o->life);
    }
    return {};
}

std::vector<Ref<SceneObject>> SceneObject::FindAllWithTag(const std::string& t) {
    std::vector<Ref<SceneObject>> out;
    for (auto& o : State().objects) {
        if (o->activeInHierarchy && o->tag == t) out.emplace_back(o.get(), o->life);
    }
    return out;
}

void SceneObject::SendMessage(const std::string& method) {
    SendMessageArg(method, MethodArg());
}

void SceneObject::SendMessageArg(const std::string& method, const MethodArg& arg) {
    bool any = false;
    // The size is read again on each pass, so a behaviour added by an invoked method can receive
    // the message too.
    for (size_t i = 0; i < components.size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(components[i].get());
        if (!b || b->IsDestroyed() || !b->HasMethod(method)) continue;
        any = true;
        b->Invoke(method, arg);
    }
    if (!any)
        Log::Error("CORE: SendMessage '" + method + "' to '" + name +
                   "': no behaviour on it declares that method");
}

void SceneObject::Destroy(const Ref<SceneObject>& object) {
    SceneObject* o = object.TryGet();
    if (!o) {
        Log::Warning("CORE: Destroy of an object that is already gone");
        return;
    }
    if (o->destroyRequested) return;
    // Set at once, although removal comes later: IsDestroyed() turns true, a second request is
    // ignored silently, and PropagateActive can no longer activate the object.
    o->destroyRequested = true;
    State().destroyRequests.push_back(object);
}

void SceneObject::Destroy(const Ref<Component>& component) {
    Component* c = component.TryGet();
    if (!c) {
        Log::Warning("CORE: Destroy of a component that is already gone");
        return;
    }
    // GetTransform() dereferences its pointer without a test, so an object must keep its Transform
    // for life.
    if (!c->CanDisable()) {
        Log::Error("CORE: '" + c->Name() +
                   "': a Transform cannot be destroyed; destroy the object instead");
        return;
    }
    if (c->destroyRequested) return;
    c->destroyRequested = true;
    State().componentDestroyRequests.push_back(component);
}

void SceneObject::KeepAlive(const Ref<SceneObject>& object) {
    SceneObject* o = object.TryGet();
    if (!o) {
        Log::Error("CORE: KeepAlive of an object that is gone");
        return;
    }
    while (o->parent) o = o->parent;
    // The flag goes on the root because a scene switch asks only parentless objects whether they
    // are kept.
    o->keepAlive = true;
}

}  // namespace platform
