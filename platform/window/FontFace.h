#pragma once
// One TrueType font, read with FreeType, rendered to 8-bit coverage bitmaps. Main thread only.
// A face that failed to load renders nothing; the failure is logged once, by Load.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, height = 0;         // pixels
    int left = 0, top = 0;             // from the pen position to the bitmap's top-left, y up
    float advance = 0;                 // pixels to the next pen position
    std::vector<std::uint8_t> pixels;  // width × height coverage, rows top to bottom
};

struct FontMetrics {
    float ascender = 0;    // pixels above the baseline
    float descender = 0;   // pixels below it, positive
    float lineHeight = 0;  // pixels from one baseline to the next
};

class FontFace {
  public:
    FontFace() = default;
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The standard sans-serif font: DejaVu Sans found through fontconfig, else at Debian's
    // usual place; empty when neither has it.
    [[nodiscard]] static std::string FindDefault();

    // Reads the font file; false (with an error naming the file) when it cannot be read.
    bool Load(const std::string& path);
    [[nodiscard]] bool IsLoaded() const { return face != nullptr; }

    // Renders one Unicode code point at a pixel size (the em height). A code point the font
    // lacks renders as the font's missing-glyph box; a face that is not loaded gives an empty
    // bitmap.
    [[nodiscard]] GlyphBitmap Render(char32_t codePoint, int pixelSize);
    [[nodiscard]] FontMetrics Metrics(int pixelSize);

  private:
    void* library = nullptr;  // FT_Library
    void* face = nullptr;     // FT_Face
    int currentSize = 0;
    void UseSize(int pixelSize);
};

}  // namespace platform
