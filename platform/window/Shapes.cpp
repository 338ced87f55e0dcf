/*
 * Builds the primitives from two pieces: AddFace lays down flat rectangles, and Revolve sweeps a
 * profile around the y axis; the cylinder adds its own caps. Winding follows from the order of the
 * arguments and of the profile points, so both must be kept when a shape is changed. Solids then
 * pass through Closed, which lets their back faces be skipped, while the plane and the quad stay
 * open. Each accessor builds its mesh on the first call and returns the same one afterwards.
 */
#include "platform/window/Shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace platform {
namespace {

// Every shape winds its triangles counter-clockwise seen from outside, as generated meshes do.
constexpr int Segments = 24;  // around the y axis
// 180 degrees over 12 rings and 360 over 24 segments both give steps of 15 degrees.
constexpr int Rings = 12;     // pole to pole of a sphere

// u and v are half extents, from the centre to the middle of an edge: a length of 5 spans 10
// units. v × u must point along the normal, or the face winds the wrong way; for the +x face, y ×
// z gives x. Each face has its own four vertices, so box edges stay sharp.
void AddFace(MeshData& m, Vector3 centre, Vector3 u, Vector3 v, Vector3 normal) {
    auto base = static_cast<std::uint32_t>(m.positions.size());
    Vector3 corners[4] = {centre - u - v, centre + u - v, centre + u + v, centre - u + v};
    Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(normal);
        m.uvs.push_back(uv[i]);
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// A surface of revolution about y: profile points (radius, y, normal radius, normal y).
struct ProfilePoint {
    float radius, y, normalRadius, normalY;
};

// The profile must run from bottom to top, or the triangles face inward. It needs at least two
// points, because the v coordinate divides by the count minus one.
MeshData Revolve(const std::vector<ProfilePoint>& profile) {
    MeshData m;
    for (std::size_t p = 0; p < profile.size(); ++p) {
        // The column at 360 degrees repeats the place of the one at 0, so u can reach 1 there;
        // each row therefore has 25 vertices.
        for (int s = 0; s <= Segments; ++s) {
            float a = 2.0f * Mathf::PI * static_cast<float>(s) / Segments;
            float c = std::cos(a), sn = std::sin(a);
            const ProfilePoint& q = profile[p];
            m.positions.push_back({q.radius * c, q.y, q.radius * sn});
            m.normals.push_back(
                Vector3{q.normalRadius * c, q.normalY, q.normalRadius * sn}.Normalized());
            m.uvs.push_back({static_cast<float>(s) / Segments,
                             static_cast<float>(p) / static_cast<float>(profile.size() - 1)});
        }
    }
    const auto row = static_cast<std::uint32_t>(Segments + 1);
    for (std::uint32_t p = 0; p + 1 < profile.size(); ++p) {
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(Segments); ++s) {
            // a and b are neighbours in one row, c and d lie above them in the next: p = 1, s = 0
            // gives 25, 26, 50 and 51. Where a row shrinks to a pole, one triangle of the pair has
            // practically no area.
            std::uint32_t a = p * row + s, b = a + 1, c = a + row, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
        }
    }
    return m;
}

// Half a sphere of the given radius around centreY, from the equator to a pole (dir ±1).
void AddHemisphere(std::vector<ProfilePoint>& out, float radius, float centreY, float dir) {
    // For the capsule's top, r = 3 is 45 degrees, which gives radius 0.354 at y = 0.854.
    for (int r = 0; r <= Rings / 2; ++r) {
        float a = Mathf::PI * 0.5f * static_cast<float>(r) / (Rings / 2);
        float nr = std::cos(a), ny = std::sin(a) * dir;
        out.push_back({radius * nr, centreY + radius * ny, nr, ny});
    }
}

MeshData MakeBox() {
    MeshData m;
    const float h = 0.5f;
    AddFace(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, Vector3::Right());
    AddFace(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, Vector3::Left());
    AddFace(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, Vector3::Up());
    AddFace(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, Vector3::Down());
    AddFace(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, Vector3::Forward());
    AddFace(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, Vector3::Back());
    return m;
}

MeshData MakeSphere() {
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= Rings; ++r) {
        // Runs from -90 to 90 degrees, the bottom-to-top order that Revolve needs.
        float a = Mathf::PI * (static_cast<float>(r) / Rings - 0.5f);
        profile.push_back({0.5f * std::cos(a), 0.5f * std::sin(a), std::cos(a), std::sin(a)});
    }
    return Revolve(profile);
}

MeshData MakeCapsule() {
    std::vector<ProfilePoint> profile;
    std::vector<ProfilePoint> top;
    AddHemisphere(profile, 0.5f, -0.5f, -1.0f);
    std::reverse(profile.begin(), profile.end());  // from the bottom pole up to the equator
    AddHemisphere(top, 0.5f, 0.5f, 1.0f);
    // Both equators stay, seven rows from each half, and the band Revolve makes between them is
    // the straight side from y = -0.5 to 0.5.
    profile.insert(profile.end(), top.begin(), top.end());
    return Revolve(profile);
}

MeshData MakeCylinder() {
    // The side has two rows with level normals. The caps repeat the rim with vertical normals, so
    // the edge is shaded sharp.
    MeshData m = Revolve({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
    // Caps as fans around a centre point.
    for (float y : {-1.0f, 1.0f}) {
        auto centre = static_cast<std::uint32_t>(m.positions.size());
        Vector3 n{0, y, 0};
        m.positions.push_back({0, y, 0});
        m.normals.push_back(n);
        m.uvs.push_back({0.5f, 0.5f});
        for (int s = 0; s <= Segments; ++s) {
            float a = 2.0f * Mathf::PI * static_cast<float>(s) / Segments;
            m.positions.push_back({0.5f * std::cos(a), y, 0.5f * std::sin(a)});
            m.normals.push_back(n);
            m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
        }
        // The rim starts at centre + 1 and holds 25 points, so the last step, s = 23, ends on
        // centre + 25, the repeat of the first point.
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(Segments); ++s) {
            // Counter-clockwise seen from outside: the bottom cap is seen from below.
            if (y > 0) {
                m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
            } else {
                m.indices.insert(m.indices.end(), {centre, centre + 2 + s, centre + 1 + s});
            }
        }
    }
    return m;
}

MeshData MakePlane() {
    MeshData m;
    AddFace(m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, Vector3::Up());
    return m;
}

MeshData MakeQuad() {
    MeshData m;
    AddFace(m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, Vector3::Back());
    return m;
}

// Only for shapes that enclose a solid: a plane marked this way would vanish when seen from
// behind.
MeshData Closed(MeshData m) {
    m.isClosed = true;
    return m;
}

}  // namespace

// The language guards the first initialisation of a local static against concurrent calls. The
// mesh keeps its revision, so the back end need not upload it again.
const MeshData& Shapes::Box() {
    static const MeshData m = Closed(MakeBox());
    return m;
}
const MeshData& Shapes::Sphere() {
    static const MeshData m = Closed(MakeSphere());
    return m;
}
const MeshData& Shapes::Capsule() {
    static const MeshData m = Closed(MakeCapsule());
    return m;
}
const MeshData& Shapes::Cylinder() {
    static const MeshData m = Closed(MakeCylinder());
    return m;
}
const MeshData& Shapes::Plane() {
    static const MeshData m = MakePlane();
    return m;
}
const MeshData& Shapes::Quad() {
    static const MeshData m = MakeQuad();
    return m;
}

}  // namespace platform
