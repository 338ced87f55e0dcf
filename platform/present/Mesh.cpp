/*
 * Builds a mesh from raw vertex and index lists, checking them first so that the indices a
 * finished mesh holds all name one of its vertices.
 */
#include "platform/present/Mesh.h"

#include "platform/core/Log.h"

namespace platform {

std::shared_ptr<const Mesh> Mesh::Create(const std::string& name, std::vector<Vector3> vertices,
                                         std::vector<int> triangles) {
    // The constructor is private, so std::make_shared could not call it.
    auto mesh = std::shared_ptr<Mesh>(new Mesh());
    mesh->name = name;
    if (triangles.size() % 3 != 0) {
        Log::Error("MESH: '" + name + "': " + std::to_string(triangles.size()) +
                   " triangle indices is not a multiple of 3; the mesh is left empty");
        return mesh;
    }
    for (size_t i = 0; i < triangles.size(); ++i) {
        // The sign is tested first because -1 cast to size_t would become a huge number.
        if (triangles[i] < 0 || static_cast<size_t>(triangles[i]) >= vertices.size()) {
            Log::Error("MESH: '" + name + "': triangle index " + std::to_string(i) +
                       " names vertex " + std::to_string(triangles[i]) + " of " +
                       std::to_string(vertices.size()) + "; the mesh is left empty");
            return mesh;
        }
    }
    // Moved in only after both checks, so a refused mesh keeps its name but no geometry.
    mesh->vertices = std::move(vertices);
    mesh->triangles = std::move(triangles);
    return mesh;
}

}  // namespace platform
