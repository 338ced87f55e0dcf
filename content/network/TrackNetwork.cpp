/*
 * Turns a network description into stored lines, junctions and stations, keeping just the items
 * that pass their checks. Lines are resolved in their described order and stations after them,
 * because a lookup sees only what was accepted earlier: a branch or join needs its main line
 * stored already, and a line left out for a fault makes whatever refers to it fault too. A line's
 * junctions are recorded once it is stored, so the spacing checks of later lines and stations take
 * them into account. Line indices stay valid because the list only grows.
 */
#include "content/network/TrackNetwork.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace content {
namespace {

std::string Num(float v) {
    return platform::Format::Float(v);
}

std::string LineItem(const TrackLine& line) {
    return "lines[" + std::to_string(line.item) + "] '" + line.name + "'";
}

// Fills in gap and turn on failure too, since the callers print them. The turn goes through
// DeltaDegrees, so headings of 359.8 and 0.1 count as about 0.3 degrees apart, not 359.7.
bool SamePose(const TrackPose& a, const TrackPose& b, float& gap, float& turn) {
    gap = std::hypot(a.x - b.x, a.z - b.z);
    turn = std::fabs(DeltaDegrees(a.heading, b.heading));
    return gap <= 1.0f && turn <= 0.5f;
}

}  // namespace

TrackNetwork::TrackNetwork(const NetworkDescription& network) : description(network) {
    for (const TrackLine& line : network.lines) ResolveLine(line);
    for (const StationSite& s : network.stations) ResolveStation(s, false);
    for (const StationSite& s : network.middleStations) ResolveStation(s, true);
}

int TrackNetwork::LineIndex(const std::string& name) const {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].desc.name == name) return static_cast<int>(i);
    }
    return -1;
}

// Only counts and logs; the caller must return before storing the item.
void TrackNetwork::Fault(const std::string& item, const std::string& what) {
    ++errors;
    platform::Log::Error("CONTENT: network '" + description.file + "': " + item + ": " + what);
}

// Range ends count as inside. A Diverge at 1000 takes 580 to 1064 of its main line, a Merge at
// 1000 takes 580 to 1000.
bool TrackNetwork::InJunctionZone(int line, float s) const {
    for (const TrackJunction& j : junctions) {
        float end = j.kind == TrackJunction::Kind::Diverge ? j.at + BladeLength : j.at;
        if (j.mainLine == line && s >= j.at - Approach && s <= end) return true;
        // The branch's own ends carry the blade and the track-group triggers.
        if (j.branchLine != line) continue;
        float length = lines[line].path.Length();
        if (j.kind == TrackJunction::Kind::Diverge && s <= BladeLength + 20) return true;
        if (j.kind == TrackJunction::Kind::Merge && s >= length - Approach) return true;
    }
    return false;
}

// Writes the branch's first pose to start only when every check passes. The line must have at
// least one piece, since front() is read untested.
bool TrackNetwork::CheckBranchStart(const TrackLine& line, int parent, TrackPose& start) {
    const LineJoint& from = *line.from;
    if (parent < 0) {
        Fault(LineItem(line), "'from.line' names no line defined before it: \"" + from.line + "\"");
        return false;
    }
    const TrackPath& main = lines[parent].path;
    if (from.at < Approach || !main.IsStraight(from.at, from.at + BladeLength)) {
        Fault(LineItem(line), "the junction at " + Num(from.at) + " on '" + from.line +
                                  "' must lie on a straight, at least " + Num(Approach) +
                                  " from its start and " + Num(BladeLength) + " before its end");
        return false;
    }
    // Testing the two ends is enough: the blade is 64 units long and a main-line zone at least
    // 420, so no such zone fits between them.
    if (InJunctionZone(parent, from.at) || InJunctionZone(parent, from.at + BladeLength)) {
        Fault(LineItem(line), "the junction at " + Num(from.at) + " on '" + from.line +
                                  "' overlaps another junction");
        return false;
    }
    if (line.pieces.front().IsArc() || line.pieces.front().straight < BladeLength) {
        Fault(LineItem(line),
              "a branch must start with a straight of at least " + Num(BladeLength));
        return false;
    }
    start = main.PoseAt(from.at);
    // Positive yaw turns right: off a main line heading 90, side +1 starts the branch at 94 and
    // side -1 at 86.
    start.heading = WrapDegrees(start.heading + static_cast<float>(from.side) * FrogDegrees);
    return true;
}

bool TrackNetwork::CheckJoin(const TrackLine& line, const TrackPath& path, int& parent) {
    const LineJoint& to = *line.to;
    parent = LineIndex(to.line);
    if (parent < 0) {
        Fault(LineItem(line), "'to.line' names no line defined before it: \"" + to.line + "\"");
        return false;
    }
    const TrackPath& main = lines[parent].path;
    // The straight must lie before the join, where the two tracks close in; for a branch it lies
    // after the switch point.
    if (to.at < Approach || !main.IsStraight(to.at - BladeLength, to.at)) {
        Fault(LineItem(line), "the join at " + Num(to.at) + " on '" + to.line +
                                  "' must lie on a straight, at least " + Num(Approach) +
                                  " from its start");
        return false;
    }
    if (InJunctionZone(parent, to.at) || InJunctionZone(parent, to.at - Approach)) {
        Fault(LineItem(line),
              "the join at " + Num(to.at) + " on '" + to.line + "' overlaps another junction");
        return false;
    }
    if (line.pieces.back().IsArc() || line.pieces.back().straight < BladeLength) {
        Fault(LineItem(line),
              "a joining line must end with a straight of at least " + Num(BladeLength));
        return false;
    }
    TrackPose want = main.PoseAt(to.at);
    // The sign is the reverse of a branch start, because a line lying on the right has to run
    // leftward to come in: with the main line heading 90 and side +1, it must arrive at 86.
    want.heading = WrapDegrees(want.heading - static_cast<float>(to.side) * FrogDegrees);
    TrackPose end = path.End();
    float gap = 0, turn = 0;
    if (!SamePose(end, want, gap, turn)) {
        Fault(LineItem(line), "it ends " + Num(gap) + " units and " + Num(turn) +
                                  " degrees away from its join at " + Num(to.at) + " on '" +
                                  to.line + "' (at most 1 unit and 0.5 degrees)");
        return false;
    }
    return true;
}

// Stores the line only after its start, join and closure have passed, so a fault leaves no line or
// junction behind. Not being stored yet, the line cannot find itself as its own parent.
void TrackNetwork::ResolveLine(const TrackLine& line) {
    if (LineIndex(line.name) >= 0) return Fault(LineItem(line), "another line has this name");
    TrackPose start{line.startX, line.startZ, WrapDegrees(line.startHeading)};
    int from = line.from ? LineIndex(line.from->line) : -1;
    if (line.from && !CheckBranchStart(line, from, start)) return;
    TrackPath path(start, line.pieces);
    int to = -1;
    if (line.to && !CheckJoin(line, path, to)) return;
    float gap = 0, turn = 0;
    if (line.closed && !SamePose(path.End(), start, gap, turn)) {
        return Fault(LineItem(line), "a closed line must end where it starts; it ends " + Num(gap) +
                                         " units and " + Num(turn) + " degrees away");
    }
    lines.push_back({line, path});
    int self = static_cast<int>(lines.size()) - 1;
    if (line.from)
        junctions.push_back(
            {TrackJunction::Kind::Diverge, from, self, line.from->at, line.from->side});
    if (line.to)
        junctions.push_back({TrackJunction::Kind::Merge, to, self, line.to->at, line.to->side});
}

void TrackNetwork::ResolveStation(const StationSite& site, bool middle) {
    std::string item = std::string(middle ? "middleStations[" : "stations[") +
                       std::to_string(site.item) + "] '" + site.name + "'";
    int line = LineIndex(site.line);
    if (line < 0) return Fault(item, "'line' names no line: \"" + site.line + "\"");
    const TrackPath& path = lines[line].path;
    if (!path.IsStraight(site.at - Platform, site.at + 20)) {
        return Fault(item, "the stop point at " + Num(site.at) + " on '" + site.line +
                               "' needs a straight from " + Num(Platform) +
                               " before it to 20 after it");
    }
    // The platform stretch is 150 units, shorter than a main-line zone, so testing its two ends
    // finds any overlap with one.
    if (InJunctionZone(line, site.at) || InJunctionZone(line, site.at - Platform)) {
        return Fault(item, "the stop point at " + Num(site.at) + " on '" + site.line +
                               "' lies in a junction's approach");
    }
    auto& list = middle ? middles : stations;
    // Duplicates are sought within one list, among accepted stations: a middle station may share
    // its name with an ordinary one.
    for (const ResolvedStation& other : list) {
        bool same = middle ? other.site.letter == site.letter || other.site.name == site.name
                           : other.site.number == site.number || other.site.name == site.name;
        if (same)
            return Fault(item, "another station has this " +
                                   std::string(middle ? "letter or name" : "number or name"));
    }
    list.push_back({site, line, path.PoseAt(site.at)});
}

}  // namespace content
