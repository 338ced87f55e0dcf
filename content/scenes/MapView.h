#pragma once
// What the map camera shows, on the map's own layer: a plain ground, every line drawn as a band
// several pixels wide at map scale, the destination's marker and the train's marker.
#include <optional>

#include "content/network/TrackNetwork.h"
#include "platform/core/Vector3.h"

namespace content {

class MapView {
  public:
    // `destination`: where the level ends (a station's stop point), if it has one.
    static void Build(const TrackNetwork& net, std::optional<platform::Vector3> destination);
};

}  // namespace content
