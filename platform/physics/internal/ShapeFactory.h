#pragma once
// Bullet shapes made from a collider's geometry and its object's scale.
#include <btBulletCollisionCommon.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collider.h"

namespace platform::physics {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape;
    // A mesh keeps its scaled vertices and the interface Bullet reads them through.
    std::vector<btScalar> meshVertices;
    std::vector<int> meshTriangles;
    std::unique_ptr<btTriangleIndexVertexArray> meshInterface;
};

// What is wrong with the geometry at this scale, or "" when nothing is.
[[nodiscard]] std::string ShapeProblem(const ColliderShape& shape, Vector3 scale);
[[nodiscard]] BuiltShape MakeShape(const ColliderShape& shape, Vector3 scale);
// Units³; weights the centre of mass.
[[nodiscard]] float ShapeVolume(const ColliderShape& shape, Vector3 scale);

}  // namespace platform::physics
