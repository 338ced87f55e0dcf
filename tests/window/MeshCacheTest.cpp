// Generated meshes as the window draws them: corners shared where place and normal agree, and
// solids marked closed only when their surface has no hole and its fronts face out.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/window/MeshCache.h"

using namespace platform;

namespace {

// A box of 2 units, corner i at x = ±1 (bit 0), y = ±1 (bit 1), z = ±1 (bit 2); each face
// counter-clockwise seen from outside.
std::vector<Vector3> BoxCorners() {
    std::vector<Vector3> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f});
    return v;
}

constexpr int Faces[6][4] = {{0, 1, 3, 2}, {4, 6, 7, 5}, {0, 2, 6, 4},
                             {1, 5, 7, 3}, {1, 0, 4, 5}, {2, 3, 7, 6}};

std::vector<int> BoxTriangles(int faces = 6) {
    std::vector<int> t;
    for (int f = 0; f < faces; ++f) {
        const int* q = Faces[f];
        t.insert(t.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    }
    return t;
}

TEST(MeshCacheTest, ABoxIsClosedAndEachFaceSharesItsCorners) {
    DrawableMesh d = MeshCache::Convert(*Mesh::Create("box", BoxCorners(), BoxTriangles()));
    EXPECT_TRUE(d.data.isClosed);
    EXPECT_TRUE(d.data.IsValid());
    EXPECT_EQ(d.data.indices.size(), 36u);
    // A corner of three faces is three vertices, one per normal; two triangles of a face share.
    EXPECT_EQ(d.data.positions.size(), 24u);
    for (std::size_t i = 0; i < d.data.indices.size(); i += 3) {
        Vector3 n = d.data.normals[d.data.indices[i]];
        for (std::size_t k = 1; k < 3; ++k)
            EXPECT_EQ((d.data.normals[d.data.indices[i + k]] - n).SqrMagnitude(), 0.0f)
                << "triangle " << i / 3 << " is not flat";
    }
}

TEST(MeshCacheTest, OnlyAWholeOutwardSurfaceIsClosed) {
    struct Case {
        const char* what;
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
    };
    std::vector<int> inward = BoxTriangles();
    for (std::size_t i = 0; i < inward.size(); i += 3) std::swap(inward[i + 1], inward[i + 2]);
    std::vector<int> twisted = BoxTriangles();
    std::swap(twisted[1], twisted[2]);  // one triangle wound the other way
    // The same box with each face's corners made anew: places, not indices, make the surface.
    std::vector<Vector3> split;
    std::vector<int> splitTriangles;
    for (int i : BoxTriangles()) {
        splitTriangles.push_back(static_cast<int>(split.size()));
        split.push_back(BoxCorners()[static_cast<std::size_t>(i)]);
    }
    const Case cases[] = {
        {"box without its top", BoxCorners(), BoxTriangles(5)},
        {"box wound inward", BoxCorners(), inward},
        {"box with one triangle turned", BoxCorners(), twisted},
        {"single square", {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {0, 1, 2, 0, 2, 3}},
        {"both sides of a square",
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
         {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2}},
    };
    for (const Case& c : cases) {
        DrawableMesh d = MeshCache::Convert(*Mesh::Create(c.what, c.vertices, c.triangles));
        EXPECT_FALSE(d.data.isClosed) << c.what;
    }
    EXPECT_TRUE(MeshCache::Convert(*Mesh::Create("split", split, splitTriangles)).data.isClosed);
}

}  // namespace
