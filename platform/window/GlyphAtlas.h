#pragma once
// The glyphs of one font at one pixel size, packed on demand into one coverage texture.
// Main thread only. When the texture is full it starts again empty (logged once), so an
// unusual text costs a re-render, never a missing letter.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/window/FontFace.h"

namespace platform {

class GlPainter;

struct AtlasGlyph {
    Vector2 uvMin, uvMax;  // texture coordinates of the bitmap (v up)
    Vector2 offset;        // pixels from the pen position to the bitmap's bottom-left, y up
    Vector2 size;          // pixels
    float advance = 0;     // pixels
};

class GlyphAtlas {
  public:
    GlyphAtlas(FontFace& font, int pixelSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph, rendered and packed the first time it is asked for.
    const AtlasGlyph& Glyph(char32_t codePoint);
    // The texture with every glyph asked for so far; uploads what changed.
    unsigned Texture(GlPainter& painter);
    // Releases the texture; call with the painter's context still current.
    void Free(GlPainter& painter);
    [[nodiscard]] int PixelSize() const { return pixelSize; }
    // Bumped each time the texture starts again: glyphs taken before then are stale.
    [[nodiscard]] int Generation() const { return generation; }

  private:
    bool Place(const GlyphBitmap& bitmap, int& x, int& y);
    void Clear();

    FontFace& font;
    int pixelSize;
    int side;                          // the texture is side × side pixels
    std::vector<std::uint8_t> pixels;  // rows bottom to top, as GL reads them
    std::unordered_map<char32_t, AtlasGlyph> glyphs;
    int penX = 1, penY = 1, shelfHeight = 0;
    unsigned texture = 0;
    bool dirty = true;
    bool warnedFull = false;
    int generation = 0;
};

}  // namespace platform
