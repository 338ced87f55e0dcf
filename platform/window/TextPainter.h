#pragma once
// Text with a real font: lays out UTF-8 lines and draws them through a GlPainter. Layout is
// in pixels around an anchor point at the model's origin, y up; the model matrix carries the
// pixels into the pass's space (a screen position for UI, units for 3D text).
// Main thread only, with the painter's context current.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/window/FontFace.h"
#include "platform/window/GlPainter.h"
#include "platform/window/GlyphAtlas.h"

namespace platform {

// Which point of the text block sits at the anchor: its top, middle or bottom, and its left
// edge, centre or right edge. Each line is aligned the same way horizontally.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextStyle {
    int pixelSize = 16;  // em height in pixels, 1..256
    TextAnchor anchor = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;  // times the font's line height
    float wrapWidth = 0;       // pixels; 0 keeps each line whole
};

class TextPainter {
  public:
    explicit TextPainter(GlPainter& painter);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // Loads the font file (FontFace::FindDefault() when empty). False, with the error logged
    // by the face, when it cannot be read; text is then skipped without further messages.
    bool LoadFont(const std::string& path = "");
    [[nodiscard]] bool HasFont() const { return font.IsLoaded(); }

    void Draw(const std::string& utf8, const TextStyle& style, const Matrix4& model, Rgba colour);
    // The same with a rim of `outline` around the glyphs (about a 14th of the em, at least one
    // pixel); an outline of alpha 0 draws the plain text.
    void Draw(const std::string& utf8, const TextStyle& style, const Matrix4& model, Rgba colour,
              Rgba outline);
    // Width and height of the laid-out block, pixels.
    [[nodiscard]] Vector2 Measure(const std::string& utf8, const TextStyle& style);
    // Pixels from one baseline to the next at this pixel size (about 1.16 em); 0 without a font.
    [[nodiscard]] float LineHeight(int pixelSize);
    // The raster size to draw text of this many pixels at: the next of a few steps (2 pixels
    // apart at small sizes, 16 at large), so texts that grow or shrink on screen (tweens, 3D
    // text coming nearer) reuse a few glyph textures. Draw with a scale of pixels / size.
    [[nodiscard]] static int RasterSize(float pixels);
    // Once a frame: frees the glyph textures of sizes not drawn for a few seconds.
    void FreeUnused();
    // Frees every glyph texture (before the context goes).
    void Release();

  private:
    struct Line {
        std::size_t begin = 0, end = 0;  // code points of `decoded`
        float width = 0;                 // pixels
    };
    GlyphAtlas& AtlasFor(int pixelSize);
    // Lays the text out into `quads` on the atlas of its size, which it returns.
    GlyphAtlas& LayOut(const std::string& utf8, const TextStyle& style);
    void Decode(const std::string& utf8);
    void BreakLines(GlyphAtlas& atlas, float wrapWidth);
    void Layout(const TextStyle& style, GlyphAtlas& atlas);

    GlPainter& painter;
    FontFace font;
    struct Atlas {
        std::unique_ptr<GlyphAtlas> glyphs;
        long long lastUsed = 0;
    };
    std::map<int, Atlas> atlases;  // by pixel size
    long long frame = 0;
    // Reused between calls, so drawing each frame allocates nothing once warm.
    std::u32string decoded;
    std::vector<Line> lines;
    std::vector<QuadVertex> quads;
    std::vector<QuadVertex> outlined;  // rims and glyphs of an outlined text
    std::vector<Rgba> outlineColours;  // one per quad of `outlined`
};

}  // namespace platform
