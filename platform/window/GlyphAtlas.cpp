/*
 * Packs glyph bitmaps in rows, or shelves, into one square coverage buffer that the painter
 * uploads as a texture. Glyph fills the buffer and marks it dirty, and Texture uploads the whole
 * buffer if it is dirty, so call Texture after the last Glyph of a text. When no room is left, the
 * buffer is cleared and packing restarts, which invalidates references and texture coordinates
 * handed out earlier.
 */
#include "platform/window/GlyphAtlas.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/window/GlPainter.h"

namespace platform {
namespace {

constexpr int Padding = 1;  // keeps neighbours out of a glyph's filtered edge

// Size 30 asks for 360 and gets 512; sizes above 85 get the 2048 limit.
int SideFor(int pixelSize) {
    int side = 256;
    // Room for about a hundred glyphs of this size.
    while (side < 2048 && side < pixelSize * 12) side *= 2;
    return side;
}

}  // namespace

// The buffer is sized from `side`, so `side` must stay declared before `pixels`.
GlyphAtlas::GlyphAtlas(FontFace& f, int size)
    : font(f),
      pixelSize(size),
      side(SideFor(size)),
      pixels(static_cast<std::size_t>(side) * side) {}

GlyphAtlas::~GlyphAtlas() = default;

void GlyphAtlas::Clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
    glyphs.clear();
    penX = penY = Padding;
    shelfHeight = 0;
    dirty = true;
    ++generation;
}

// A failure leaves x and y untouched but may already have moved the pen to a new shelf; Glyph then
// clears, which resets it.
bool GlyphAtlas::Place(const GlyphBitmap& bitmap, int& x, int& y) {
    if (bitmap.width + 2 * Padding > side || bitmap.height + 2 * Padding > side) return false;
    if (penX + bitmap.width + Padding > side) {
        penX = Padding;
        penY += shelfHeight + Padding;
        shelfHeight = 0;
    }
    if (penY + bitmap.height + Padding > side) return false;
    x = penX;
    y = penY;
    penX += bitmap.width + Padding;
    shelfHeight = std::max(shelfHeight, bitmap.height);
    return true;
}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codePoint) {
    if (auto it = glyphs.find(codePoint); it != glyphs.end()) return it->second;
    GlyphBitmap bm = font.Render(codePoint, pixelSize);
    int x = 0, y = 0;
    if (!Place(bm, x, y)) {
        if (!warnedFull) {
            Log::Warning("WINDOW: glyph texture of size " + std::to_string(pixelSize) +
                         " is full; starting it again");
            warnedFull = true;
        }
        Clear();
        // The empty bitmap is cached like any other, so asking again doesn't clear the texture
        // again.
        if (!Place(bm, x, y)) bm = {};  // a glyph bigger than the texture: drawn as a gap
    }
    for (int row = 0; row < bm.height; ++row) {
        // Bitmap rows run top to bottom; the texture's run bottom to top.
        std::copy_n(bm.pixels.data() + static_cast<std::size_t>(row) * bm.width, bm.width,
                    pixels.data() + static_cast<std::size_t>(y + bm.height - 1 - row) * side + x);
    }
    dirty = true;
    const float s = static_cast<float>(side);
    AtlasGlyph g;
    g.uvMin = {static_cast<float>(x) / s, static_cast<float>(y) / s};
    g.uvMax = {static_cast<float>(x + bm.width) / s, static_cast<float>(y + bm.height) / s};
    // The bottom edge: top 8 and height 10 give -2, two pixels below the pen.
    g.offset = {static_cast<float>(bm.left), static_cast<float>(bm.top - bm.height)};
    g.size = {static_cast<float>(bm.width), static_cast<float>(bm.height)};
    g.advance = bm.advance;
    return glyphs.emplace(codePoint, g).first->second;
}

unsigned GlyphAtlas::Texture(GlPainter& painter) {
    if (dirty) {
        texture = painter.UploadAlpha(texture, side, side, pixels.data());
        dirty = false;
    }
    return texture;
}

void GlyphAtlas::Free(GlPainter& painter) {
    painter.FreeTexture(texture);
    texture = 0;
    // Pixels and glyph entries remain, so the next Texture call uploads them to a new texture.
    dirty = true;
}

}  // namespace platform
