/*
 * Checks picture data once and stores it behind a shared pointer to const, so copied handles refer
 * to the same unchanging pixels.
 */
#include "platform/present/Texture.h"

#include "platform/core/Log.h"

namespace platform {

Texture Texture::Create(const std::string& name, int width, int height,
                        std::vector<std::uint8_t> rgba) {
    if (width <= 0 || height <= 0) {
        Log::Error("TEXTURE: '" + name + "': size must be positive, got " + std::to_string(width) +
                   " x " + std::to_string(height));
        return {};
    }
    // Widened before multiplying, so a large picture's byte count is not worked out in int. A 2 x
    // 3 picture needs 24 bytes.
    size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    // Empty data passes on purpose: it stands for the plain white picture, and Pixels() then
    // returns an empty list despite the size.
    if (!rgba.empty() && rgba.size() != expected) {
        Log::Error("TEXTURE: '" + name + "': " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels need " + std::to_string(expected) +
                   " bytes of RGBA, got " + std::to_string(rgba.size()));
        return {};
    }
    Texture t;
    t.data = std::make_shared<const Data>(Data{name, width, height, std::move(rgba)});
    return t;
}

const std::string& Texture::Name() const {
    // An empty handle still has to return a reference, so it refers to a static that outlives the
    // call.
    static const std::string none;
    return data ? data->name : none;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
    static const std::vector<std::uint8_t> none;
    return data ? data->rgba : none;
}

}  // namespace platform
