/*
 * Keeps one registry handle per non-empty HostObject and forwards calls by object id, so object
 * state stays in HostRegistry. CallObject and CallString go through Call, then unpack the
 * HostValue with a "Class.method" text for the error.
 */
#include "platform/services/HostObject.h"

#include "platform/services/HostError.h"
#include "platform/services/HostRegistry.h"
#include "platform/services/HostValue.h"

namespace platform {

HostObject& HostObject::operator=(HostObject&& other) noexcept {
    if (this != &other) {
        Release();
        id = other.id;
        other.id = 0;
    }
    return *this;
}

std::string HostObject::ClassName() const {
    return id ? HostRegistry::Get().ClassOf(id) : "";
}

HostValue HostObject::Call(const std::string& method, const std::vector<HostArg>& args) const {
    return HostRegistry::Get().Call(id, method, args);
}

HostObject HostObject::CallObject(const std::string& method,
                                  const std::vector<HostArg>& args) const {
    return Call(method, args).TakeObject(ClassName() + "." + method);
}

std::string HostObject::CallString(const std::string& method,
                                   const std::vector<HostArg>& args) const {
    return Call(method, args).AsString(ClassName() + "." + method);
}

// The class name is read and recorded before ReleaseHandle, which may erase the object. Zeroing
// `id` afterwards makes the destructor's later Release do nothing.
void HostObject::Release() {
    if (id == 0) return;
    HostRegistry& r = HostRegistry::Get();
    r.Record({HostCall::Kind::Release, r.ClassOf(id), "", ""});
    r.ReleaseHandle(id);
    id = 0;
}

}  // namespace platform
