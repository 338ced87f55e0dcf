#pragma once
// A camera: how the world maps to the screen, for drawing and for picking by ray.
//
//   auto cam = Build("HudCamera").At({0, 0, -10}).Add<Camera>(CameraSettings{
//       .projection = Projection::Orthographic, .orthographicSize = 5});
//   Ray r = cam.Get<Camera>()->ScreenPointToRay(Input::PointerPosition());
//
// The camera looks along its transform's forward (+z), with its up (+y); the transform's scale
// is ignored. Screen points are pixels, origin bottom-left, y up; their z is a distance in
// front of the camera, in units. The aspect comes from the screen size and the viewport.
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/present/LiveComponent.h"
#include "platform/present/Ray.h"

namespace platform {

enum class Projection { Perspective, Orthographic };

// The part of the screen a camera draws to, as fractions of the screen (0..1, from bottom-left).
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

struct CameraSettings {
    Projection projection = Projection::Perspective;
    float fieldOfView = 60;      // vertical, degrees, between 0 and 180 (exclusive)
    float orthographicSize = 5;  // half the visible height, units; positive
    float nearClip = 0.3f;       // units; positive
    float farClip = 1000;        // units; beyond nearClip
    float depth = 0;             // drawing order: higher draws later, on top
    ViewportRect viewport;
    unsigned cullingMask = ~0u;  // the layers it draws: bit n for layer n (default all)
};

class Camera : public LiveComponent<Camera> {
  public:
    explicit Camera(const CameraSettings& settings = {});

    // ---- Projection (invalid values log an error and change nothing) ----
    [[nodiscard]] bool IsOrthographic() const { return s.projection == Projection::Orthographic; }
    void SetProjection(Projection p) { s.projection = p; }
    [[nodiscard]] float FieldOfView() const { return s.fieldOfView; }  // degrees, vertical
    void SetFieldOfView(float degrees);
    [[nodiscard]] float OrthographicSize() const { return s.orthographicSize; }  // half height
    void SetOrthographicSize(float units);
    [[nodiscard]] float NearClip() const { return s.nearClip; }
    [[nodiscard]] float FarClip() const { return s.farClip; }
    void SetClipPlanes(float nearUnits, float farUnits);
    [[nodiscard]] float Depth() const { return s.depth; }
    void SetDepth(float depth) { s.depth = depth; }
    [[nodiscard]] unsigned CullingMask() const { return s.cullingMask; }
    void SetCullingMask(unsigned mask) { s.cullingMask = mask; }
    [[nodiscard]] bool Draws(int layer) const { return (s.cullingMask >> (layer & 31)) & 1u; }
    [[nodiscard]] ViewportRect Viewport() const { return s.viewport; }
    void SetViewport(ViewportRect rect);
    // Width over height of the viewport on the current screen.
    [[nodiscard]] float Aspect() const;

    // ---- Screen and world ----
    // The ray from the near plane through the screen point (z ignored); orthographic rays all
    // run along the camera's forward.
    [[nodiscard]] Ray ScreenPointToRay(Vector3 screen) const;
    [[nodiscard]] Ray ScreenPointToRay(Vector2 screen) const {
        return ScreenPointToRay({screen.x, screen.y, 0});
    }
    // The world point shown at the screen point, screen.z units in front of the camera.
    [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Pixels of the world point, with z its distance in front of the camera (negative behind).
    [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;

  private:
    static bool Valid(const CameraSettings& c, const char* who);
    // Viewport position of a screen point, -1..1 across the viewport.
    [[nodiscard]] Vector2 ToViewport(Vector3 screen) const;
    // The camera-space point shown at a viewport position, `depth` units in front.
    [[nodiscard]] Vector3 ViewPoint(Vector2 viewport, float depth) const;
    [[nodiscard]] float HalfHeightAt(float depth) const;

    CameraSettings s;
};

}  // namespace platform
