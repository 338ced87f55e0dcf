/*
 * Hands out mesh revision numbers, checks that index and attribute counts agree, and fits a
 * bounding sphere to points.
 */
#include "platform/window/MeshData.h"

#include <algorithm>
#include <atomic>

namespace platform {

std::uint64_t MeshData::NextRevision() {
    // Atomic, so meshes made on two threads cannot receive the same number.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool MeshData::IsValid() const {
    if (indices.size() % 3 != 0 || normals.size() != positions.size()) return false;
    if (!uvs.empty() && uvs.size() != positions.size()) return false;
    return std::all_of(indices.begin(), indices.end(),
                       [&](std::uint32_t i) { return i < positions.size(); });
}

BoundingSphere BoundingSphere::Around(std::span<const Vector3> points) {
    if (points.empty()) return {};
    Vector3 lo = points[0], hi = points[0];
    for (const Vector3& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    // Half the box's diagonal reaches its corners: a 1 × 1 × 1 box gives about 0.866.
    return {(lo + hi) * 0.5f, (hi - lo).Magnitude() * 0.5f};
}

}  // namespace platform
