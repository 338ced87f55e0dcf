#pragma once
// Turns a resolved network into scene objects: the ground, the rails to draw, the guide
// colliders, the junction pairs with their "Turntrigger" volumes and "SetorReset" groups, save
// points, station-reach hints, buffer stops and the stations with their finish points.
//
// Every trigger whose crossing is heading-tested ("SetorReset", "Savepoint", "StationReach")
// faces against the way trains run on its line, so a train crossing it forward passes the test.
#include "content/network/BuiltTrack.h"
#include "content/network/TrackNetwork.h"
#include "platform/core/Transform.h"

namespace content {

class TrackBuilder {
  public:
    // Builds under `parent` (none: at the scene root). Call inside a BuildScope.
    static BuiltTrack Build(const TrackNetwork& network, platform::Transform* parent = nullptr);
};

}  // namespace content
