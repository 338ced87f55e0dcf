#pragma once
// Draws its object as a primitive shape or a generated mesh, in one colour. Switch it with its
// enabled flag.
#include <memory>

#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"
#include "platform/present/Mesh.h"

namespace platform {

// Unit-sized shapes centred on the object (the plane is 10 x 10 units, like a floor tile).
enum class PrimitiveShape { None, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

class MeshRenderer : public LiveComponent<MeshRenderer> {
  public:
    explicit MeshRenderer(PrimitiveShape shape = PrimitiveShape::Cube, Color color = Color::White())
        : shape(shape), color(color) {}
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh, Color color = Color::White())
        : shape(PrimitiveShape::None), mesh(std::move(mesh)), color(color) {}

    // A generated mesh, when set, is drawn instead of the shape.
    [[nodiscard]] PrimitiveShape Shape() const { return shape; }
    void SetShape(PrimitiveShape s) { shape = s; }
    [[nodiscard]] const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> m) { mesh = std::move(m); }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

  private:
    PrimitiveShape shape;
    std::shared_ptr<const Mesh> mesh;
    Color color;
};

}  // namespace platform
