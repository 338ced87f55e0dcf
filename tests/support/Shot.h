#pragma once
// A picture the window saved, read back for the tests' pixel checks, and the colour tests they
// share.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/present/Color.h"
#include "tests/support/PngRead.h"

namespace platform::test {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

struct Shot {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom

    // The pixel at screen coordinates (origin bottom-left, as the game counts them); black
    // outside the picture.
    [[nodiscard]] Rgb At(Vector2 p) const {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        if (x < 0 || y < 0 || x >= width || y >= height) return {};
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    [[nodiscard]] int Brightness(Vector2 p) const {
        const Rgb c = At(p);
        return (c.r + c.g + c.b) / 3;
    }

    // The PNG file at `path`; an empty picture when it cannot be read.
    static Shot Read(const std::string& path) {
        Shot out;
        ReadPngRgba(path, out.width, out.height, out.rgba);
        return out;
    }
};

inline std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Near a kit colour (drawn as it is, or a little darker as a press shows it).
inline bool Near(Rgb c, Color k, int tolerance = 40) {
    auto close = [&](int v, float want) {
        return std::abs(v - static_cast<int>(want * 255)) <= tolerance;
    };
    return close(c.r, k.r) && close(c.g, k.g) && close(c.b, k.b);
}

// The coins' and the lit stars' gold.
inline bool IsGold(Rgb c) {
    return c.r > 200 && c.g > 140 && c.b < 110;
}

}  // namespace platform::test
