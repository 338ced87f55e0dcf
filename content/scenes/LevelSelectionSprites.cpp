/*
 * Draws the two tile faces of the level grid pixel by pixel and hands out one of them by lock
 * state. Paint calls a colour function for each pixel, and those functions test the shapes from
 * the outside in, so the first match decides the colour. The finished sprites live in function
 * statics, both made on the first call whichever face is asked for.
 */
#include "content/scenes/LevelSelectionSprites.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace content {

using namespace platform;

namespace {

struct Rgba {
    std::uint8_t r, g, b, a;
};

// A picture whose pixel (x, y), y from the top, has the colour the function gives.
Sprite Paint(const std::string& name, int w, int h, const std::function<Rgba(int, int)>& at) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Rgba c = at(x, y);
            size_t i = static_cast<size_t>((y * w + x) * 4);
            px[i] = c.r, px[i + 1] = c.g, px[i + 2] = c.b, px[i + 3] = c.a;
        }
    }
    return Sprite::FromTexture(Texture::Create(name, w, h, std::move(px)));
}

// Clamps the pixel to the rectangle shrunk by the radius and measures the distance left over. With
// 96 by 84 and radius 12, pixel (0, 0) clamps to (12, 12), and 288 > 144 puts it outside. The
// sides must be longer than twice the radius, or the clamp bounds cross.
bool InRoundedRect(int x, int y, int w, int h, int radius) {
    const int cx = std::clamp(x, radius, w - 1 - radius);
    const int cy = std::clamp(y, radius, h - 1 - radius);
    const int dx = x - cx, dy = y - cy;
    return dx * dx + dy * dy <= radius * radius;
}

// A small padlock in the top right corner, clear of the tile's number: a body and a shackle.
bool InPadlock(int x, int y, int w) {
    const int cx = w - 18, top = 18;
    const bool body = std::abs(x - cx) <= 9 && y >= top && y <= top + 15;
    const float r = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - top));
    const bool shackle = y <= top && r >= 4 && r <= 7;
    return body || shackle;
}

}  // namespace

Sprite LevelSelectionSprites::Tile(bool unlocked) {
    static const Sprite open = Paint("LevelTileOpen", 96, 84, [](int x, int y) -> Rgba {
        if (!InRoundedRect(x, y, 96, 84, 12)) return {0, 0, 0, 0};
        // The shape moved in by 4 with 8 less on each side leaves a 4-pixel rim.
        if (!InRoundedRect(x - 4, y - 4, 88, 76, 9)) return {230, 240, 255, 255};
        return {38, 92, 178, 255};
    });
    static const Sprite locked = Paint("LevelTileLocked", 96, 84, [](int x, int y) -> Rgba {
        if (!InRoundedRect(x, y, 96, 84, 12)) return {0, 0, 0, 0};
        if (InPadlock(x, y, 96)) return {210, 210, 215, 255};
        if (!InRoundedRect(x - 4, y - 4, 88, 76, 9)) return {120, 120, 128, 255};
        return {70, 72, 82, 255};
    });
    return unlocked ? open : locked;
}

}  // namespace content
