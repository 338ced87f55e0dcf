/*
 * Makes numbered clusters of houses and trees beside the line named "Ring" and offers them in two
 * ways. One builds them all under a single holder for staged switching, the other registers a
 * factory per piece for loading by name. Both go through the same piece function, whose layout
 * depends on the number alone, so a piece looks the same either way. Stream triggers use the same
 * spacing rule to sit ahead of their pieces.
 */
#include "content/scenes/Scenery.h"

#include <string>

#include "content/ContentData.h"
#include "content/network/TrackTriggers.h"
#include "level/Enableallnow.h"
#include "platform/core/Resources.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

constexpr float Outside = -260;  // units left of the ring (outside it), clear of the spurs
constexpr Color Walls[] = {
    {0.85f, 0.75f, 0.6f}, {0.7f, 0.55f, 0.45f}, {0.9f, 0.9f, 0.85f}, {0.6f, 0.65f, 0.7f}};
constexpr Color Leaves{0.2f, 0.5f, 0.2f}, Trunk{0.4f, 0.3f, 0.2f}, RoofTiles{0.4f, 0.18f, 0.14f};

// Null when the network has no line of that name. Pieces then get a default pose, and PieceAt
// returns 0 for all of them.
const TrackPath* Ring() {
    const TrackNetwork& net = ContentData::Network();
    int ring = net.LineIndex("Ring");
    return ring < 0 ? nullptr : &net.Lines()[static_cast<size_t>(ring)].path;
}

// A few houses and trees; the mix and sizes follow the piece number.
Ref<SceneObject> Piece(int n) {
    const TrackPath* ring = Ring();
    TrackPose at = ring ? ring->PoseAt(Scenery::PieceAt(n)).Offset(Outside) : TrackPose{};
    auto piece = Build("PC" + std::to_string(n)).At(at.Position()).Euler({0, at.heading, 0});
    for (int h = 0; h < 2 + n % 3; ++h) {
        // The number of houses runs from 2 to 4 and heights from 6 to 17. Piece 1 has three
        // houses, the first 6 + 7 = 13 high and the second 6 + 10 = 16.
        float height = 6.0f + static_cast<float>((n * 7 + h * 3) % 12);
        // This position is local to the piece and hides the ring pose of the same name. Half the
        // height puts the house's foot at 0.
        const Vector3 at{static_cast<float>(h % 2) * 30 - 15, height / 2,
                         static_cast<float>(h) * 40 - 40};
        piece.Child("House")
            .At(at)
            .Scale({14, height, 18})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Walls[(n + h) % 4]);
        piece.Child("Roof")
            .At({at.x, height + 0.6f, at.z})
            .Scale({15, 1.2f, 19})
            .Add<MeshRenderer>(PrimitiveShape::Cube, RoofTiles);
    }
    for (int t = 0; t < 3; ++t) {
        auto tree = piece.Child("Tree").At(
            {40 + 12.0f * static_cast<float>(t), 0, 20.0f * static_cast<float>(t) - 20});
        tree.Child("Trunk").At({0, 2, 0}).Scale({1, 4, 1}).Add<MeshRenderer>(
            PrimitiveShape::Cylinder, Trunk);
        tree.Child("Crown").At({0, 6, 0}).Scale({6, 6, 6}).Add<MeshRenderer>(PrimitiveShape::Sphere,
                                                                             Leaves);
    }
    return piece;
}

}  // namespace

float Scenery::PieceAt(int n) {
    const TrackPath* ring = Ring();
    float length = ring ? ring->Length() : 0;
    // Dividing by one more than the count keeps the last piece short of the ring's end. On a ring
    // of 7800, piece 1 stands at 100 and piece 77 at 7700.
    return length * static_cast<float>(n) / static_cast<float>(Pieces + 1);
}

void Scenery::RegisterTemplates() {
    for (int n = 1; n <= Pieces; ++n) {
        // n is captured by value, since the factory runs after the loop variable is gone.
        Resources::Register("ThemePieces/PC" + std::to_string(n), [n] { return Piece(n); });
    }
}

Ref<SceneObject> Scenery::BuildStaged() {
    auto holder = Build("Scenery");
    std::vector<Ref<SceneObject>> pieces;
    for (int n = 1; n <= Pieces; ++n) {
        Ref<SceneObject> p = Piece(n);
        p->GetTransform().SetParent(&holder.GetTransform(), true);
        p->SetActive(n == AlwaysOn);
        // Piece n ends up at index n - 1 of the list given to the enabler.
        pieces.push_back(p);
    }
    holder.With<Enableallnow>([&](Enableallnow& e) { e.obj = pieces; });
    return holder;
}

void Scenery::StreamTriggers(const TrackPath& path, int first, int last, Transform& parent) {
    for (int n = first; n <= last; ++n) {
        // A piece beyond the path's end counts as 10 before that end, and a trigger never lies
        // below 5. On a path of 1000, a piece at 1200 gives 990 and a trigger at 840; a piece at
        // 100 gives 5.
        float s = std::min(PieceAt(n), path.Length() - 10);
        TrackTriggers::Make("PC" + std::to_string(n), "ThemePiece", path, std::max(s - 150, 5.0f),
                            4, true, parent);
    }
}

}  // namespace content
