/*
 * Turns a canvas's transform tree into quads and text in screen pixels. Walk visits each active
 * object and calls DrawElement, which projects the rectangle's corners once and passes them to the
 * picture, handle and text steps. The pressing and dimmed flags are shared state: Walk sets them
 * on entering a control and clears them on leaving, so the colour helpers act on everything below
 * that control.
 */
#include "platform/window/CanvasDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/present/Canvas.h"
#include "platform/present/Image.h"
#include "platform/present/RawImage.h"
#include "platform/present/Scrollbar.h"
#include "platform/present/Text.h"
#include "platform/present/UIRect.h"

namespace platform {
namespace {

// A control that is not interactable shows dimmed, as phones show a disabled button.
constexpr float DisabledShade = 0.78f;
constexpr float DisabledAlpha = 0.5f;
// The handle of a scroll bar covers this share of the bar.
constexpr float HandleShare = 0.2f;
constexpr Rgba HandleColour{0.25f, 0.25f, 0.25f, 0.9f};
// A pressed control: darker and slightly smaller.
constexpr float PressedShade = 0.8f;
constexpr float PressedScale = 0.94f;

Rgba ToRgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Corners run from bottom-left round to top-left, so uvMin belongs to the bottom-left corner and
// uvMax to the top-right.
std::array<QuadVertex, 4> Quad(const std::array<Vector2, 4>& c, Vector2 uvMin, Vector2 uvMax) {
    return {{{{c[0].x, c[0].y, 0}, {uvMin.x, uvMin.y}},
             {{c[1].x, c[1].y, 0}, {uvMax.x, uvMin.y}},
             {{c[2].x, c[2].y, 0}, {uvMax.x, uvMax.y}},
             {{c[3].x, c[3].y, 0}, {uvMin.x, uvMax.y}}}};
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

CanvasDrawer::CanvasDrawer(GlPainter& p, TextPainter& t) : painter(p), text(t) {}

void CanvasDrawer::Draw(const Canvas& canvas) {
    if (!canvas.CanProject()) return;
    Walk(canvas.GetTransform(), canvas, true);
}

void CanvasDrawer::Walk(const Transform& t, const Canvas& canvas, bool isRoot) {
    const SceneObject& o = t.Object();
    if (!o.ActiveInHierarchy()) return;
    // The root is exempt because its own object carries the canvas being drawn; without isRoot the
    // walk would stop at once.
    if (!isRoot && o.GetComponent<Canvas>()) return;
    // Only the outermost pressed control starts a press, and only the call that set a flag clears
    // it. A nested control thus neither shades twice nor ends the effect early for its siblings.
    // The test of pressing must come first, because StartsPress overwrites pressCentre.
    const bool starts = !pressing && StartsPress(o, canvas);
    const bool dims = !dimmed && IsDead(o);
    if (dims) dimmed = true;
    // Drawn before the children, so that they come out on top of their parent.
    if (Ref<UIRect> rect = o.GetComponent<UIRect>()) DrawElement(o, *rect, canvas);
    for (int i = 0; i < t.ChildCount(); ++i) Walk(t.Child(i), canvas, false);
    if (starts) pressing = false;
    if (dims) dimmed = false;
}

bool CanvasDrawer::IsDead(const SceneObject& o) {
    Ref<Selectable> control = o.GetComponent<Selectable>();
    return control && !control->IsInteractable();
}

Rgba CanvasDrawer::Tinted(Rgba c) const {
    if (!dimmed) return c;
    // Opaque white becomes a grey of 0.78 at half alpha.
    return {c.r * DisabledShade, c.g * DisabledShade, c.b * DisabledShade, c.a * DisabledAlpha};
}

// Besides answering, this records the press: it sets pressing and pressCentre. A control without a
// rectangle has no centre to shrink toward and starts none.
bool CanvasDrawer::StartsPress(const SceneObject& o, const Canvas& canvas) {
    Ref<Selectable> control = o.GetComponent<Selectable>();
    Ref<UIRect> rect = o.GetComponent<UIRect>();
    if (!control || !rect || !control->IsPressed() || !control->IsInteractable()) return false;
    std::array<Vector3, 4> world = rect->WorldCorners();
    // The midpoint of two opposite corners is the centre even when the rectangle is turned.
    pressCentre = (canvas.WorldToScreen(world[0]) + canvas.WorldToScreen(world[2])) * 0.5f;
    pressing = true;
    return true;
}

Rgba CanvasDrawer::Shaded(Rgba c) const {
    if (!pressing) return c;
    return {c.r * PressedShade, c.g * PressedShade, c.b * PressedShade, c.a};
}

void CanvasDrawer::DrawElement(const SceneObject& o, const UIRect& rect, const Canvas& canvas) {
    std::array<Vector3, 4> world = rect.WorldCorners();
    Corners c;
    for (int i = 0; i < 4; ++i)
        c[static_cast<std::size_t>(i)] = canvas.WorldToScreen(world[static_cast<std::size_t>(i)]);
    if (pressing) {
        // Elements below the control shrink toward its centre, not their own, so a label keeps its
        // place on the face. With the centre at x = 100, a corner at 150 moves to 147.
        for (Vector2& corner : c) corner = pressCentre + (corner - pressCentre) * PressedScale;
    }
    DrawPicture(o, c);
    DrawHandle(o, c);
    DrawText(o, rect, c, canvas);
}

void CanvasDrawer::DrawPicture(const SceneObject& o, const Corners& c) {
    if (Ref<Image> image = o.GetComponent<Image>(); image && image->IsLive()) {
        Rgba colour = Shaded(Tinted(ToRgba(image->GetColor()).WithAlpha(image->ShownAlpha())));
        const Sprite& s = image->GetSprite();
        if (!s) {
            // An image without a sprite is a plain rectangle in its colour.
            painter.DrawQuads(Quad(c, {0, 0}, {1, 1}), Matrix4::Identity(), colour);
            return;
        }
        PixelRect r = s.Rect();
        float tw = static_cast<float>(s.GetTexture().Width()),
              th = static_cast<float>(s.GetTexture().Height());
        // Sprite rectangles count rows from the top; texture coordinates from the bottom.
        Vector2 uvMin{static_cast<float>(r.x) / tw, 1.0f - static_cast<float>(r.y + r.height) / th};
        // In a texture 100 rows high, a sprite at row 10 that is 20 rows high gets v from 1 -
        // 30/100 = 0.7 up to 1 - 10/100 = 0.9.
        Vector2 uvMax{static_cast<float>(r.x + r.width) / tw, 1.0f - static_cast<float>(r.y) / th};
        painter.DrawQuads(Quad(c, uvMin, uvMax), Matrix4::Identity(), colour, &s.GetTexture());
    }
    if (Ref<RawImage> raw = o.GetComponent<RawImage>(); raw && raw->IsLive()) {
        Rgba colour = Shaded(Tinted(ToRgba(raw->GetColor())));
        painter.DrawQuads(Quad(c, {0, 0}, {1, 1}), Matrix4::Identity(), colour, &raw->GetTexture());
    }
}

void CanvasDrawer::DrawHandle(const SceneObject& o, const Corners& c) {
    Ref<Scrollbar> bar = o.GetComponent<Scrollbar>();
    if (!bar || !bar->IsLive()) return;
    // The handle slides from the bar's start (value 0) to its end (value 1).
    float from = bar->Value() * (1.0f - HandleShare), to = from + HandleShare;
    // Value 0.5 puts the handle from 0.4 to 0.6 of the bar, and value 1 from 0.8 to 1, so it stays
    // inside at both ends. Points are taken along the bar's own edges, so the handle turns with
    // it.
    Corners h;
    if (bar->Direction() == ScrollbarDirection::LeftToRight) {
        h = {Lerp(c[0], c[1], from), Lerp(c[0], c[1], to), Lerp(c[3], c[2], to),
             Lerp(c[3], c[2], from)};
    } else {
        // Every direction other than LeftToRight is drawn as running from the bottom edge to the
        // top.
        h = {Lerp(c[0], c[3], from), Lerp(c[1], c[2], from), Lerp(c[1], c[2], to),
             Lerp(c[0], c[3], to)};
    }
    painter.DrawQuads(Quad(h, {0, 0}, {1, 1}), Matrix4::Identity(), Tinted(HandleColour));
}

void CanvasDrawer::DrawText(const SceneObject& o, const UIRect& rect, const Corners& c,
                            const Canvas& canvas) {
    Ref<Text> t = o.GetComponent<Text>();
    if (!t || !t->IsLive() || t->GetText().empty() || t->FontSize() <= 0) return;
    Vector2 size = rect.Size();
    // The projected edges carry both scale and rotation: their lengths give the text size and wrap
    // width, and the direction of across gives the angle.
    Vector2 across = c[1] - c[0], up = c[3] - c[0];
    // Screen pixels per canvas unit, from the rectangle as it shows (scale and camera included).
    float perUnit = size.y > 0 ? Length(up) / size.y
                               : (size.x > 0 ? Length(across) / size.x : canvas.ScaleFactor());
    // A rectangle 50 units high that shows 100 pixels high has 2 pixels per unit, so font size 20
    // wants 40 pixels.
    float wanted = static_cast<float>(t->FontSize()) * perUnit;
    if (wanted < 1.0f) return;
    TextStyle style;
    style.pixelSize = TextPainter::RasterSize(wanted);
    style.anchor = TextAnchor::MiddleCenter;
    // The raster size may differ from the wanted one, and this factor makes up the difference when
    // drawing.
    float scale = wanted / static_cast<float>(style.pixelSize);
    // Wrapping is measured before scaling, so the width is divided by the scale: 300 screen pixels
    // at scale 1.5 leave 200 for the line.
    style.wrapWidth = Length(across) / scale;
    // Centred in the rectangle, turned as it is turned.
    Vector2 centre = (c[0] + c[2]) * 0.5f;
    float angle = std::atan2(across.y, across.x);
    Matrix4 model = Matrix4::TRS({centre.x, centre.y, 0},
                                 Quaternion::AngleAxis(angle * Mathf::Rad2Deg, Vector3::Forward()),
                                 {scale, scale, 1});
    text.Draw(t->GetText(), style, model, Shaded(Tinted(ToRgba(t->GetColor()))),
              Shaded(ToRgba(t->Outline())));
}

}  // namespace platform
