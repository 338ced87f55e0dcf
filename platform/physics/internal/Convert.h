/*
 * The conversions copy components across by name, and the two-argument ToBt builds a transform
 * without scale from the other overloads.
 */
#pragma once
// Conversions between our math types and Bullet's: same axes, same quaternion convention.
#include <LinearMath/btTransform.h>

#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace platform::physics {

inline btVector3 ToBt(Vector3 v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline bool IsFinite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Bullet divides by the quaternion's squared length to make the matrix, so an all-zero rotation
// must not get here.
inline btTransform ToBt(Vector3 position, Quaternion rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

}  // namespace platform::physics
