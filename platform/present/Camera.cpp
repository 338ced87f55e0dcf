/*
 * Converts points between screen pixels, viewport positions, camera space and world space, and
 * keeps the settings those conversions divide by valid. Screen to world goes through ToViewport
 * and ViewPoint and then the transform; WorldToScreenPoint takes the same steps backwards, so a
 * change to one direction needs the matching change in the other. The screen size is read on each
 * call, not stored.
 */
#include "platform/present/Camera.h"

#include <cmath>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/present/Screen.h"

namespace platform {

// Settings are taken whole or not at all: one bad field leaves all of them at their defaults.
Camera::Camera(const CameraSettings& settings) {
    if (Valid(settings, "a new camera")) s = settings;
}

bool Camera::Valid(const CameraSettings& c, const char* who) {
    std::string problem;
    // The checks are written as negated conditions so that NaN, which fails every comparison, is
    // rejected too.
    if (!(c.fieldOfView > 0 && c.fieldOfView < 180)) {
        problem =
            "field of view must be between 0 and 180 degrees, got " + Format::Float(c.fieldOfView);
    } else if (!(c.orthographicSize > 0)) {
        problem = "orthographic size must be positive, got " + Format::Float(c.orthographicSize);
    } else if (!(c.nearClip > 0 && c.farClip > c.nearClip)) {
        problem = "clip planes must satisfy 0 < near < far, got " + Format::Float(c.nearClip) +
                  " and " + Format::Float(c.farClip);
    } else if (!(c.viewport.width > 0 && c.viewport.height > 0)) {
        problem = "viewport width and height must be positive";
    }
    if (problem.empty()) return true;
    Log::Error(std::string("CAMERA: ") + who + ": " + problem + "; settings left unchanged");
    return false;
}

void Camera::SetFieldOfView(float degrees) {
    CameraSettings c = s;
    c.fieldOfView = degrees;
    if (Valid(c, ("camera on '" + Name() + "'").c_str())) s = c;
}

void Camera::SetOrthographicSize(float units) {
    CameraSettings c = s;
    c.orthographicSize = units;
    if (Valid(c, ("camera on '" + Name() + "'").c_str())) s = c;
}

void Camera::SetClipPlanes(float nearUnits, float farUnits) {
    CameraSettings c = s;
    c.nearClip = nearUnits;
    c.farClip = farUnits;
    if (Valid(c, ("camera on '" + Name() + "'").c_str())) s = c;
}

void Camera::SetViewport(ViewportRect rect) {
    CameraSettings c = s;
    c.viewport = rect;
    if (Valid(c, ("camera on '" + Name() + "'").c_str())) s = c;
}

float Camera::Aspect() const {
    float w = static_cast<float>(Screen::Width()) * s.viewport.width;
    float h = static_cast<float>(Screen::Height()) * s.viewport.height;
    return w / h;
}

// With a full viewport on an 800 x 600 screen, pixel (600, 300) gives fractions 0.75 and 0.5, so
// (0.5, 0). Points outside the viewport are not clamped and land beyond -1..1.
Vector2 Camera::ToViewport(Vector3 screen) const {
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    float px = (screen.x - sw * s.viewport.x) / (sw * s.viewport.width);
    float py = (screen.y - sh * s.viewport.y) / (sh * s.viewport.height);
    return {px * 2 - 1, py * 2 - 1};
}

// In perspective the visible height grows with depth: a field of view of 60 at depth 10 gives
// tan(30°) * 10, about 5.77.
float Camera::HalfHeightAt(float depth) const {
    if (IsOrthographic()) return s.orthographicSize;
    return std::tan(s.fieldOfView * 0.5f * Mathf::Deg2Rad) * depth;
}

Vector3 Camera::ViewPoint(Vector2 viewport, float depth) const {
    float halfH = HalfHeightAt(depth);
    return {viewport.x * halfH * Aspect(), viewport.y * halfH, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Transform& t = GetTransform();
    return t.Position() + t.Rotation() * ViewPoint(ToViewport(screen), screen.z);
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    const Transform& t = GetTransform();
    Vector3 nearPoint = ScreenToWorldPoint({screen.x, screen.y, s.nearClip});
    // The near plane is kept above 0, so the perspective difference has a length to normalize.
    Vector3 direction = IsOrthographic() ? t.Forward() : (nearPoint - t.Position()).Normalized();
    return {nearPoint, direction};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = GetTransform();
    Vector3 local = Quaternion::Inverse(t.Rotation()) * (world - t.Position());
    // A point in the camera's own plane has no perspective position; nudge it off the plane
    // rather than divide by zero.
    float depth = local.z;
    float scaleDepth = IsOrthographic() ? 1.0f : (std::fabs(depth) > 1e-6f ? depth : 1e-6f);
    float halfH = IsOrthographic() ? s.orthographicSize : HalfHeightAt(scaleDepth);
    // Behind a perspective camera halfH is negative, which mirrors the position through the
    // centre; only the returned z, below 0, shows this.
    Vector2 viewport{local.x / (halfH * Aspect()), local.y / halfH};
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    // Undoes ToViewport: -1..1 goes back to 0..1, then to pixels.
    return {sw * s.viewport.x + (viewport.x + 1) * 0.5f * sw * s.viewport.width,
            sh * s.viewport.y + (viewport.y + 1) * 0.5f * sh * s.viewport.height, depth};
}

}  // namespace platform
