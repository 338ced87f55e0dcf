#pragma once
// Poses along a planned route, by distance from its start, for placing what a level adds.
#include <optional>
#include <vector>

#include "content/network/RoutePlanner.h"

namespace content {

struct RoutePlace {
    int line = -1;
    float at = 0;  // units along the line
    TrackPose pose;
};

class RoutePlaces {
  public:
    RoutePlaces(const TrackNetwork& network, const PlannedRoute& route)
        : net(network), route(route) {}

    // The place `along` units from the route's start; none beyond its end.
    [[nodiscard]] std::optional<RoutePlace> At(float along) const;
    // True when a straight stretch of `length` starts there, clear of stops and junctions.
    [[nodiscard]] bool IsClear(float along, float length) const;
    // Where a counting level's `count` finish triggers go: units from the start, in order, on
    // clear straights of the route's first part, 1500 units or more apart. Fewer when the route
    // is too short for them all.
    [[nodiscard]] std::vector<float> FinishPlaces(int count) const;

  private:
    const TrackNetwork& net;
    const PlannedRoute& route;
};

}  // namespace content
