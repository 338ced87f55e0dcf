#pragma once
// Reads the level file (JSON) and works out the level tables on a network. Faults are logged with
// the file, the level and the broken rule; a faulty level keeps safe table entries (its own start
// as destination, 120 seconds) so every table still has an entry per level.
#include <optional>
#include <string>

#include "content/levels/LevelDesign.h"
#include "content/network/TrackNetwork.h"

namespace content {

class LevelTableReader {
  public:
    static constexpr int Levels = 90;
    // LevelIndexes entries: the levels' 90, then the route map's slots 0..8 of start 9.
    static constexpr int RouteSlots = 99;

    [[nodiscard]] static LevelTables ReadFile(const std::string& path, const TrackNetwork& network);
    [[nodiscard]] static LevelTables ReadText(const std::string& text, const std::string& file,
                                              const TrackNetwork& network);
    // Seconds allowed for a route: twice a good run (full speed, the stops), plus a margin. A
    // counting level's run ends at its last finish trigger (`finishAt`, units from the start).
    // None when that does not fit an int.
    [[nodiscard]] static std::optional<int> TimeFor(const PlannedRoute& route,
                                                    const std::vector<float>& finishAt = {});
};

}  // namespace content
