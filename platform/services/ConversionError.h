#pragma once
// Thrown by TextConvert when a text is not the number it should be. Inside the frame's error
// guard it ends the current read with its message logged.
#include <stdexcept>
#include <string>

namespace platform {

class ConversionError : public std::runtime_error {
  public:
    explicit ConversionError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace platform
