/*
 * Lays pieces end to end, each starting at the pose where the one before it ends, and answers
 * distance queries by finding the piece that holds the distance and measuring on from its start. A
 * path without pieces has length 0 and yields its start pose.
 */
#include "content/network/TrackPath.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace content {

using platform::Mathf;

// Arc length is radius times the turn in radians: radius 100 through 90 degrees gives about 157.
float TrackPiece::Length() const {
    return IsArc() ? radius * std::fabs(turnDegrees) * Mathf::Deg2Rad : straight;
}

TrackPath::TrackPath(TrackPose startPose, std::vector<TrackPiece> pieces) : start(startPose) {
    TrackPose at = startPose;
    double s = 0;
    for (const TrackPiece& p : pieces) {
        laid.push_back({p, static_cast<float>(s), at});
        at = Along(laid.back(), p.Length());
        s += p.Length();
    }
    length = static_cast<float>(s);
}

TrackPose TrackPath::Along(const Laid& p, float s) {
    const TrackPose& a = p.start;
    if (!p.piece.IsArc()) {
        platform::Vector3 f = a.Forward();
        return {a.x + f.x * s, a.z + f.z * s, a.heading};
    }
    // An arc turns about a centre on its inner side; right turns (+) have it on the right.
    double sign = p.piece.turnDegrees > 0 ? 1 : -1;
    double r = p.piece.radius;
    double h0 = a.heading * Mathf::Deg2Rad;
    // Heading 0 at the origin, turning right at radius 100, has its centre at (100, 0); a quarter
    // turn ends at (100, 100) heading 90.
    double h1 = h0 + sign * s / r;
    // Right of heading h is (cos h, −sin h).
    double cx = a.x + sign * r * std::cos(h0), cz = a.z - sign * r * std::sin(h0);
    float x = static_cast<float>(cx - sign * r * std::cos(h1));
    float z = static_cast<float>(cz + sign * r * std::sin(h1));
    return {x, z, WrapDegrees(static_cast<float>(h1 * Mathf::Rad2Deg))};
}

const TrackPath::Laid* TrackPath::PieceAt(float s) const {
    if (laid.empty()) return nullptr;
    // Finds the first piece starting after s and steps back one, so a distance on a boundary
    // belongs to the later piece.
    auto it = std::upper_bound(laid.begin(), laid.end(), s,
                               [](float v, const Laid& p) { return v < p.from; });
    return it == laid.begin() ? &laid.front() : &*(it - 1);
}

TrackPose TrackPath::PoseAt(float s) const {
    s = std::clamp(s, 0.0f, length);
    const Laid* p = PieceAt(s);
    return p ? Along(*p, s - p->from) : start;
}

bool TrackPath::IsStraight(float s0, float s1) const {
    if (s0 < -0.01f || s1 > length + 0.01f) return false;
    // The small step forward keeps a stretch that begins on a boundary from being looked up in the
    // piece before it.
    const Laid* p = PieceAt(s0 + 0.01f);
    return p && !p->piece.IsArc() && s1 <= p->from + p->piece.Length() + 0.01f;
}

}  // namespace content
