#pragma once
// The optional argument of a method called by name: none, int, float, bool or string.
#include <string>
#include <variant>

namespace platform {

struct MethodArg {
    std::variant<std::monostate, int, float, bool, std::string> value;

    MethodArg() = default;
    MethodArg(int v) : value(v) {}
    MethodArg(float v) : value(v) {}
    MethodArg(double v) : value(static_cast<float>(v)) {}
    MethodArg(bool v) : value(v) {}
    MethodArg(std::string v) : value(std::move(v)) {}
    MethodArg(const char* v) : value(std::string(v)) {}

    [[nodiscard]] bool IsNone() const { return std::holds_alternative<std::monostate>(value); }
    [[nodiscard]] std::string Describe() const;  // for messages: "none", "int 3", "string 'x'"
};

}  // namespace platform
