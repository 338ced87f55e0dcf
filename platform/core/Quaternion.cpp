/*
 * Builds rotations from angles, an axis or a direction, blends them, and reads angles back.
 * Products apply right to left, and ComposeEuler and EulerAngles share one order of axes, so they
 * must change together. Euler keeps recent results per thread, while the others compute afresh.
 * Since q and -q are the same rotation, the blends and Angle deal with the sign of the dot product
 * first.
 */
#include "platform/core/Quaternion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "platform/core/Mathf.h"

namespace platform {
namespace {

// Half angles, since a quaternion acts twice on the vector it turns; the axis must have unit
// length or the result will not.
Quaternion AxisRotation(float radians, float ax, float ay, float az) {
    float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

// The last few rotations made from angles, keyed by the angles' bits: the camera and the cab
// write the same angles frame after frame, and each making takes three sines and three cosines.
class RecentEulers {
  public:
    using Key = std::array<std::uint32_t, 3>;
    // Comparing bits is exact: 0 and -0 give different keys, which costs a second slot but never a
    // wrong result.
    static Key KeyOf(Vector3 d) {
        return {std::bit_cast<std::uint32_t>(d.x), std::bit_cast<std::uint32_t>(d.y),
                std::bit_cast<std::uint32_t>(d.z)};
    }
    const Quaternion* Find(const Key& key) const {
        for (const Entry& e : entries) {
            if (e.used && e.key == key) return &e.rotation;
        }
        return nullptr;
    }
    // Slots are refilled in turn, whatever was read last: a fifth new key replaces the first.
    void Put(const Key& key, Quaternion rotation) {
        entries[next] = {key, rotation, true};
        next = (next + 1) % entries.size();
    }

  private:
    struct Entry {
        Key key{};
        Quaternion rotation;
        bool used = false;
    };
    std::array<Entry, 4> entries{};
    std::size_t next = 0;
};

Quaternion ComposeEuler(Vector3 d) {
    Quaternion qy = AxisRotation(d.y * Mathf::Deg2Rad, 0, 1, 0);
    Quaternion qx = AxisRotation(d.x * Mathf::Deg2Rad, 1, 0, 0);
    Quaternion qz = AxisRotation(d.z * Mathf::Deg2Rad, 0, 0, 1);
    return qy * qx * qz;
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
    thread_local RecentEulers recent;
    RecentEulers::Key key = RecentEulers::KeyOf(d);
    if (const Quaternion* q = recent.Find(key)) return *q;
    Quaternion q = ComposeEuler(d);
    recent.Put(key, q);
    return q;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n.SqrMagnitude() == 0.0f) return Identity();
    return AxisRotation(degrees * Mathf::Deg2Rad, n.x, n.y, n.z);
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vector3 r = Vector3::Cross(up, f).Normalized();
    if (r.SqrMagnitude() == 0.0f) {
        // Forward parallel to up: any right axis perpendicular to forward will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::Right() : Vector3::Forward(), f);
        r = Vector3::Cross(r, f).Normalized();
    }
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes s as four times one component and picks one well away from zero. Facing -z
    // with up +y gives a trace of -1, where the first branch would divide by zero; m11 is 1, so s
    // is 4 and y is 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // Flipping b keeps its rotation and takes the shorter arc.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float cosom = Dot(a, b);
    if (cosom < 0) {
        cosom = -cosom;
        b = {-b.x, -b.y, -b.z, -b.w};
    }
    // Near 1 the sine of omega nears zero and the divisions below lose accuracy; Lerp is all but
    // equal over so small an arc.
    if (cosom > 0.9995f) return Lerp(a, b, t);
    float omega = std::acos(cosom);
    float sa = std::sin((1 - t) * omega) / std::sin(omega);
    float sb = std::sin(t * omega) / std::sin(omega);
    return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb,
                      a.w * sa + b.w * sb}
        .Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // Rounding can lift the dot product above 1, where acos gives NaN.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The angle is doubled: a quarter turn has a dot product near 0.707, acos gives 45 degrees,
    // the result is 90. Turns under about 0.16 degrees count as 0.
    return d > 1.0f - 1e-6f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

// Pitch comes from asin, so angles may return in another form: 120, 0, 0 reads back as about 60,
// 180, 180, the same rotation.
Vector3 Quaternion::EulerAngles() const {
    // Matrix entries of the rotation; for yaw * pitch * roll: m12 = -sin(pitch).
    float m12 = 2 * (y * z - w * x);
    float m02 = 2 * (x * z + w * y), m22 = 1 - 2 * (x * x + y * y);
    float m10 = 2 * (x * y + w * z), m11 = 1 - 2 * (x * x + z * z);
    float pitch = std::asin(Mathf::Clamp(-m12, -1.0f, 1.0f));
    float yaw, roll;
    if (std::fabs(m12) < 0.99999f) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
        float m00 = 1 - 2 * (y * y + z * z), m20 = 2 * (x * z - w * y);
        yaw = std::atan2(-m20, m00);
        roll = 0;
    }
    return {Mathf::Repeat360(pitch * Mathf::Rad2Deg), Mathf::Repeat360(yaw * Mathf::Rad2Deg),
            Mathf::Repeat360(roll * Mathf::Rad2Deg)};
}

}  // namespace platform
