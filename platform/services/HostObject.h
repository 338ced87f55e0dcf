#pragma once
// A handle to an object of the host, such as the current activity or a toast. Handles are
// move-only and released when they go out of scope (or by Release), also while an error
// unwinds, so a failing call never leaks one. HostBridge::LiveHandleCount counts them.
// Any thread.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/HostArg.h"

namespace platform {

class HostValue;

class HostObject {
  public:
    HostObject() = default;
    ~HostObject() { Release(); }
    HostObject(HostObject&& other) noexcept : id(other.id) { other.id = 0; }
    HostObject& operator=(HostObject&& other) noexcept;
    HostObject(const HostObject&) = delete;
    HostObject& operator=(const HostObject&) = delete;

    [[nodiscard]] bool IsValid() const { return id != 0; }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] std::string ClassName() const;  // "" for an empty handle

    // Calls an instance method by name; throws HostError when it fails.
    HostValue Call(const std::string& method, const std::vector<HostArg>& args = {}) const;
    // The same, for methods that give an object or a text (another result throws HostError).
    HostObject CallObject(const std::string& method, const std::vector<HostArg>& args = {}) const;
    std::string CallString(const std::string& method, const std::vector<HostArg>& args = {}) const;

    void Release();  // the handle becomes empty; releasing an empty handle does nothing

    // Takes over one handle of the registry's object `id` (made by the bridge).
    explicit HostObject(std::uint64_t objectId) : id(objectId) {}
    [[nodiscard]] std::uint64_t Id() const { return id; }

  private:
    std::uint64_t id = 0;
};

}  // namespace platform
