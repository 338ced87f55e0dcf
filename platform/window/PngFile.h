#pragma once
// Writes RGBA pixels to a PNG file (libpng).
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class PngFile {
  public:
    // `rgba` holds width × height × 4 bytes, rows top to bottom. False, with `error` set to
    // why, when the sizes disagree or the file cannot be written; no partial file is left.
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string& error);
};

}  // namespace platform
