// The kit's pictures, drawn once per process into small textures: stars, the coin, and a white
// plate that tints to any colour.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "content/ui/Kit.h"
#include "content/ui/KitParts.h"

namespace content::kit {

using namespace platform;

namespace {

constexpr int Side = 128;      // pixels of each picture
// Sixteen samples per pixel, so edge coverage moves in steps of 1/16. The drawing work grows with
// the square of this number.
constexpr int Subsamples = 4;  // per axis, for smooth edges
constexpr float Pi = 3.14159265f;

// One flat-coloured shape, given as a test of whether a point lies inside it. The order in the
// list is the stacking order.
struct Paint {
    Color colour;
    std::function<bool(float, float)> covers;  // x, y in -1..1, y up
};

// Later paints cover earlier ones; coverage is averaged over the subsamples.
Texture Draw(const char* name, const std::vector<Paint>& paints) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Side * Side * 4), 0);
    for (int py = 0; py < Side; ++py) {
        for (int px = 0; px < Side; ++px) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < Subsamples; ++sy) {
                for (int sx = 0; sx < Subsamples; ++sx) {
                    float x = ((px + (sx + 0.5f) / Subsamples) / Side) * 2 - 1;
                    // Row 0 is the top of the picture, so y is flipped to point up. Samples sit at
                    // the centres of their sub-cells, never on a pixel's border.
                    float y = 1 - ((py + (sy + 0.5f) / Subsamples) / Side) * 2;
                    // Walks from the topmost paint down and stops at the first hit. A translucent
                    // paint therefore replaces what lies beneath instead of blending with it: the
                    // unlit star's face keeps its alpha of 0.75 over the opaque rim.
                    for (auto it = paints.rbegin(); it != paints.rend(); ++it) {
                        if (!it->covers(x, y)) continue;
                        r += it->colour.r * it->colour.a;
                        g += it->colour.g * it->colour.a;
                        b += it->colour.b * it->colour.a;
                        a += it->colour.a;
                        break;
                    }
                }
            }
            const float n = Subsamples * Subsamples;
            std::size_t at = static_cast<std::size_t>((py * Side + px) * 4);
            // With 8 of 16 samples on an opaque paint, a is 8 and alpha 0.5, stored as 128, while
            // the colour stays that of the paint. A pixel that nothing covers has a = 0, and the
            // tests below then write 0 instead of dividing by it.
            float alpha = a / n;
            auto byte = [](float v) {
                return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f);
            };
            // Straight alpha: the colour is the coverage-weighted mean.
            rgba[at] = byte(a > 0 ? r / a : 0);
            rgba[at + 1] = byte(a > 0 ? g / a : 0);
            rgba[at + 2] = byte(a > 0 ? b / a : 0);
            rgba[at + 3] = byte(alpha);
        }
    }
    return Texture::Create(name, Side, Side, std::move(rgba));
}

// A five-pointed star, point up, of outer radius `outer`: inside its ten-cornered outline.
bool InStar(float x, float y, float outer) {
    const float inner = outer * 0.42f;
    bool inside = false;
    // j trails i by one corner and starts at 9, so the first edge closes the outline.
    for (int i = 0, j = 9; i < 10; j = i++) {
        // Even corners lie on the outer radius and odd ones on the inner, 36 degrees apart. Sine
        // for x and cosine for y put corner 0 straight up.
        float ri = i % 2 == 0 ? outer : inner, rj = j % 2 == 0 ? outer : inner;
        float ai = i * Pi / 5, aj = j * Pi / 5;
        float xi = ri * std::sin(ai), yi = ri * std::cos(ai);
        float xj = rj * std::sin(aj), yj = rj * std::cos(aj);
        // Even-odd rule: each edge crossed to the right of the point flips the result. The first
        // test passes only if the edge's ends lie on different sides of y, so yj - yi is never
        // zero in the division.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
    }
    return inside;
}

bool InCircle(float x, float y, float radius) {
    return x * x + y * y <= radius * radius;
}

}  // namespace

// Both pictures are drawn on the first call, whichever is asked for, and reused afterwards. Adding
// to a coordinate moves a shape the other way: the highlight's x + 0.12 and y - 0.2 centre it at
// (-0.12, 0.2), up and to the left.
Sprite StarSprite(bool lit) {
    static const Sprite litStar = Sprite::FromTexture(
        Draw("KitStarLit",
             {{{0.62f, 0.38f, 0.02f, 1}, [](float x, float y) { return InStar(x, y, 0.98f); }},
              {colour::Gold, [](float x, float y) { return InStar(x, y + 0.03f, 0.8f); }},
              {{1, 0.93f, 0.6f, 1},
               [](float x, float y) { return InStar(x + 0.12f, y - 0.2f, 0.22f); }}}));
    static const Sprite unlitStar = Sprite::FromTexture(
        Draw("KitStarUnlit",
             {{{0.78f, 0.78f, 0.82f, 1}, [](float x, float y) { return InStar(x, y, 0.98f); }},
              {{0.12f, 0.13f, 0.18f, 0.75f},
               [](float x, float y) { return InStar(x, y + 0.03f, 0.78f); }}}));
    return lit ? litStar : unlitStar;
}

// Four nested discs, each smaller than the last, leave rings: a dark rim from 0.82 to 0.98, gold
// down to 0.52, a darker groove down to 0.4, then a gold centre. The order matters, since a larger
// disc listed later would hide the smaller ones.
Sprite CoinSprite() {
    static const Sprite coin = Sprite::FromTexture(
        Draw("KitCoin",
             {{{0.62f, 0.38f, 0.02f, 1}, [](float x, float y) { return InCircle(x, y, 0.98f); }},
              {colour::Gold, [](float x, float y) { return InCircle(x, y, 0.82f); }},
              {{0.78f, 0.52f, 0.05f, 1}, [](float x, float y) { return InCircle(x, y, 0.52f); }},
              {colour::Gold, [](float x, float y) { return InCircle(x, y, 0.4f); }},
              {{1, 0.95f, 0.7f, 1},
               [](float x, float y) { return InCircle(x + 0.38f, y - 0.38f, 0.14f); }}}));
    return coin;
}

// A triangle pointing down with a short stem, inside -1..1.
bool InArrow(float x, float y, float grow) {
    // The half-width grows from 0 at the tip, y = -0.95, to 0.945 at y = 0.1, where the stem takes
    // over.
    bool head = y <= 0.1f + grow && y >= -0.95f - grow && std::fabs(x) <= (y + 0.95f) * 0.9f + grow;
    bool stem = y > 0.1f && y <= 0.95f + grow && std::fabs(x) <= 0.3f + grow;
    return head || stem;
}

// Multiplying the coordinates shrinks the face to 0.8 of the width and about 0.83 of the height,
// so the dark shape beneath shows as an outline. Unrotated, the arrow points down.
Sprite ArrowSprite() {
    static const Sprite arrow = Sprite::FromTexture(Draw(
        "KitArrow",
        {{{0.1f, 0.08f, 0.02f, 1}, [](float x, float y) { return InArrow(x, y, 0.0f); }},
         {colour::Hint, [](float x, float y) { return InArrow(x * 1.25f, y * 1.2f, 0.0f); }}}));
    return arrow;
}

// At a hundred pixels to the unit this is one unit square, which the HUD's Plate relies on when it
// uses a size as a scale.
Sprite PlateSprite() {
    static const Sprite plate =
        Sprite::FromTexture(Texture::Create("KitPlate", PlatePixels, PlatePixels));
    return plate;
}

}  // namespace content::kit
