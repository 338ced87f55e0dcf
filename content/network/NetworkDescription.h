#pragma once
// The railway as the network file describes it: lines made of straights and arcs, the junctions
// where one line leaves or joins another, and the stations along them. Plain data, as read;
// TrackNetwork resolves it into geometry.
#include <optional>
#include <string>
#include <vector>

namespace content {

// One piece of a line: a straight (radius 0) or an arc.
struct TrackPiece {
    float straight = 0;     // units, > 0 for a straight
    float radius = 0;       // units, ≥ 150 for an arc
    float turnDegrees = 0;  // arc only: + turns right, − left; 0 < |turn| ≤ 180
    [[nodiscard]] bool IsArc() const { return radius > 0; }
    [[nodiscard]] float Length() const;  // units along the centre line
};

// Where a line leaves or joins another one. The junction's switch point is `at` units along the
// other line; `side` is the side of the other line the branch lies on (+1 right, −1 left).
struct LineJoint {
    std::string line;
    float at = 0;
    int side = 0;
};

struct TrackLine {
    std::string name;
    int item = 0;  // position in the file's "lines", for messages
    float startX = 0, startZ = 0;
    float startHeading = 0;         // yaw, degrees (0 faces +z, 90 faces +x)
    std::optional<LineJoint> from;  // leaves another line there (a facing junction)
    std::optional<LineJoint> to;    // joins another line there (a trailing junction)
    bool closed = false;            // ends where it starts (a ring)
    bool buffer = false;            // ends at a buffer stop with an obstacle
    std::vector<TrackPiece> pieces;
};

// A main station (number 0..9) or a middle station (one letter) on a line.
struct StationSite {
    std::string name;  // the NAME of the finish point, upper case
    int number = -1;   // main stations: 0..9
    char letter = 0;   // middle stations: the character after "StationMiddle"
    std::string line;
    float at = 0;  // units along the line: the stop point
    int item = 0;  // position in the file's list, for messages
    [[nodiscard]] bool IsMiddle() const { return letter != 0; }
};

struct NetworkDescription {
    std::string file;  // where it was read from, for messages
    std::vector<TrackLine> lines;
    std::vector<StationSite> stations;        // main
    std::vector<StationSite> middleStations;  // middle
    float savePointSpacing = 500;             // units along each line
    float groundMinX = -5200, groundMaxX = 5200, groundMinZ = -9200, groundMaxZ = -800;
};

}  // namespace content
