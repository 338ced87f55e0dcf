/*
 * Reads a host result as the one kind the caller expects, through Want, which throws a HostError
 * built with Describe when the variant holds another kind.
 */
#include "platform/services/HostValue.h"

#include "platform/services/HostError.h"

namespace platform {
namespace {

// There is no conversion between kinds: AsBool on the integer 1 throws "gave int 1, not a bool". V
// is deduced as const in the const getters, so one template serves them and TakeObject.
template <typename T, typename V>
auto& Want(V& value, const HostValue& self, const std::string& where, const char* kind) {
    if (auto* v = std::get_if<T>(&value)) return *v;
    throw HostError("HOST: " + where + " gave " + self.Describe() + ", not " + kind);
}

}  // namespace

bool HostValue::AsBool(const std::string& where) const {
    return Want<bool>(value, *this, where, "a bool");
}
int HostValue::AsInt(const std::string& where) const {
    return Want<int>(value, *this, where, "an int");
}

const std::string& HostValue::AsString(const std::string& where) const {
    return Want<std::string>(value, *this, where, "a string");
}

// The value still holds a HostObject after the move, but an empty one, so taking it a second time
// throws the empty-handle error.
HostObject HostValue::TakeObject(const std::string& where) {
    HostObject& object = Want<HostObject>(value, *this, where, "an object");
    if (!object) throw HostError("HOST: " + where + " gave an empty object handle");
    return std::move(object);
}

std::string HostValue::Describe() const {
    struct Describer {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
        std::string operator()(int v) const { return "int " + std::to_string(v); }
        std::string operator()(float v) const { return "float " + std::to_string(v); }
        std::string operator()(const std::string& v) const { return "string '" + v + "'"; }
        std::string operator()(const HostObject& o) const {
            return o ? "object " + o.ClassName() : "an empty object";
        }
    };
    return std::visit(Describer{}, value);
}

}  // namespace platform
