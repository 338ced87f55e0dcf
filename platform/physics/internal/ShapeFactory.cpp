/*
 * Turns a collider's geometry and scale into a Bullet shape and a volume. ShapeProblem makes the
 * checks that MakeShape and ShapeVolume leave out, so it has to pass first. All three work from
 * the absolute scale and share the helpers for spheres and capsules, so that check, shape and
 * volume agree on the size.
 */
#include "platform/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/physics/internal/Convert.h"
#include "platform/physics/internal/Describe.h"

namespace platform::physics {
namespace {

using Kind = ColliderShape::Kind;

// NaN fails the comparison and infinity the second test, so a product that overflows is refused
// too.
bool Positive(float v) {
    return v > 0 && std::isfinite(v);
}

float MaxAbs(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

// The capsule's radius grows with the larger of the two axes across it, its height with its own.
void CapsuleExtent(const ColliderShape& s, Vector3 scale, float& radius, float& height) {
    float across[3] = {std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float along = across[s.axis];
    // Zeroed so that the maximum sees only the two cross axes. With axis 1, radius 0.5, height 2
    // and scale (2, 3, 1), the radius is 0.5 * 2 = 1 and the height 2 * 3 = 6.
    across[s.axis] = 0;
    radius = s.radius * std::max({across[0], across[1], across[2]});
    // Never shorter than its two caps: radius 1 and height 1.5 give height 2, a sphere. The
    // cylinder length h - 2r used below is therefore not negative.
    height = std::max(s.height * along, 2 * radius);
}

std::string MeshProblem(const ColliderShape& s) {
    if (s.triangles.empty() || s.triangles.size() % 3 != 0) {
        return "a mesh needs three vertex indices per triangle, got " +
               std::to_string(s.triangles.size());
    }
    for (int i : s.triangles) {
        // Bullet looks vertices up by these indices while it builds the mesh, so each must be in
        // range before MakeMesh runs.
        if (i < 0 || i >= static_cast<int>(s.vertices.size())) {
            return "triangle index " + std::to_string(i) + " is outside the " +
                   std::to_string(s.vertices.size()) + " vertices";
        }
    }
    return "";
}

BuiltShape MakeMesh(const ColliderShape& s, Vector3 scale) {
    BuiltShape b;
    b.meshVertices.reserve(s.vertices.size() * 3);
    for (Vector3 v : s.vertices) {
        // Taking the centre off first makes it the shape's origin: vertex x = 3, centre x = 1 and
        // scale 2 give x = 4.
        Vector3 p = Vector3::Scale(v - s.center, scale);
        b.meshVertices.insert(b.meshVertices.end(), {p.x, p.y, p.z});
    }
    b.meshTriangles = s.triangles;
    // The array keeps pointers into the two vectors and copies nothing, so they must not be
    // resized from here on. Moving the BuiltShape is fine, as a moved vector keeps its buffer.
    b.meshInterface = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(b.meshTriangles.size() / 3), b.meshTriangles.data(),
        3 * static_cast<int>(sizeof(int)), static_cast<int>(s.vertices.size()),
        b.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
    b.shape = std::make_unique<btBvhTriangleMeshShape>(b.meshInterface.get(), true);
    return b;
}

}  // namespace

std::string ShapeProblem(const ColliderShape& s, Vector3 scale) {
    Vector3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (s.kind) {
        case Kind::Box: {
            Vector3 size = Vector3::Scale(s.size, a);
            if (!Positive(size.x) || !Positive(size.y) || !Positive(size.z)) {
                return "size must be positive, got " + Describe::Vec(s.size) +
                       (a == Vector3::One() ? "" : " at scale " + Describe::Vec(scale));
            }
            return "";
        }
        case Kind::Sphere:
            if (!Positive(s.radius * MaxAbs(a)))
                return "radius must be positive, got " + Describe::Num(s.radius);
            return "";
        case Kind::Capsule: {
            // Comes before CapsuleExtent, which uses the axis as an index into three values.
            if (s.axis < 0 || s.axis > 2)
                return "axis must be 0, 1 or 2, got " + std::to_string(s.axis);
            float r = 0, h = 0;
            CapsuleExtent(s, a, r, h);
            // The negated test refuses a NaN height as well; a height of zero passes and gives a
            // sphere.
            if (!Positive(r) || !(s.height >= 0)) {
                return "radius and height must be positive, got " + Describe::Num(s.radius) +
                       " and " + Describe::Num(s.height);
            }
            return "";
        }
        case Kind::Mesh:
            if (!Positive(a.x) || !Positive(a.y) || !Positive(a.z)) return "scale must not be zero";
            return MeshProblem(s);
    }
    return "";
}

BuiltShape MakeShape(const ColliderShape& s, Vector3 scale) {
    Vector3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    BuiltShape b;
    switch (s.kind) {
        case Kind::Box:
            // Bullet takes half extents: size 2 at scale 3 is 6 across and goes in as 3.
            b.shape = std::make_unique<btBoxShape>(ToBt(Vector3::Scale(s.size, a) * 0.5f));
            break;
        case Kind::Sphere:
            b.shape = std::make_unique<btSphereShape>(s.radius * MaxAbs(a));
            break;
        case Kind::Capsule: {
            float r = 0, h = 0;
            CapsuleExtent(s, a, r, h);
            // Bullet's capsule height is the cylinder between the caps.
            if (s.axis == 0) b.shape = std::make_unique<btCapsuleShapeX>(r, h - 2 * r);
            if (s.axis == 1) b.shape = std::make_unique<btCapsuleShape>(r, h - 2 * r);
            if (s.axis == 2) b.shape = std::make_unique<btCapsuleShapeZ>(r, h - 2 * r);
            break;
        }
        case Kind::Mesh:
            return MakeMesh(s, a);
    }
    return b;
}

float ShapeVolume(const ColliderShape& s, Vector3 scale) {
    Vector3 a{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (s.kind) {
        case Kind::Box: {
            Vector3 size = Vector3::Scale(s.size, a);
            return size.x * size.y * size.z;
        }
        case Kind::Sphere: {
            float r = s.radius * MaxAbs(a);
            return 4.0f / 3.0f * Mathf::PI * r * r * r;
        }
        case Kind::Capsule: {
            float r = 0, h = 0;
            CapsuleExtent(s, a, r, h);
            // The cylinder plus two half spheres: r = 1 and h = 6 give 4π + 4/3π, about 16.8.
            return Mathf::PI * r * r * (h - 2 * r) + 4.0f / 3.0f * Mathf::PI * r * r * r;
        }
        case Kind::Mesh:
            // A mesh may be open and enclose nothing, so it adds no weight.
            return 0;
    }
    return 0;
}

}  // namespace platform::physics
