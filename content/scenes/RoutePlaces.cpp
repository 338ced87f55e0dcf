/*
 * Turns a distance along a route into a line, a position on it and a pose by walking the legs in
 * order. The clear-stretch test is built on that lookup, and the search for finish places runs the
 * test at each candidate. Network and route are held by reference, so both must outlive the
 * object.
 */
#include "content/scenes/RoutePlaces.h"

#include <cmath>

namespace content {

std::optional<RoutePlace> RoutePlaces::At(float along) const {
    RoutePlanner planner(net);
    float base = 0;
    for (const PlannedRoute::Leg& leg : route.legs) {
        float span = planner.Ahead(leg.line, leg.from, leg.to);
        if (along <= base + span) {
            const ResolvedLine& line = net.Lines()[static_cast<size_t>(leg.line)];
            // On a closed line the position wraps at the seam: from 900 on a ring of 1000, 200
            // further on is 100. The huge modulus leaves an open line's position unwrapped.
            float s =
                std::fmod(leg.from + (along - base), line.desc.closed ? line.path.Length() : 1e9f);
            return RoutePlace{leg.line, s, line.path.PoseAt(s)};
        }
        base += span;
    }
    return std::nullopt;
}

std::vector<float> RoutePlaces::FinishPlaces(int count) const {
    std::vector<float> places;
    for (float along = 700; static_cast<int>(places.size()) < count && along < route.length * 0.8f;
         along += 100) {
        if (!IsClear(along - 50, 100)) continue;
        places.push_back(along);
        // With the loop's own 100 the next candidate lies 1600 on: after a place at 700 comes
        // 2300.
        along += 1500;
    }
    return places;
}

bool RoutePlaces::IsClear(float along, float length) const {
    auto a = At(along), b = At(along + length);
    // Both ends must lie on one line, and a stretch over a ring's seam fails because its end has
    // the smaller position.
    if (!a || !b || a->line != b->line || b->at < a->at) return false;
    if (!net.Lines()[static_cast<size_t>(a->line)].path.IsStraight(a->at, b->at)) return false;
    for (const auto& stop : route.stops) {
        if (stop.along > along - 300 && stop.along < along + length + 300) return false;
    }
    for (const auto& j : route.junctions) {
        // The margin is longer before a junction than after it: a stretch of 100 from 650 fails
        // for a junction between 200 and 900.
        if (j.along > along - 450 && j.along < along + length + 150) return false;
    }
    for (const TrackJunction& j : net.Junctions()) {
        if (j.mainLine == a->line && j.at > a->at - 450 && j.at < b->at + 150) return false;
    }
    return true;
}

}  // namespace content
