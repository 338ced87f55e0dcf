#include "content/network/GuideLayer.h"

#include <algorithm>
#include <cmath>

#include "content/network/TrackMeasures.h"
#include "platform/core/Builder.h"
#include "platform/core/Mathf.h"

namespace content {

using namespace platform;

namespace {

Ref<BoxCollider> Box(Vector3 a, Vector3 b, Transform& parent, const std::string& name) {
    Vector3 d = b - a;
    auto wall = Build(name, &parent)
                    .At((a + b) * 0.5f + Vector3{0, track::GuideHeight / 2, 0})
                    .Euler({0, WrapDegrees(std::atan2(d.x, d.z) * Mathf::Rad2Deg), 0});
    wall.Add<BoxCollider>(BoxColliderDef{
        .size = {track::GuideThickness, track::GuideHeight, d.Magnitude() + track::GuideOverlap},
        .isGuide = true,
        .friction = 0});
    return wall.Get<BoxCollider>();
}

Vector3 Edge(const TrackPath& path, float s, int side) {
    return path.PoseAt(s).Offset(static_cast<float>(side) * track::GuideOffset).Position();
}

}  // namespace

std::vector<Ref<BoxCollider>> GuideLayer::Lay(const TrackPath& path, int side, float s0, float s1,
                                              Transform& parent, const std::string& name) {
    std::vector<Ref<BoxCollider>> made;
    for (const TrackPath::Laid& p : path.Pieces()) {
        float a = std::max(s0, p.from), b = std::min(s1, p.from + p.piece.Length());
        float step = p.piece.IsArc() ? track::ArcGuide : track::StraightGuide;
        // Equal boxes across the stretch, none longer than the step.
        int count = std::max(1, static_cast<int>(std::ceil((b - a) / step - 1e-3f)));
        float each = (b - a) / static_cast<float>(count);
        for (int i = 0; b - a > 0.01f && i < count; ++i) {
            float from = a + each * static_cast<float>(i);
            made.push_back(
                Box(Edge(path, from, side), Edge(path, from + each, side), parent, name));
        }
    }
    return made;
}

Ref<BoxCollider> GuideLayer::Blade(const TrackPath& path, int side, float s0, float s1,
                                   Transform& parent, const std::string& name) {
    return Box(Edge(path, s0, side), Edge(path, s1, side), parent, name);
}

}  // namespace content
