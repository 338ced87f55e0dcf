#pragma once
// Draws one canvas in screen pixels: its elements in hierarchy order (a parent before its
// children, children in order), each element's image or raw image, then a scroll bar's handle,
// then its text. A canvas nested in this one is left to be drawn on its own. A control held
// down by the pointer draws darker and a little smaller, with everything below it, as phones
// show a press; a control that is not interactable draws greyed and faded, with everything below
// it (its face and its label). Drawing phase, after BeginScreen.
#include <array>

#include "platform/core/Vector2.h"
#include "platform/window/TextPainter.h"

namespace platform {

class Canvas;
class SceneObject;
class Transform;
class UIRect;

class CanvasDrawer {
  public:
    CanvasDrawer(GlPainter& painter, TextPainter& text);

    void Draw(const Canvas& canvas);

  private:
    using Corners = std::array<Vector2, 4>;  // bottom-left, bottom-right, top-right, top-left

    void Walk(const Transform& t, const Canvas& canvas, bool isRoot);
    void DrawElement(const SceneObject& o, const UIRect& rect, const Canvas& canvas);
    void DrawPicture(const SceneObject& o, const Corners& c);
    void DrawHandle(const SceneObject& o, const Corners& c);
    void DrawText(const SceneObject& o, const UIRect& rect, const Corners& c, const Canvas& canvas);
    [[nodiscard]] bool StartsPress(const SceneObject& o, const Canvas& canvas);
    [[nodiscard]] Rgba Shaded(Rgba c) const;
    [[nodiscard]] static bool IsDead(const SceneObject& o);  // a control not interactable now
    [[nodiscard]] Rgba Tinted(Rgba c) const;

    GlPainter& painter;
    TextPainter& text;
    bool pressing = false;  // inside a pressed control's hierarchy
    bool dimmed = false;    // inside a non-interactable control's hierarchy
    Vector2 pressCentre;    // pixels; the pressed control shrinks toward it
};

}  // namespace platform
