#pragma once
// A handle to a class of the host, from HostBridge::FindClass. Move-only and released when it
// goes out of scope (or by Release), also while an error unwinds. Any thread.
//
//   HostClass toast = HostBridge::FindClass("android.widget.Toast");
//   HostObject made = toast.CallStatic("makeText", {activity, text, 1}).TakeObject("makeText");
//   made.Call("show");
#include <string>
#include <vector>

#include "platform/services/HostValue.h"

namespace platform {

class HostClass {
  public:
    HostClass() = default;
    ~HostClass() { Release(); }
    HostClass(HostClass&& other) noexcept;
    HostClass& operator=(HostClass&& other) noexcept;
    HostClass(const HostClass&) = delete;
    HostClass& operator=(const HostClass&) = delete;

    [[nodiscard]] bool IsValid() const { return !name.empty(); }
    [[nodiscard]] const std::string& Name() const { return name; }

    // Each throws HostError when the member is missing, the handle is empty, or the call fails.
    HostValue GetStatic(const std::string& field) const;
    HostObject GetStaticObject(const std::string& field) const;
    HostValue CallStatic(const std::string& method, const std::vector<HostArg>& args = {}) const;

    void Release();

  private:
    friend class HostBridge;
    // Made by HostBridge::FindClass, which counted the handle.
    explicit HostClass(std::string className) : name(std::move(className)) {}

    std::string name;
};

}  // namespace platform
