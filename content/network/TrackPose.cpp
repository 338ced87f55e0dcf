/*
 * Does the heading arithmetic for track poses.
 */
#include "content/network/TrackPose.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace content {

using platform::Mathf;
using platform::Vector3;

Vector3 TrackPose::Forward() const {
    float r = heading * Mathf::Deg2Rad;
    return {std::sin(r), 0, std::cos(r)};
}

Vector3 TrackPose::Right() const {
    float r = heading * Mathf::Deg2Rad;
    return {std::cos(r), 0, -std::sin(r)};
}

TrackPose TrackPose::Offset(float lateral) const {
    Vector3 r = Right();
    return {x + r.x * lateral, z + r.z * lateral, heading};
}

float WrapDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360;
    // A tiny negative remainder plus 360 can round to exactly 360, which lies outside the range.
    return d >= 360 ? 0 : d;
}

float DeltaDegrees(float a, float b) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    float d = WrapDegrees(b - a);
    return d > 180 ? d - 360 : d;
}

}  // namespace content
