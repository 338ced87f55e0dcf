#include "content/scenes/MapView.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/ContentLayers.h"
#include "content/scenes/MapMarker.h"
#include "content/ui/Kit.h"
#include "platform/core/Builder.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/TextMesh.h"

namespace content {

using namespace platform;

namespace {

// Heights under the map camera (at 3000): ground, line bands, then the markers over the names.
constexpr float GroundY = 50, EdgeY = 100, LineY = 110, DestinationY = 700, TrainY = 800;
// At the map's middle zoom a pixel is about 14 units: the band shows 8 pixels wide, its light
// core 4.
constexpr float EdgeWidth = 110, LineWidth = 55;
constexpr float Step = 30;  // units between the band's cross-sections
constexpr Color Ground{0.2f, 0.3f, 0.2f}, Edge{0.08f, 0.08f, 0.1f}, Line{0.95f, 0.9f, 0.75f},
    TrainTint{0.35f, 0.95f, 1.0f};
constexpr float MarkerSize = 900;  // units across: about 60 pixels at the middle zoom

// Every line as one flat band; triangles both ways, so it shows whichever side is up.
std::shared_ptr<const Mesh> Bands(const TrackNetwork& net, float width, float y) {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (const ResolvedLine& line : net.Lines()) {
        const float length = line.path.Length();
        if (length <= 0) continue;
        const int first = static_cast<int>(v.size());
        const int steps = static_cast<int>(std::ceil(length / Step));
        for (int i = 0; i <= steps; ++i) {
            TrackPose p = line.path.PoseAt(length * static_cast<float>(i) / steps);
            float h = p.heading * 3.14159265f / 180;
            Vector3 side{std::cos(h) * width / 2, 0, -std::sin(h) * width / 2};
            v.push_back(p.Position(y) - side);
            v.push_back(p.Position(y) + side);
        }
        for (int i = 0; i < steps; ++i) {
            int a = first + 2 * i;
            t.insert(t.end(), {a, a + 1, a + 3, a, a + 3, a + 2, a, a + 3, a + 1, a, a + 2, a + 3});
        }
    }
    return Mesh::Create("MapLines", std::move(v), std::move(t));
}

ObjectBuilder OnMap(ObjectBuilder parent, const std::string& name) {
    return parent.Child(name).Layer(layers::Map);
}

}  // namespace

void MapView::Build(const TrackNetwork& net, std::optional<Vector3> destination) {
    auto map = platform::Build("MapView").Layer(layers::Map);
    // Wider than the map camera ever shows.
    OnMap(map, "Ground")
        .At({0, GroundY, -5000})
        .Scale({4000, 1, 4000})
        .Add<MeshRenderer>(PrimitiveShape::Plane, Ground);
    OnMap(map, "LineEdges").Add<MeshRenderer>(Bands(net, EdgeWidth, EdgeY), Edge);
    OnMap(map, "Lines").Add<MeshRenderer>(Bands(net, LineWidth, LineY), Line);
    if (destination) {
        const float scale = MarkerSize / 1.28f;
        auto goal = OnMap(map, "DestinationMarker")
                        .At({destination->x, DestinationY, destination->z})
                        .Euler({90, 270, 0})
                        .Scale({scale, scale, 1});
        goal.Add<SpriteRenderer>(kit::StarSprite(true));
    }
    const float scale = MarkerSize / 1.28f;
    OnMap(map, "TrainMarker")
        .At({0, TrainY, 0})
        .Scale({scale, scale, 1})
        .Add<SpriteRenderer>(kit::ArrowSprite(), TrainTint)
        .With<MapMarker>([](MapMarker& m) { m.Height = TrainY; });
}

}  // namespace content
