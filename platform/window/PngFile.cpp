/*
 * Checks the buffer size, has libpng write a temporary file next to the target, then renames it
 * into place, deleting the temporary if either step fails.
 */
#include "platform/window/PngFile.h"

#include <png.h>

#include <cstdio>

namespace platform {

bool PngFile::Write(const std::string& path, int width, int height,
                    const std::vector<std::uint8_t>& rgba, std::string& error) {
    // The sign tests run first, so the casts never see a negative size; multiplying as size_t
    // avoids int overflow. A 2 × 2 picture needs 16 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "picture is " + std::to_string(width) + " x " + std::to_string(height) + " with " +
                std::to_string(rgba.size()) + " bytes";
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Written beside the target and renamed, so a failure leaves any older file as it was.
    const std::string part = path + ".part";
    // A row stride of 0 tells libpng that rows are tightly packed, here width × 4 bytes each.
    if (png_image_write_to_file(&image, part.c_str(), 0, rgba.data(), 0, nullptr) == 0) {
        error = image.message[0] != '\0' ? image.message : "cannot write the file";
        png_image_free(&image);
        std::remove(part.c_str());
        return false;
    }
    if (std::rename(part.c_str(), path.c_str()) != 0) {
        error = "cannot replace the file";
        std::remove(part.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
