#pragma once
// The 77 scenery pieces PC1..PC77: clusters of buildings and trees outside the ring, spread
// along it. The level scene holds them all, off, and switches them on in stages (Enableallnow;
// piece 76 stands on from the start, as the staged list never names it). The same pieces are
// stored templates "ThemePieces/PC" + number, which scenery triggers stream in.
#include "platform/core/Builder.h"

namespace content {

class TrackPath;

class Scenery {
  public:
    static constexpr int Pieces = 77;
    static constexpr int AlwaysOn = 76;

    static void RegisterTemplates();
    // Every piece, with the staged enabler, under one object.
    static platform::Ref<platform::SceneObject> BuildStaged();
    // A trigger "PC" + n tagged "ThemePiece" on the path for each piece from `first` to `last`,
    // 150 units before the piece's spot along the ring (the path follows the ring's start).
    static void StreamTriggers(const TrackPath& path, int first, int last,
                               platform::Transform& parent);
    // Units along the ring where piece n stands.
    [[nodiscard]] static float PieceAt(int n);
};

}  // namespace content
