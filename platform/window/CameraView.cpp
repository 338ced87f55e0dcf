#include "platform/window/CameraView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {

// The sky behind everything the first camera draws: the game is outdoors.
constexpr Rgba Sky{0.55f, 0.74f, 0.92f, 1.0f};
// Perspective views fade into the sky over the far part of their range, so far things fade in
// instead of popping up at the far plane.
constexpr float FogFrom = 0.3f, FogTo = 0.95f;  // shares of the far clip distance

int Pixel(float fraction, int size) {
    return static_cast<int>(
        std::lround(std::clamp(fraction, 0.0f, 1.0f) * static_cast<float>(size)));
}

// Gribb and Hartmann: each frustum plane is a sum or difference of rows of the clip matrix.
std::array<float, 24> PlanesOf(const Matrix4& clip) {
    std::array<float, 24> out{};
    const int rows[6] = {0, 0, 1, 1, 2, 2};
    const float signs[6] = {1, -1, 1, -1, 1, -1};
    for (int p = 0; p < 6; ++p) {
        float plane[4];
        for (int c = 0; c < 4; ++c) plane[c] = clip.At(3, c) + signs[p] * clip.At(rows[p], c);
        float length = std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
        if (length < 1e-12f) length = 1;
        for (int c = 0; c < 4; ++c) out[static_cast<std::size_t>(p * 4 + c)] = plane[c] / length;
    }
    return out;
}

}  // namespace

CameraView CameraView::From(const Camera& camera, int screenWidth, int screenHeight,
                            bool clearColour) {
    CameraView v;
    v.cullingMask = camera.CullingMask();
    const Transform& t = camera.GetTransform();
    v.position = t.Position();
    v.rotation = t.Rotation();
    v.orthographic = camera.IsOrthographic();
    v.fieldOfView = camera.FieldOfView();
    v.orthographicSize = camera.OrthographicSize();
    ViewportRect r = camera.Viewport();
    int x0 = Pixel(r.x, screenWidth), y0 = Pixel(r.y, screenHeight);
    int x1 = Pixel(r.x + r.width, screenWidth), y1 = Pixel(r.y + r.height, screenHeight);
    v.pass.x = x0;
    v.pass.y = y0;
    v.pass.width = std::max(1, x1 - x0);
    v.pass.height = std::max(1, y1 - y0);
    float aspect = static_cast<float>(v.pass.width) / static_cast<float>(v.pass.height);
    v.pass.projection =
        v.orthographic
            ? Matrix4::Orthographic(v.orthographicSize, aspect, camera.NearClip(), camera.FarClip())
            : Matrix4::Perspective(v.fieldOfView, aspect, camera.NearClip(), camera.FarClip());
    v.pass.view = Matrix4::View(v.position, v.rotation);
    v.pass.clearColour = clearColour;
    v.pass.background = Sky;
    v.pass.clearDepth = true;
    if (!v.orthographic) {
        v.pass.fogStart = camera.FarClip() * FogFrom;
        v.pass.fogEnd = camera.FarClip() * FogTo;
    }
    v.planes = PlanesOf(v.pass.projection * v.pass.view);
    return v;
}

bool CameraView::Sees(Vector3 c, float radius) const {
    for (std::size_t p = 0; p < 6; ++p) {
        const float* q = &planes[p * 4];
        if (q[0] * c.x + q[1] * c.y + q[2] * c.z + q[3] < -radius) return false;
    }
    return true;
}

float CameraView::DepthOf(Vector3 world) const {
    return Vector3::Dot(world - position, rotation * Vector3::Forward());
}

float CameraView::PixelsPerUnit(float depth) const {
    float h = static_cast<float>(pass.height);
    if (orthographic) return h / (2.0f * orthographicSize);
    float halfHeight = std::tan(fieldOfView * 0.5f * Mathf::Deg2Rad) * std::max(depth, 0.01f);
    return h / (2.0f * halfHeight);
}

}  // namespace platform
