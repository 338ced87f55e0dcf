/*
 * Keeps a component's live state in step with its enabled flag, its object and its destruction.
 * RefreshLive works out the state and calls the subclass hooks only when it changes.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/core/RuntimeState.h"
#include "platform/core/SceneObject.h"

namespace platform {

Component::Component() : life(std::make_shared<Life>()), creationId(State().nextCreationId++) {}

Component::~Component() {
    // Token holders share this flag and can still read it after the component's memory is gone.
    life->alive = false;
}

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->Name();
}

void Component::SetEnabled(bool on) {
    if (!CanDisable()) {
        if (!on) Log::Error("CORE: '" + Name() + "': a " + ClassName() + " cannot be disabled");
        return;
    }
    if (enabled == on) return;
    enabled = on;
    RefreshLive();
}

std::string Component::ClassName() const {
    // Demangled once per class.
    static std::unordered_map<std::type_index, std::string> names;
    std::type_index key(typeid(*this));
    auto it = names.find(key);
    if (it != names.end()) return it->second;
    int status = 0;
    char* d = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string n = (status == 0 && d) ? d : typeid(*this).name();
    std::free(d);
    return names.emplace(key, n).first->second;
}

void Component::Create() {
    if (created || destroyRequested) return;
    // Set before the hook, so a nested call cannot create twice.
    created = true;
    OnCreated();
}

void Component::RefreshLive() {
    bool should = enabled && !destroyRequested && owner && owner->ActiveInHierarchy();
    if (should == live) return;
    // Creation comes before going live, which is why a behaviour's Awake precedes its OnEnable.
    if (should && !created) Create();
    // Stored before the hooks run, so IsLive already gives the new state inside them.
    live = should;
    if (live) {
        OnLive();
    } else {
        OnDead();
    }
}

}  // namespace platform
