/*
 * Turns UTF-8 text into textured quads in steps that share member buffers: Decode fills `decoded`,
 * BreakLines cuts it into `lines`, and Layout builds `quads` from both. LayOut runs them in that
 * order for the two Draw overloads, while Measure stops after the line breaks. The buffers hold
 * just the latest text, so a result must be used before the next call. Glyphs come from one atlas
 * per pixel size, made on first use and dropped by FreeUnused or Release.
 */
#include "platform/window/TextPainter.h"

#include <algorithm>

namespace platform {
namespace {

float HorizontalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1.0f;
        default:
            return 0.0f;
    }
}

// How far down from the anchor the block's top is, as a share of its height.
float VerticalShare(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return -0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return -1.0f;
        default:
            return 0.0f;
    }
}

constexpr long long KeepUnusedFrames = 300;  // about five seconds at 60 frames a second

// Drawing, measuring and LineHeight all go through this, so they agree on the size even when it is
// out of range: 0 counts as 1 and 400 as 256.
int ClampSize(int pixelSize) {
    return std::clamp(pixelSize, 1, 256);
}

}  // namespace

TextPainter::TextPainter(GlPainter& p) : painter(p) {}

TextPainter::~TextPainter() = default;

bool TextPainter::LoadFont(const std::string& path) {
    return font.Load(path.empty() ? FontFace::FindDefault() : path);
}

// Free works through the painter, so this must run while the painter and its context still exist.
// A later draw makes its atlas anew.
void TextPainter::Release() {
    for (auto& [_, atlas] : atlases) atlas.glyphs->Free(painter);
    atlases.clear();
}

int TextPainter::RasterSize(float pixels) {
    struct Step {
        int upTo, by;
    };
    // Climbs from 8 until the size reaches `pixels`, in wider steps from band to band: 20 gives
    // 20, 33 gives 36, 70 gives 72. Requests below 8 give 8 and those above 256 give 256.
    int size = 8;
    for (Step s : {Step{32, 2}, Step{64, 4}, Step{128, 8}, Step{256, 16}}) {
        while (size < s.upTo && static_cast<float>(size) < pixels) size += s.by;
    }
    return size;
}

// `frame` advances only here, so atlases do not age unless this is called. One last used at frame
// 10 is freed at frame 311, when the difference first exceeds 300.
void TextPainter::FreeUnused() {
    ++frame;
    for (auto it = atlases.begin(); it != atlases.end();) {
        if (frame - it->second.lastUsed > KeepUnusedFrames) {
            it->second.glyphs->Free(painter);
            it = atlases.erase(it);
        } else {
            ++it;
        }
    }
}

GlyphAtlas& TextPainter::AtlasFor(int pixelSize) {
    // A new size gets an empty slot, which the null check then fills. Map entries do not move, so
    // the returned reference holds until FreeUnused or Release erases the entry.
    Atlas& slot = atlases[pixelSize];
    if (!slot.glyphs) slot.glyphs = std::make_unique<GlyphAtlas>(font, pixelSize);
    slot.lastUsed = frame;
    return *slot.glyphs;
}

void TextPainter::Decode(const std::string& s) {
    // A malformed sequence becomes U+FFFD and decoding goes on after its first byte; carriage
    // returns are dropped, so "\r\n" breaks a line once.
    decoded.clear();
    for (std::size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        int extra = b < 0x80           ? 0
                    : (b >> 5) == 0x6  ? 1
                    : (b >> 4) == 0xE  ? 2
                    : (b >> 3) == 0x1E ? 3
                                       : -1;
        char32_t cp = extra == 0   ? b
                      : extra == 1 ? (b & 0x1F)
                      : extra == 2 ? (b & 0x0F)
                                   : (b & 0x07);
        // The sign is tested first because -1 would wrap when cast to size_t. The length test
        // keeps the loop below inside the string and rejects a sequence cut off by its end.
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < s.size();
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        for (int k = 1; ok && k <= extra; ++k) {
            auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            ok = (c & 0xC0) == 0x80;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            decoded.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        if (cp != U'\r') decoded.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
}

void TextPainter::BreakLines(GlyphAtlas& atlas, float wrapWidth) {
    constexpr std::size_t none = std::u32string::npos;
    // There is at least one line even for empty input, which Layout and Measure rely on when they
    // compute lines.size() - 1.
    lines.assign(1, Line{});
    std::size_t lastSpace = none;  // the last space of the current line
    float widthAtSpace = 0;        // the current line's width up to and with that space
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        char32_t c = decoded[i];
        if (c == U'\n') {
            lines.push_back({i + 1, i + 1, 0});
            lastSpace = none;
            continue;
        }
        float advance = atlas.Glyph(c).advance;
        Line& line = lines.back();
        // A space never causes a break itself, and a word with no space before it on its line
        // stays whole even when wider than the limit. With advances of 10 and a limit of 50, "aaa
        // bbb" breaks at the second b (50 + 10 > 50): the first line ends before the space with
        // width 30, and the next begins with the first b and width 10.
        if (wrapWidth > 0 && c != U' ' && lastSpace != none && line.width + advance > wrapWidth) {
            // The word after the last space starts the next line; the space itself goes.
            Line next{lastSpace + 1, i, line.width - widthAtSpace};
            // `line` is finished before the push_back, which may move the vector's storage and
            // leave the reference dangling; the code below goes through lines.back() instead.
            line.end = lastSpace;
            line.width = widthAtSpace - atlas.Glyph(U' ').advance;
            lines.push_back(next);
            lastSpace = none;
        }
        if (c == U' ') {
            lastSpace = i;
            widthAtSpace = lines.back().width + advance;
        }
        lines.back().width += advance;
        lines.back().end = i + 1;
    }
}

void TextPainter::Layout(const TextStyle& style, GlyphAtlas& atlas) {
    quads.clear();
    FontMetrics m = font.Metrics(atlas.PixelSize());
    float lineStep = m.lineHeight * style.lineSpacing;
    // With ascender 12, descender 4 and a step of 20, two lines are 36 high. Anchored in the
    // middle, the top is at 18 and the baselines are at 6 and -14, which puts the bottom at -18.
    float blockHeight = lineStep * static_cast<float>(lines.size() - 1) + m.ascender + m.descender;
    float top = VerticalShare(style.anchor) * -blockHeight;
    float share = HorizontalShare(style.anchor);
    float baseline = top - m.ascender;
    for (const Line& line : lines) {
        // Each line starts from its own width, so centred and right-aligned lines of different
        // lengths line up on the anchor.
        float pen = -share * line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            char32_t c = decoded[i];
            const AtlasGlyph& g = atlas.Glyph(c);
            // Glyphs without an image, such as a space, add no quad but still move the pen.
            if (g.size.x > 0 && g.size.y > 0) {
                float x0 = pen + g.offset.x, y0 = baseline + g.offset.y;
                float x1 = x0 + g.size.x, y1 = y0 + g.size.y;
                quads.push_back({{x0, y0, 0}, {g.uvMin.x, g.uvMin.y}});
                quads.push_back({{x1, y0, 0}, {g.uvMax.x, g.uvMin.y}});
                quads.push_back({{x1, y1, 0}, {g.uvMax.x, g.uvMax.y}});
                quads.push_back({{x0, y1, 0}, {g.uvMin.x, g.uvMax.y}});
            }
            pen += g.advance;
        }
        baseline -= lineStep;
    }
}

void TextPainter::Draw(const std::string& utf8, const TextStyle& style, const Matrix4& model,
                       Rgba colour) {
    if (!font.IsLoaded() || utf8.empty() || colour.a <= 0) return;
    GlyphAtlas& atlas = LayOut(utf8, style);
    // The texture is fetched after LayOut, because laying out is what brings new glyphs into the
    // atlas.
    painter.DrawAlphaQuads(quads, model, colour, atlas.Texture(painter));
}

GlyphAtlas& TextPainter::LayOut(const std::string& utf8, const TextStyle& style) {
    GlyphAtlas& atlas = AtlasFor(ClampSize(style.pixelSize));
    Decode(utf8);
    // A text that overflows the atlas restarts it; lay out again with the new places.
    for (int attempt = 0; attempt < 2; ++attempt) {
        int generation = atlas.Generation();
        BreakLines(atlas, style.wrapWidth);
        Layout(style, atlas);
        // An unchanged generation means the texture coordinates in `quads` all belong to the same
        // atlas contents.
        if (atlas.Generation() == generation) break;
    }
    return atlas;
}

void TextPainter::Draw(const std::string& utf8, const TextStyle& style, const Matrix4& model,
                       Rgba colour, Rgba outline) {
    if (outline.a <= 0) return Draw(utf8, style, model, colour);
    if (!font.IsLoaded() || utf8.empty() || colour.a <= 0) return;
    GlyphAtlas& atlas = LayOut(utf8, style);
    // Eight copies around the glyphs make the rim; the layout is in raster pixels.
    const float o = std::max(1.0f, static_cast<float>(style.pixelSize) / 14.0f);
    // Shortens the diagonal offsets so that they reach as far as the straight ones: at size 28, o
    // is 2 and d about 1.41.
    const float d = o * 0.7071f;
    const Vector2 offsets[8] = {{o, 0}, {-o, 0}, {0, o},  {0, -o},
                                {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    // The rim's alpha is multiplied by the text's, so both fade out together.
    Rgba rim = outline.WithAlpha(outline.a * colour.a);
    // One draw: the eight rims in order, then the glyphs over them.
    outlined.clear();
    outlineColours.clear();
    for (Vector2 off : offsets) {
        for (QuadVertex v : quads) {
            v.position = {v.position.x + off.x, v.position.y + off.y, v.position.z};
            outlined.push_back(v);
        }
        // Colours go per quad and vertices per corner, hence the division by 4: five visible
        // glyphs make 20 vertices a copy, and nine copies give 180 vertices and 45 colours.
        outlineColours.insert(outlineColours.end(), quads.size() / 4, rim);
    }
    outlined.insert(outlined.end(), quads.begin(), quads.end());
    outlineColours.insert(outlineColours.end(), quads.size() / 4, colour);
    painter.DrawAlphaQuads(outlined, model, outlineColours, atlas.Texture(painter));
}

float TextPainter::LineHeight(int pixelSize) {
    return font.Metrics(ClampSize(pixelSize)).lineHeight;
}

// Uses the same height formula as Layout. One pass is enough, since only advances matter here and
// not the glyphs' places in the atlas.
Vector2 TextPainter::Measure(const std::string& utf8, const TextStyle& style) {
    if (!font.IsLoaded() || utf8.empty()) return {};
    GlyphAtlas& atlas = AtlasFor(ClampSize(style.pixelSize));
    Decode(utf8);
    BreakLines(atlas, style.wrapWidth);
    FontMetrics m = font.Metrics(atlas.PixelSize());
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    float height = m.lineHeight * style.lineSpacing * static_cast<float>(lines.size() - 1) +
                   m.ascender + m.descender;
    return {width, height};
}

}  // namespace platform
