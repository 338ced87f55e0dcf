/*
 * Reads the value held by a host call argument as one wanted kind, throwing a HostError that tells
 * what was wanted and what came, and describes arguments as text for such messages.
 */
#include "platform/services/HostArg.h"

#include "platform/services/HostError.h"
#include "platform/services/HostObject.h"

namespace platform {
namespace {

// The kind must match exactly, with no conversion: AsInt on the float 1 throws with "wants an int,
// got float 1.000000". The reference returned points into arg and lives no longer than it.
template <typename T>
const T& Want(const HostArg& arg, const std::string& where, const char* kind) {
    if (auto* v = std::get_if<T>(&arg.Get())) return *v;
    throw HostError("HOST: " + where + " wants " + kind + ", got " + arg.Describe());
}

}  // namespace

bool HostArg::AsBool(const std::string& where) const {
    return Want<bool>(*this, where, "a bool");
}
int HostArg::AsInt(const std::string& where) const {
    return Want<int>(*this, where, "an int");
}

const std::string& HostArg::AsString(const std::string& where) const {
    return Want<std::string>(*this, where, "a string");
}

const HostObject& HostArg::AsObject(const std::string& where) const {
    const HostObject* object = Want<const HostObject*>(*this, where, "an object");
    // The right kind is not enough: the pointer may be null, or the handle it points to may be
    // empty.
    if (!object || !object->IsValid())
        throw HostError("HOST: " + where + " got an empty object handle");
    return *object;
}

const HostArg::Work& HostArg::AsRunnable(const std::string& where) const {
    const Work& work = Want<Work>(*this, where, "a runnable");
    // An empty std::function still counts as a runnable to Want. Refusing it here puts the error
    // at the call, not where the work would later run.
    if (!work) throw HostError("HOST: " + where + " got an empty runnable");
    return work;
}

std::string HostArg::Describe() const {
    // std::visit picks the overload by the stored type, so a kind added to HostArg::Value needs
    // one here.
    struct Describer {
        std::string operator()(std::monostate) const { return "none"; }
        std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
        std::string operator()(int v) const { return "int " + std::to_string(v); }
        std::string operator()(float v) const { return "float " + std::to_string(v); }
        std::string operator()(const std::string& v) const { return "string '" + v + "'"; }
        std::string operator()(const HostObject* o) const {
            return o && o->IsValid() ? "object " + o->ClassName() : "empty object";
        }
        std::string operator()(const Work&) const { return "runnable"; }
    };
    return std::visit(Describer{}, value);
}

}  // namespace platform
