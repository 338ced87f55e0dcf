/*
 * Holds RGBA pixels, four bytes each, row by row from y = 0, and supplies one shared placeholder
 * picture.
 */
#include "platform/services/Picture.h"

#include <cassert>

namespace platform {

Picture::Picture(int w, int h, std::vector<std::uint8_t> rgba, bool isPlaceholder)
    : width(w), height(h), pixels(std::move(rgba)), placeholder(isPlaceholder) {
    assert(w >= 0 && h >= 0 && pixels.size() == static_cast<size_t>(w) * h * 4 &&
           "Picture: pixel buffer must hold width * height RGBA pixels");
}

std::uint32_t Picture::PixelAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height && "Picture::PixelAt out of range");
    // With width 8, pixel (1, 2) starts at byte (2 * 8 + 1) * 4 = 68. Red goes in the top byte and
    // alpha in the lowest, so opaque magenta reads as 0xFF00FFFF.
    const std::uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

const PictureRef& Picture::Placeholder() {
    static const PictureRef placeholder = [] {
        constexpr int side = 8;
        std::vector<std::uint8_t> rgba(side * side * 4);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Makes 4 by 4 squares: (5, 0) gives 1 + 0, odd, so black; (5, 6) gives 1 + 1,
                // even, so magenta.
                bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
                std::uint8_t* p = &rgba[(y * side + x) * 4];
                p[0] = magenta ? 255 : 0;
                p[1] = 0;
                p[2] = magenta ? 255 : 0;
                p[3] = 255;
            }
        }
        return std::make_shared<const Picture>(side, side, std::move(rgba), true);
    }();
    return placeholder;
}

}  // namespace platform
