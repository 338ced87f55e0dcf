#pragma once
// Thrown by the host bridge when a host call fails: a missing class, field or method, arguments
// of the wrong kinds, an empty handle, or a failure the host raised. The caller's handles are
// released as it unwinds; inside the frame's error guard it ends that call with its message
// logged.
#include <stdexcept>
#include <string>

namespace platform {

class HostError : public std::runtime_error {
  public:
    explicit HostError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
