/*
 * Works out where a UI rectangle lies and whether a screen point falls inside it. WorldCorners
 * takes size and pivot through the transform, ScreenCorners projects those corners with the owning
 * canvas, and ContainsScreenPoint tests the resulting quad. No corners are stored, so each call
 * follows the current transform and size.
 */
#include "platform/present/UIRect.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/present/Canvas.h"

namespace platform {
namespace {

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Inside a convex quad of either winding, edges included; a quad of no area contains nothing.
bool InsideQuad(const std::array<Vector2, 4>& q, Vector2 p) {
    // Twice the signed area, summed over the two triangles that share corner 0; its sign tells the
    // winding.
    float area = Cross(q[1] - q[0], q[2] - q[0]) + Cross(q[2] - q[0], q[3] - q[0]);
    if (std::fabs(area) < 1e-6f) return false;
    float sign = area > 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) {
        Vector2 edge = q[(i + 1) % 4] - q[i];
        // The sign factor makes an inside point give zero or more at every edge, whichever the
        // winding.
        if (Cross(edge, p - q[i]) * sign < 0) return false;
    }
    return true;
}

}  // namespace

UIRect::UIRect(Vector2 s, Vector2 p) : size(s), pivot(p) {
    if (s.x < 0 || s.y < 0) {
        Log::Error("UI: rect size must not be negative, got " + Format::Float(s.x) + " x " +
                   Format::Float(s.y) + "; using 0 x 0");
        size = {};
    }
}

Vector2 UIRect::Position() const {
    Vector3 p = GetTransform().LocalPosition();
    return {p.x, p.y};
}

void UIRect::SetPosition(Vector2 p) {
    Vector3 old = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({p.x, p.y, old.z});
}

void UIRect::SetSize(Vector2 s) {
    if (s.x < 0 || s.y < 0) {
        Log::Error("UI: rect on '" + Name() + "': size must not be negative, got " +
                   Format::Float(s.x) + " x " + Format::Float(s.y));
        return;
    }
    size = s;
}

std::array<Vector3, 4> UIRect::WorldCorners() const {
    // Edges are measured from the pivot: a width of 100 with pivot x 0.25 gives left -25 and right
    // 75.
    float left = -pivot.x * size.x, right = (1 - pivot.x) * size.x;
    float bottom = -pivot.y * size.y, top = (1 - pivot.y) * size.y;
    const Transform& t = GetTransform();
    return {t.TransformPoint({left, bottom, 0}), t.TransformPoint({right, bottom, 0}),
            t.TransformPoint({right, top, 0}), t.TransformPoint({left, top, 0})};
}

Ref<Canvas> UIRect::OwningCanvas() const {
    return GetComponentInParent<Canvas>(true);
}

std::optional<std::array<Vector2, 4>> UIRect::ScreenCorners() const {
    Ref<Canvas> canvas = OwningCanvas();
    if (!canvas || !canvas->CanProject()) return std::nullopt;
    std::array<Vector3, 4> world = WorldCorners();
    std::array<Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) screen[i] = canvas->WorldToScreen(world[i]);
    return screen;
}

bool UIRect::ContainsScreenPoint(Vector2 pixel) const {
    auto corners = ScreenCorners();
    // Without screen corners the answer is false.
    return corners && InsideQuad(*corners, pixel);
}

}  // namespace platform
