#include "content/network/RailMesh.h"

#include <algorithm>
#include <vector>

namespace content {
namespace {

using platform::Vector3;

constexpr float RailWidth = 0.15f, RailHeight = 0.25f, BedWidth = 2.6f, BedHeight = 0.05f;

// Distances along the path where the mesh bends: piece ends, and every 4 units on arcs.
std::vector<float> Cuts(const TrackPath& path, float s0, float s1) {
    std::vector<float> out{s0, s1};
    for (const TrackPath::Laid& p : path.Pieces()) {
        float end = p.from + p.piece.Length();
        float step = p.piece.IsArc() ? 4.0f : p.piece.Length();
        for (float s = p.from; s < end + step; s += step) {
            float c = std::min(s, end);
            if (c > s0 + 0.01f && c < s1 - 0.01f) out.push_back(c);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

// The cross-section, left to right: the bed's top edge, then each rail's outer foot, top
// corners and inner foot. Consecutive points are joined along the track.
struct Point {
    float lateral, height;
};
constexpr float G = RailMesh::Gauge / 2, W = RailWidth / 2;
constexpr Point Section[] = {
    {-BedWidth / 2, BedHeight}, {BedWidth / 2, BedHeight}, {-G - W, BedHeight},
    {-G - W, RailHeight},       {-G + W, RailHeight},      {-G + W, BedHeight},
    {G - W, BedHeight},         {G - W, RailHeight},       {G + W, RailHeight},
    {G + W, BedHeight},
};
constexpr int PerCut = sizeof(Section) / sizeof(Section[0]);
// Faces as pairs of section points: the bed, then each rail's three faces.
constexpr int Faces[][2] = {{0, 1}, {2, 3}, {3, 4}, {4, 5}, {6, 7}, {7, 8}, {8, 9}};

}  // namespace

std::shared_ptr<const platform::Mesh> RailMesh::Make(const std::string& name, const TrackPath& path,
                                                     float s0, float s1) {
    std::vector<float> cuts = Cuts(path, s0, s1);
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (size_t c = 0; c < cuts.size(); ++c) {
        TrackPose pose = path.PoseAt(cuts[c]);
        for (const Point& p : Section)
            vertices.push_back(pose.Offset(p.lateral).Position(p.height));
        if (c == 0) continue;
        int a = static_cast<int>((c - 1) * PerCut), b = static_cast<int>(c * PerCut);
        for (const auto& f : Faces) {
            // Counter-clockwise seen from above or from outside the rail.
            triangles.insert(triangles.end(),
                             {a + f[0], b + f[0], b + f[1], a + f[0], b + f[1], a + f[1]});
        }
    }
    return platform::Mesh::Create(name, std::move(vertices), std::move(triangles));
}

}  // namespace content
