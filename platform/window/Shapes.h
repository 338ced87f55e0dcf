#pragma once
// The primitive shapes, made once and shared. Sizes follow the usual editor primitives:
//   Box      1 × 1 × 1, centred
//   Sphere   diameter 1, centred
//   Capsule  radius 0.5, height 2 along y, centred
//   Cylinder radius 0.5, height 2 along y, centred
//   Plane    10 × 10 in x and z, facing +y
//   Quad     1 × 1 in x and y, facing -z (toward a camera that looks along +z)
#include "platform/window/MeshData.h"

namespace platform {

class Shapes {
  public:
    static const MeshData& Box();
    static const MeshData& Sphere();
    static const MeshData& Capsule();
    static const MeshData& Cylinder();
    static const MeshData& Plane();
    static const MeshData& Quad();
};

}  // namespace platform
