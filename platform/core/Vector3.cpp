/*
 * Holds the Vector3 functions that need Mathf, so the header does not have to include it.
 * Arguments come in as copies; only SmoothDamp writes back, through the caller's velocity.
 */
#include "platform/core/Vector3.h"

#include "platform/core/Mathf.h"

namespace platform {

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 a, Vector3 b, float maxDelta) {
    Vector3 d = b - a;
    float dist = d.Magnitude();
    // The zero test matters when maxDelta is negative and a equals b, where d / dist would divide
    // by zero.
    if (dist <= maxDelta || dist == 0.0f) return b;
    return a + d / dist * maxDelta;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // Per component, with the speed limit shared by the whole vector.
    Vector3 change = current - target;
    float maxChange = maxSpeed * std::max(0.0001f, smoothTime);
    float len = change.Magnitude();
    // Pulls the target in to maxChange from current: with maxSpeed 10 and smoothTime 0.5, a target
    // 8 units away counts as 5 away.
    if (len > maxChange && len > 0) target = current - change / len * maxChange;
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

float Vector3::Angle(Vector3 a, Vector3 b) {
    float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    return std::acos(Mathf::Clamp(Dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

}  // namespace platform
