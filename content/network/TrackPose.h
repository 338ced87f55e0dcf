#pragma once
// A point on a track's centre line: where it is on the ground and which way the track runs.
#include "platform/core/Vector3.h"

namespace content {

struct TrackPose {
    float x = 0, z = 0;
    float heading = 0;  // yaw, degrees in [0, 360): 0 faces +z, 90 faces +x

    [[nodiscard]] platform::Vector3 Position(float y = 0) const { return {x, y, z}; }
    [[nodiscard]] platform::Vector3 Forward() const;
    [[nodiscard]] platform::Vector3 Right() const;
    // `lateral` units to the right (negative: left), on the ground.
    [[nodiscard]] TrackPose Offset(float lateral) const;
};

// Degrees brought into [0, 360).
[[nodiscard]] float WrapDegrees(float degrees);
// The smallest turn from a to b, in (−180, 180].
[[nodiscard]] float DeltaDegrees(float a, float b);

}  // namespace content
