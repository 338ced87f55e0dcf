#pragma once
// The rectangle a UI element covers. Its position is its transform's local position (canvas
// units, relative to the parent), so tweens and parents move UI elements like any object; the
// transform's scale and rotation apply too (a button scaled to 0 covers nothing).
#include <array>
#include <optional>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/present/LiveComponent.h"

namespace platform {

class Canvas;

class UIRect : public LiveComponent<UIRect> {
  public:
    // size in canvas units; pivot 0..1 across the rectangle from bottom-left names the point
    // that sits at the position.
    explicit UIRect(Vector2 size = {100, 100}, Vector2 pivot = {0.5f, 0.5f});

    [[nodiscard]] Vector2 Position() const;  // local x, y of the transform
    void SetPosition(Vector2 p);             // keeps the local z
    [[nodiscard]] Vector2 Size() const { return size; }
    void SetSize(Vector2 s);  // negative sizes are logged and ignored
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 p) { pivot = p; }

    // Corners in world space: bottom-left, bottom-right, top-right, top-left.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;
    // The nearest canvas at or above this element, or empty.
    [[nodiscard]] Ref<Canvas> OwningCanvas() const;
    // Corners on the screen in pixels, in the order above; empty when there is no canvas or it
    // cannot be placed on the screen now.
    [[nodiscard]] std::optional<std::array<Vector2, 4>> ScreenCorners() const;
    // Whether the screen point lies inside the rectangle as it shows now.
    [[nodiscard]] bool ContainsScreenPoint(Vector2 pixel) const;

  private:
    Vector2 size;
    Vector2 pivot;
};

}  // namespace platform
