#pragma once
// The stations of a network: for a main station its platform object (turned and shown by the
// station set-up, with its announcement sources) and its finish point "Station" + NAME; for a
// middle station its finish point "StationMiddle" + letter + NAME with a small platform. Each
// finish point carries a CheckStation and a child trigger of the same name tagged
// "FinishStation" at the stop point, and a "StationReach" hint lies before each station.
#include "content/network/BuiltTrack.h"
#include "content/network/TrackNetwork.h"

namespace content {

class StationBuilder {
  public:
    static constexpr float TriggerBehind =
        30;  // the finish trigger reaches this far before the stop point
    static constexpr float TriggerAhead = 10;  // and this far past it

    static void Build(const TrackNetwork& network, platform::Transform& parent, BuiltTrack& built);
    // The finish point's name: "Station" + NAME, or "StationMiddle" + letter + NAME.
    [[nodiscard]] static std::string FinishName(const StationSite& site);
};

}  // namespace content
