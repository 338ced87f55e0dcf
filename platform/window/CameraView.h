#pragma once
// What a drawing pass needs to know of one camera this frame: its GL pass, where it is, and
// its frustum for culling. Made fresh each frame from the camera's settings and transform.
#include <array>

#include "platform/present/Camera.h"
#include "platform/window/GlPainter.h"

namespace platform {

struct CameraView {
    CameraPass pass;
    Vector3 position;     // world
    Quaternion rotation;  // world
    bool orthographic = false;
    float fieldOfView = 60;  // vertical degrees (perspective)
    float orthographicSize = 5;
    std::array<float, 24> planes{};  // six planes a·x + b·y + c·z + d ≥ 0 inside, normalised
    unsigned cullingMask = ~0u;      // the layers drawn

    // `clearColour`: whether this camera clears the screen to the sky (the first one drawn).
    static CameraView From(const Camera& camera, int screenWidth, int screenHeight,
                           bool clearColour);

    // Whether a sphere (world centre, radius in units) is at least partly inside the frustum.
    [[nodiscard]] bool Sees(Vector3 centre, float radius) const;
    // Whether renderers on this layer (0..31) are drawn.
    [[nodiscard]] bool Draws(int layer) const { return (cullingMask >> (layer & 31)) & 1u; }
    // Distance in front of the camera along its forward, units.
    [[nodiscard]] float DepthOf(Vector3 world) const;
    // Screen pixels covered by one unit at this depth, vertically.
    [[nodiscard]] float PixelsPerUnit(float depth) const;
};

}  // namespace platform
