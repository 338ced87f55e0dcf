/*
 * Keeps the scene list in the runtime state and carries out scene switches. Load only records an
 * index; RunSceneSwitch later consumes it, tears down the old objects, runs the builder and then
 * calls the listeners. That order matters: the builder starts after the old hierarchies are gone,
 * and listeners run once the build has ended.
 */
#include "platform/core/Scenes.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeState.h"

namespace platform {

int Scenes::Add(const std::string& name, Builder builder) {
    auto& list = State().scenes;
    list.push_back({name, std::move(builder)});
    return static_cast<int>(list.size()) - 1;
}

void Scenes::Clear() {
    State().scenes.clear();
}
int Scenes::Count() {
    return static_cast<int>(State().scenes.size());
}

// With duplicate names the first entry wins, so later ones can be loaded only by index.
int Scenes::IndexOf(const std::string& name) {
    auto& list = State().scenes;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

std::string Scenes::NameOf(int index) {
    auto& list = State().scenes;
    return index >= 0 && index < static_cast<int>(list.size())
               ? list[static_cast<size_t>(index)].name
               : "";
}

void Scenes::Load(const std::string& name) {
    int index = IndexOf(name);
    if (index < 0) {
        Log::Error("CORE: LoadScene: no scene named '" + name +
                   "' in the scene list; nothing changes");
        return;
    }
    State().pendingScene = index;
}

void Scenes::Load(int index) {
    if (index < 0 || index >= Count()) {
        Log::Error("CORE: LoadScene: no scene at index " + std::to_string(index) +
                   " (the list has " + std::to_string(Count()) + "); nothing changes");
        return;
    }
    State().pendingScene = index;
}

// The reference points into the runtime state and shows the new scene after a switch; copy it to
// keep the old values.
const SceneInfo& Scenes::Active() {
    return State().activeScene;
}
bool Scenes::IsLoadPending() {
    return State().pendingScene.has_value();
}

int Scenes::OnLoaded(Listener listener, Ref<Behaviour> owner) {
    RuntimeState& s = State();
    int id = s.nextListenerId++;
    // Recorded now because an empty owner later could mean either that there never was one or that
    // it has gone; only the second drops the listener.
    bool owned = static_cast<bool>(owner);
    s.sceneListeners.push_back({id, std::move(listener), owned, std::move(owner)});
    return id;
}

void Scenes::RemoveListener(int id) {
    std::erase_if(State().sceneListeners, [id](const SceneListener& l) { return l.id == id; });
}

void RunSceneSwitch() {
    RuntimeState& s = State();
    if (!s.pendingScene) return;
    int index = *s.pendingScene;
    // Cleared before any callback or builder runs, so a Load made from one of them stays pending
    // for a later switch.
    s.pendingScene.reset();
    // Everything not kept alive goes now, with OnDisable and OnDestroy.
    std::vector<SceneObject*> roots;
    // Only live roots are collected, as children are destroyed along with their parents.
    for (auto& o : s.objects) {
        if (o->Token()->alive && !o->ParentObject() && !Core::IsKeptAlive(*o))
            roots.push_back(o.get());
    }
    std::vector<SceneObject*> gone = Core::DestroyHierarchies(roots);
    Core::ForgetDeadBehaviours();
    Core::FreeObjects(gone);
    // Then what the teardown's callbacks asked to destroy (of kept-alive objects).
    Core::RemoveDestroyed();

    auto& entry = s.scenes[static_cast<size_t>(index)];
    // Set before the build, so the builder and creation callbacks already see the new scene in
    // Active().
    s.activeScene = {entry.name, index, LoadMode::Single};
    Core::BeginBuild();
    Guarded("Scene '" + entry.name + "'", "build", [&] { entry.builder(); });
    Core::EndBuild();

    SceneInfo info = s.activeScene;
    // A copy, because listeners may add or remove entries while running. One added now first hears
    // of the next load; one removed now may still be called this time.
    std::vector<SceneListener> listeners = s.sceneListeners;
    for (auto& l : listeners) {
        if (l.owned && !l.owner) continue;
        Guarded("scene-loaded listener", "OnLoaded", [&] { l.fn(info); });
    }
    std::erase_if(s.sceneListeners, [](const SceneListener& l) { return l.owned && !l.owner; });
}

}  // namespace platform
