#pragma once
// One argument of a host call: nothing, a boolean, an integer, a float, a text, an object
// handle (borrowed for the call; it must outlive it) or a runnable (work for the host to run,
// made with HostArg::Runnable).
#include <functional>
#include <string>
#include <variant>

namespace platform {

class HostObject;

class HostArg {
  public:
    using Work = std::function<void()>;
    using Value =
        std::variant<std::monostate, bool, int, float, std::string, const HostObject*, Work>;

    HostArg() = default;
    HostArg(bool v) : value(v) {}
    HostArg(int v) : value(v) {}
    HostArg(float v) : value(v) {}
    HostArg(const char* v) : value(std::string(v)) {}
    HostArg(std::string v) : value(std::move(v)) {}
    HostArg(const HostObject& object) : value(&object) {}
    static HostArg Runnable(Work work) {
        HostArg a;
        a.value = std::move(work);
        return a;
    }

    // Each throws HostError naming `where` when the argument is of another kind.
    [[nodiscard]] bool AsBool(const std::string& where) const;
    [[nodiscard]] int AsInt(const std::string& where) const;
    [[nodiscard]] const std::string& AsString(const std::string& where) const;
    [[nodiscard]] const HostObject& AsObject(const std::string& where) const;
    [[nodiscard]] const Work& AsRunnable(const std::string& where) const;

    [[nodiscard]] std::string Describe() const;  // "none", "bool true", "int 1", "string 'x'", ...
    [[nodiscard]] const Value& Get() const { return value; }

  private:
    Value value;
};

}  // namespace platform
