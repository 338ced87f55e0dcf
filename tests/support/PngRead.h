#pragma once
// Reads a PNG file the window saved, for the tests' pixel checks.
#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::test {

// Fills `rgba` (rows top to bottom, four bytes a pixel), `width` and `height` from the file at
// `path`; false, with all three left empty, when it cannot be read.
inline bool ReadPngRgba(const std::string& path, int& width, int& height,
                        std::vector<std::uint8_t>& rgba) {
    width = height = 0;
    rgba.clear();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        rgba.clear();
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

}  // namespace platform::test
