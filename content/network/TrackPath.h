#pragma once
// The centre line of one track line: its pieces laid end to end from a start pose, and the pose
// at any distance along it.
#include <vector>

#include "content/network/NetworkDescription.h"
#include "content/network/TrackPose.h"

namespace content {

class TrackPath {
  public:
    TrackPath() = default;
    TrackPath(TrackPose start, std::vector<TrackPiece> pieces);

    [[nodiscard]] float Length() const { return length; }  // units
    // The pose `s` units along the line, clamped to its ends.
    [[nodiscard]] TrackPose PoseAt(float s) const;
    [[nodiscard]] TrackPose End() const { return PoseAt(length); }
    // True when the stretch from s0 to s1 lies on one straight piece.
    [[nodiscard]] bool IsStraight(float s0, float s1) const;

    // One piece with the distance and pose where it starts.
    struct Laid {
        TrackPiece piece;
        float from = 0;  // units along the line
        TrackPose start;
    };
    [[nodiscard]] const std::vector<Laid>& Pieces() const { return laid; }

  private:
    [[nodiscard]] static TrackPose Along(const Laid& p, float s);  // s from the piece's start
    [[nodiscard]] const Laid* PieceAt(float s) const;

    std::vector<Laid> laid;
    float length = 0;
    TrackPose start;
};

}  // namespace content
