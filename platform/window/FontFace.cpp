/*
 * Finds a font file, loads it with FreeType and renders single glyphs and line measures at a
 * requested pixel size. Load has to succeed first; until then Render and Metrics return empty
 * results. Both go through UseSize, which keeps the face at the last size asked for and changes it
 * only when the size differs.
 */
#include "platform/window/FontFace.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"

namespace platform {
namespace {

FT_Face AsFace(void* f) {
    return static_cast<FT_Face>(f);
}

// Returns the file of fontconfig's best match, or an empty string when the configuration or the
// match fails. The two substitutions fill in the pattern and have to come before FcFontMatch.
std::string FindWithFontconfig(const char* family) {
    std::string found;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The file name belongs to the match pattern, so it is copied before the pattern is
        // destroyed.
        found = reinterpret_cast<const char*>(file);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

// The face goes first: FT_Done_FreeType also destroys the library's remaining faces, and freeing
// one after that would free it twice.
FontFace::~FontFace() {
    if (face) FT_Done_Face(AsFace(face));
    if (library) FT_Done_FreeType(static_cast<FT_Library>(library));
}

std::string FontFace::FindDefault() {
    std::string path = FindWithFontconfig("DejaVu Sans:style=Book");
    // Fontconfig answers with its nearest font even when DejaVu is missing; accept only DejaVu.
    if (!path.empty() && path.find("DejaVuSans.ttf") != std::string::npos) return path;
    const char* debianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::error_code ec;
    if (std::filesystem::exists(debianPath, ec)) return debianPath;
    return path;
}

bool FontFace::Load(const std::string& path) {
    if (!library) {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("WINDOW: cannot start FreeType; text will not be drawn");
            return false;
        }
        library = lib;
    }
    FT_Face f = nullptr;
    // The new face is opened before the old one is freed, so a failed Load leaves an earlier font
    // in use.
    if (path.empty() || FT_New_Face(static_cast<FT_Library>(library), path.c_str(), 0, &f) != 0) {
        Log::Error("WINDOW: cannot read the font '" + path +
                   "'; text will not be drawn (install fonts-dejavu-core)");
        return false;
    }
    if (face) FT_Done_Face(AsFace(face));
    face = f;
    // A new face has no size set yet. 0 never equals a requested size, since Render and Metrics
    // refuse sizes below 1, so the next UseSize sets it.
    currentSize = 0;
    return true;
}

void FontFace::UseSize(int pixelSize) {
    if (pixelSize == currentSize) return;
    // A width of 0 tells FreeType to use the same value as the height.
    FT_Set_Pixel_Sizes(AsFace(face), 0, static_cast<FT_UInt>(pixelSize));
    currentSize = pixelSize;
}

GlyphBitmap FontFace::Render(char32_t codePoint, int pixelSize) {
    GlyphBitmap g;
    if (!face || pixelSize <= 0) return g;
    UseSize(pixelSize);
    FT_Face f = AsFace(face);
    // Each load overwrites the face's single glyph slot, which is why the pixels are copied out
    // below.
    if (FT_Load_Char(f, codePoint, FT_LOAD_RENDER) != 0) return g;
    const FT_Bitmap& bm = f->glyph->bitmap;
    g.width = static_cast<int>(bm.width);
    g.height = static_cast<int>(bm.rows);
    g.left = f->glyph->bitmap_left;
    g.top = f->glyph->bitmap_top;
    // FreeType counts the advance in 1/64 pixel: 640 becomes 10 pixels. A space usually has no
    // pixels but still has an advance.
    g.advance = static_cast<float>(f->glyph->advance.x) / 64.0f;
    g.pixels.resize(static_cast<std::size_t>(g.width) * g.height);
    for (int row = 0; row < g.height; ++row) {
        // FreeType's rows lie pitch bytes apart, which can be more than the width; copying row by
        // row packs them tightly.
        const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
        std::copy_n(src, g.width, g.pixels.data() + static_cast<std::size_t>(row) * g.width);
    }
    return g;
}

FontMetrics FontFace::Metrics(int pixelSize) {
    if (!face || pixelSize <= 0) return {};
    UseSize(pixelSize);
    const FT_Size_Metrics& m = AsFace(face)->size->metrics;
    // FreeType gives the descender as negative below the baseline, so -256 becomes 4 pixels.
    return {static_cast<float>(m.ascender) / 64.0f, static_cast<float>(-m.descender) / 64.0f,
            static_cast<float>(m.height) / 64.0f};
}

}  // namespace platform
