#pragma once
// Thrown by XmlElement's Require* reads when an element or attribute the caller needs is
// missing. Inside the frame's error guard it ends the current read with its message logged.
#include <stdexcept>
#include <string>

namespace platform {

class XmlError : public std::runtime_error {
  public:
    explicit XmlError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
