/*
 * Finds the pixel for a world point, either through the camera or by scaling the canvas's local
 * point around the screen centre.
 */
#include "platform/present/Canvas.h"

#include "platform/core/SceneObject.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Screen.h"

namespace platform {

float Canvas::ScaleFactor() const {
    Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->IsLive() ? scaler->ScaleFactor() : 1.0f;
}

bool Canvas::CanProject() const {
    if (mode == CanvasMode::Overlay) return true;
    const Camera* c = camera.TryGet();
    return c && c->IsLive();
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (mode == CanvasMode::Camera) {
        const Camera* c = camera.TryGet();
        // The (0, 0) for a missing camera is also a real pixel, so ask CanProject first.
        if (!c) return {};
        Vector3 s = c->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    Vector3 local = GetTransform().InverseTransformPoint(world);
    float k = ScaleFactor();
    // A local x of 100 at scale 2 on an 800-wide screen gives 400 + 200 = 600.
    return {static_cast<float>(Screen::Width()) * 0.5f + local.x * k,
            static_cast<float>(Screen::Height()) * 0.5f + local.y * k};
}

}  // namespace platform
