#pragma once
// Triangles as the drawing back end takes them: one normal per position, optional texture
// coordinates, three indices per triangle. The back end uploads a mesh once per revision, so
// code that edits a mesh after it was drawn calls Changed().
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

struct MeshData {
    std::vector<Vector3> positions;  // units, in the mesh's own space
    std::vector<Vector3> normals;    // same count as positions, unit length
    std::vector<Vector2> uvs;        // empty, or same count as positions
    std::vector<std::uint32_t> indices;
    std::uint64_t revision = NextRevision();  // process-unique; a copy shares it
    // A solid whose inside never shows, wound counter-clockwise seen from outside: its back
    // faces are skipped.
    bool isClosed = false;

    void Changed() { revision = NextRevision(); }

    [[nodiscard]] bool IsEmpty() const { return indices.empty() || positions.empty(); }
    // Indices all below the position count, whole triangles, normals matching positions.
    [[nodiscard]] bool IsValid() const;
    static std::uint64_t NextRevision();
};

// The sphere around the box that holds the points (mesh units); a zero sphere for none.
struct BoundingSphere {
    Vector3 centre;
    float radius = 0;

    static BoundingSphere Around(std::span<const Vector3> points);
};

}  // namespace platform
