#pragma once
// The root of a screen layout: texts, images, buttons and scroll bars below it are laid out in
// its units and drawn in its order.
//
// Overlay canvases lie over the whole screen: a point of the canvas object's local space maps to
// the screen centre plus that point times the scale factor (a CanvasScaler on the same object,
// else one pixel per unit). Camera canvases are placed in the world by their transform and seen
// through their camera. Overlay canvases draw over camera canvases; camera canvases go by their
// camera's depth; then a higher sort order draws later, on top, then the later-made canvas.
// Within a canvas, children draw over their parent and later siblings over earlier ones.
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/present/Camera.h"
#include "platform/present/LiveComponent.h"

namespace platform {

enum class CanvasMode { Overlay, Camera };

class Canvas : public LiveComponent<Canvas> {
  public:
    explicit Canvas(CanvasMode mode = CanvasMode::Overlay, int sortOrder = 0)
        : mode(mode), sortOrder(sortOrder) {}

    [[nodiscard]] CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode m) { mode = m; }
    [[nodiscard]] const Ref<Camera>& WorldCamera() const { return camera; }  // camera mode only
    void SetWorldCamera(Ref<Camera> c) { camera = std::move(c); }
    [[nodiscard]] int SortOrder() const { return sortOrder; }
    void SetSortOrder(int order) { sortOrder = order; }

    // Pixels per canvas unit (overlay canvases).
    [[nodiscard]] float ScaleFactor() const;
    // Whether points of this canvas can be placed on the screen now: always for overlay, and
    // for camera canvases while their camera is live.
    [[nodiscard]] bool CanProject() const;
    // The screen pixel where a world point of this canvas shows.
    [[nodiscard]] Vector2 WorldToScreen(Vector3 world) const;

  private:
    CanvasMode mode;
    int sortOrder;
    Ref<Camera> camera;
};

}  // namespace platform
