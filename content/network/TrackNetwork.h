#pragma once
// A network description resolved into geometry: each line's centre line in the world, the
// junctions where lines leave and join, and the stations' stop points. Resolving checks what
// the guides need (junctions on straights, branches that leave at the frog angle, joins that
// meet their line, stations on a straight platform) and logs each fault with its item; faulty
// lines, junctions and stations are left out and the rest stands.
#include <string>
#include <vector>

#include "content/network/NetworkDescription.h"
#include "content/network/TrackPath.h"

namespace content {

// Where a branch meets its line. A facing junction (Diverge) is where trains running along the
// main line may turn off; a trailing one (Merge) is where the branch runs back in.
struct TrackJunction {
    enum class Kind { Diverge, Merge };
    Kind kind = Kind::Diverge;
    int mainLine = -1;  // index into TrackNetwork::Lines()
    int branchLine = -1;
    float at = 0;  // switch point, units along the main line
    int side = 0;  // side of the main line the branch lies on: +1 right, −1 left
};

struct ResolvedLine {
    TrackLine desc;
    TrackPath path;
};

struct ResolvedStation {
    StationSite site;
    int line = -1;
    TrackPose stop;  // the stop point, facing the way trains run
};

class TrackNetwork {
  public:
    static constexpr float FrogDegrees = 4;   // a branch leaves its line at this yaw
    static constexpr float BladeLength = 64;  // units from the switch point to where the two
                                              // tracks' bodies clear each other's guides
    static constexpr float Approach = 420;    // units before a switch kept free for its triggers
    static constexpr float Platform = 150;    // units of straight before a stop point

    // Resolves the description; faults are logged naming `network.file`.
    explicit TrackNetwork(const NetworkDescription& network);

    [[nodiscard]] const std::vector<ResolvedLine>& Lines() const { return lines; }
    [[nodiscard]] const std::vector<TrackJunction>& Junctions() const { return junctions; }
    [[nodiscard]] const std::vector<ResolvedStation>& Stations() const { return stations; }
    [[nodiscard]] const std::vector<ResolvedStation>& MiddleStations() const { return middles; }
    [[nodiscard]] const NetworkDescription& Description() const { return description; }
    [[nodiscard]] int LineIndex(const std::string& name) const;  // −1 when none
    [[nodiscard]] int Errors() const { return errors; }

  private:
    void ResolveLine(const TrackLine& line);
    bool CheckBranchStart(const TrackLine& line, int parent, TrackPose& start);
    bool CheckJoin(const TrackLine& line, const TrackPath& path, int& parent);
    void ResolveStation(const StationSite& site, bool middle);
    [[nodiscard]] bool InJunctionZone(int line, float s) const;
    void Fault(const std::string& item, const std::string& what);

    NetworkDescription description;
    std::vector<ResolvedLine> lines;
    std::vector<TrackJunction> junctions;
    std::vector<ResolvedStation> stations;
    std::vector<ResolvedStation> middles;
    int errors = 0;
};

}  // namespace content
