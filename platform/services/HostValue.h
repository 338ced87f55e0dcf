#pragma once
// The result of a host call: nothing, a boolean, an integer, a float, a text or an object
// handle (owned by the value until taken). Move-only, because of the handle.
#include <string>
#include <variant>

#include "platform/services/HostObject.h"

namespace platform {

class HostValue {
  public:
    HostValue() = default;
    HostValue(bool v) : value(v) {}
    HostValue(int v) : value(v) {}
    HostValue(float v) : value(v) {}
    HostValue(const char* v) : value(std::string(v)) {}
    HostValue(std::string v) : value(std::move(v)) {}
    HostValue(HostObject object) : value(std::move(object)) {}

    [[nodiscard]] bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
    // Each throws HostError naming `where` when the value is of another kind.
    [[nodiscard]] bool AsBool(const std::string& where) const;
    [[nodiscard]] int AsInt(const std::string& where) const;
    [[nodiscard]] const std::string& AsString(const std::string& where) const;
    [[nodiscard]] HostObject TakeObject(const std::string& where);
    [[nodiscard]] std::string Describe() const;

  private:
    std::variant<std::monostate, bool, int, float, std::string, HostObject> value;
};

}  // namespace platform
