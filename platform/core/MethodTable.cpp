/*
 * Looks up methods and routines by name in two separate maps, and words the error thrown when an
 * argument has the wrong type.
 */
#include "platform/core/MethodTable.h"

#include <stdexcept>

namespace platform {

// The pointer is into the map, null for an unknown name; it outlives later additions, but adding
// the same name again replaces the call behind it.
const MethodTable::Call* MethodTable::Find(const std::string& name) const {
    auto it = methods.find(name);
    return it == methods.end() ? nullptr : &it->second;
}

const MethodTable::RoutineCall* MethodTable::FindRoutine(const std::string& name) const {
    auto it = routines.find(name);
    return it == routines.end() ? nullptr : &it->second;
}

void ThrowArgumentMismatch(const std::string& method, const char* wanted, const MethodArg& got) {
    throw std::invalid_argument("method '" + method + "' takes a " + wanted + ", got " +
                                got.Describe());
}

std::string MethodArg::Describe() const {
    // std::visit needs an overload for each type the variant holds; 0.5f reads "float 0.500000".
    struct V {
        std::string operator()(std::monostate) const { return "no argument"; }
        std::string operator()(int v) const { return "int " + std::to_string(v); }
        std::string operator()(float v) const { return "float " + std::to_string(v); }
        std::string operator()(bool v) const { return v ? "bool true" : "bool false"; }
        std::string operator()(const std::string& v) const { return "string '" + v + "'"; }
    };
    return std::visit(V{}, value);
}

}  // namespace platform
