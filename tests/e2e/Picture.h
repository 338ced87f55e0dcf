#pragma once
// A picture saved by the window, read back for pixel checks.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "tests/support/PngRead.h"

namespace e2e {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom

    struct Rgb {
        int r = 0, g = 0, b = 0;
    };
    // The pixel at screen coordinates (origin bottom-left, as the game counts them).
    [[nodiscard]] Rgb At(platform::Vector2 p) const {
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    [[nodiscard]] int Brightness(platform::Vector2 p) const {
        Rgb c = At(p);
        return (c.r + c.g + c.b) / 3;
    }

    // The PNG file at `path`; an empty picture when it cannot be read.
    static Picture Read(const std::string& path) {
        Picture out;
        platform::test::ReadPngRgba(path, out.width, out.height, out.rgba);
        return out;
    }
};

inline std::string Describe(Picture::Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

inline bool IsGold(Picture::Rgb c) {
    return c.r > 200 && c.g > 140 && c.b < 110;
}

}  // namespace e2e
