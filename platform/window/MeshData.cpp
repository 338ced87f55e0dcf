#include "platform/window/MeshData.h"

#include <algorithm>
#include <atomic>

namespace platform {

std::uint64_t MeshData::NextRevision() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool MeshData::IsValid() const {
    if (indices.size() % 3 != 0 || normals.size() != positions.size()) return false;
    if (!uvs.empty() && uvs.size() != positions.size()) return false;
    return std::all_of(indices.begin(), indices.end(),
                       [&](std::uint32_t i) { return i < positions.size(); });
}

}  // namespace platform
