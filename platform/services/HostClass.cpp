/*
 * Implements the move-only class handle, where a non-empty name means one counted handle: uses go
 * to HostRegistry under that name, and Release gives the count back.
 */
#include "platform/services/HostClass.h"

#include "platform/services/HostError.h"
#include "platform/services/HostRegistry.h"

namespace platform {
namespace {

void NeedHandle(const std::string& name, const std::string& member) {
    if (name.empty())
        throw HostError("HOST: '" + member + "' used on an empty or released class handle");
}

}  // namespace

HostClass::HostClass(HostClass&& other) noexcept : name(std::move(other.name)) {
    // A moved-from string may keep its text, and then both handles would release the same count.
    other.name.clear();
}

HostClass& HostClass::operator=(HostClass&& other) noexcept {
    if (this != &other) {
        // Gives back the class held so far before its name is overwritten; the self-check above
        // keeps this from releasing the handle being moved.
        Release();
        name = std::move(other.name);
        other.name.clear();
    }
    return *this;
}

HostValue HostClass::GetStatic(const std::string& field) const {
    NeedHandle(name, field);
    return HostRegistry::Get().GetStatic(name, field);
}

HostObject HostClass::GetStaticObject(const std::string& field) const {
    return GetStatic(field).TakeObject(name + "." + field);
}

HostValue HostClass::CallStatic(const std::string& method, const std::vector<HostArg>& args) const {
    NeedHandle(name, method);
    return HostRegistry::Get().CallStatic(name, method, args);
}

void HostClass::Release() {
    // Makes a second Release, or the destructor after one, do nothing.
    if (name.empty()) return;
    HostRegistry::Get().Record({HostCall::Kind::Release, name, "", ""});
    --HostRegistry::Get().liveHandles;
    name.clear();
}

}  // namespace platform
