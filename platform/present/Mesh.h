#pragma once
// Triangle geometry made by code (rails, track beds, signs), shared by the renderers that
// draw it. Immutable once made.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

class Mesh {
  public:
    // Three vertex indices per triangle, counter-clockwise seen from the front. A triangle list
    // whose length is not a multiple of three or that names a missing vertex logs an error and
    // gives an empty mesh.
    static std::shared_ptr<const Mesh> Create(const std::string& name,
                                              std::vector<Vector3> vertices,
                                              std::vector<int> triangles);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] const std::vector<Vector3>& Vertices() const { return vertices; }  // local units
    [[nodiscard]] const std::vector<int>& Triangles() const { return triangles; }
    [[nodiscard]] bool IsEmpty() const { return triangles.empty(); }

  private:
    Mesh() = default;
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace platform
