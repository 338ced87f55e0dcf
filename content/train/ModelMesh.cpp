/*
 * Gathers boxes and wheels into one list of vertices and one of triangles, then turns them into a
 * mesh. Box and Wheel append to the lists and return the builder, so calls can be chained; Make
 * ends the chain. Each shape offsets its triangle indices by the vertices already present, which
 * lets shapes follow in any order.
 */
#include "content/train/ModelMesh.h"

#include <cmath>

namespace content {

using platform::Vector3;

namespace {

constexpr float Pi = 3.14159265f;

}  // namespace

// A corner's number holds its signs in three bits. Corner 5 is binary 101: x and z on the plus
// side, y on the minus side.
ModelMesh& ModelMesh::Box(Vector3 c, Vector3 s) {
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 8; ++i) {
        vertices.push_back({c.x + (i & 1 ? s.x : -s.x) / 2, c.y + (i & 2 ? s.y : -s.y) / 2,
                            c.z + (i & 4 ? s.z : -s.z) / 2});
    }
    // Six faces of the corners numbered by their x, y and z bits.
    static constexpr int Faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                        {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    // Splits a four-cornered face into two triangles, keeping the corner order of the table.
    for (const auto& f : Faces) {
        triangles.insert(triangles.end(), {base + f[0], base + f[1], base + f[2], base + f[0],
                                           base + f[2], base + f[3]});
    }
    return *this;
}

// Adds nine vertices a side, the centre and then eight on the rim, so the second side starts at
// base + 9.
ModelMesh& ModelMesh::Wheel(Vector3 c, float radius, float width) {
    constexpr int Sides = 8;
    const int base = static_cast<int>(vertices.size());
    for (int side : {-1, 1}) {
        vertices.push_back({c.x + side * width / 2, c.y, c.z});
        for (int i = 0; i < Sides; ++i) {
            float a = 2 * Pi * static_cast<float>(i) / Sides;
            vertices.push_back(
                {c.x + side * width / 2, c.y + radius * std::cos(a), c.z + radius * std::sin(a)});
        }
    }
    const int other = base + Sides + 1;
    for (int i = 0; i < Sides; ++i) {
        // The remainder closes the ring: for i = 7, a is base + 8 and b is back at base + 1.
        int a = base + 1 + i, b = base + 1 + (i + 1) % Sides;
        int a2 = other + 1 + i, b2 = other + 1 + (i + 1) % Sides;
        // One sector: a triangle on each flat side, then two for the tread between them.
        triangles.insert(triangles.end(), {base, b, a, other, a2, b2, a, b, b2, a, b2, a2});
    }
    return *this;
}

std::shared_ptr<const platform::Mesh> ModelMesh::Make(const std::string& name) const {
    return platform::Mesh::Create(name, vertices, triangles);
}

std::shared_ptr<const platform::Mesh> ModelMesh::Bogies(float length, float half) {
    ModelMesh m;
    const float wheel = 0.5f, frameY = -half + 0.55f;
    for (float end : {-1.0f, 1.0f}) {
        // A length of 14 puts the bogies at z -4.8 and 4.8. Wheel centres lie one radius above the
        // underside, so the wheels just touch it.
        const float z = end * (length / 2 - 2.2f);
        m.Box({0, frameY, z}, {2.4f, 0.35f, 3.2f});
        for (float dz : {-0.9f, 0.9f}) {
            for (float x : {-1.05f, 1.05f}) m.Wheel({x, -half + wheel, z + dz}, wheel, 0.25f);
        }
    }
    return m.Make("Bogies" + std::to_string(static_cast<int>(length)));
}

std::shared_ptr<const platform::Mesh> ModelMesh::Windows(float width, float z0, float z1, int count,
                                                         float y, float height) {
    ModelMesh m;
    // From -4 to 4 with four windows the pitch is 2: centres at -3, -1, 1 and 3, each window 1.4
    // long with 0.6 between.
    const float pitch = (z1 - z0) / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        const float z = z0 + pitch * (static_cast<float>(i) + 0.5f);
        // A little proud of the body's sides, so they show over its faces.
        m.Box({0, y, z}, {width + 0.06f, height, pitch * 0.7f});
    }
    return m.Make("Windows" + std::to_string(count));
}

}  // namespace content
