#pragma once
// A simulated host class: what the bridge finds under `name`. Members are called by name;
// an implementation throws HostError to fail, and may make objects with HostBridge::NewObject.
// Implementations run without the bridge's lock held, on the thread that called.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/services/HostArg.h"
#include "platform/services/HostValue.h"

namespace platform {

struct HostClassDef {
    using Args = std::vector<HostArg>;
    using StaticField = std::function<HostValue()>;
    using StaticMethod = std::function<HostValue(const Args&)>;
    // `state` is the object's own data, as given to HostBridge::NewObject.
    using Method = std::function<HostValue(std::any& state, const Args&)>;

    std::string name;
    std::map<std::string, StaticField> staticFields;
    std::map<std::string, StaticMethod> staticMethods;
    std::map<std::string, Method> methods;
};

}  // namespace platform
