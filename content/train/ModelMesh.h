#pragma once
// Generated meshes for the models a player recognises (bogies with wheels, window rows, doors,
// signals): boxes and wheels gathered into one mesh, so a part made of many pieces is one
// renderer. Made once and shared.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/present/Mesh.h"

namespace content {

class ModelMesh {
  public:
    // An axis-aligned box by its centre and size, units.
    ModelMesh& Box(platform::Vector3 centre, platform::Vector3 size);
    // A wheel turning about x: an eight-sided disc of `radius` and `width`.
    ModelMesh& Wheel(platform::Vector3 centre, float radius, float width);
    [[nodiscard]] std::shared_ptr<const platform::Mesh> Make(const std::string& name) const;

    // Two bogies under a body of `length`, each a frame on two wheel pairs; local y is the
    // body's centre, its underside at -bodyHalfHeight.
    static std::shared_ptr<const platform::Mesh> Bogies(float length, float bodyHalfHeight);
    // A row of `count` windows along both sides of a body `width` wide, between z0 and z1 at
    // height y (centre), each `height` high.
    static std::shared_ptr<const platform::Mesh> Windows(float width, float z0, float z1, int count,
                                                         float y, float height);

  private:
    std::vector<platform::Vector3> vertices;
    std::vector<int> triangles;
};

}  // namespace content
