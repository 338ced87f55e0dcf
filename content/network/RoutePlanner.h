#pragma once
// Routes on a resolved network for trains running forward: the shortest way from a stop point
// to another, the junctions it takes and passes, and the stations it stops at on the way.
#include <optional>
#include <vector>

#include "content/network/TrackNetwork.h"

namespace content {

// A place on the network: `at` units along line `line`.
struct TrackPlace {
    int line = -1;
    float at = 0;
};

struct PlannedRoute {
    struct Leg {
        int line;
        float from, to;  // units along the line; on a closed line `to` may wrap below `from`
    };
    struct Junction {
        int index;    // into TrackNetwork::Junctions()
        bool take;    // the train turns onto the branch here (a facing junction)
        float along;  // units from the route's start to the switch point
    };
    struct Stop {
        const ResolvedStation* station;  // a main or middle station whose finish point it passes
        float along;
    };
    std::vector<Leg> legs;
    std::vector<Junction> junctions;  // facing junctions passed or taken, in order
    std::vector<Stop> stops;          // in order; the last is the destination
    float length = 0;
};

class RoutePlanner {
  public:
    explicit RoutePlanner(const TrackNetwork& network) : net(network) {}

    // The shortest forward route from `from` to `to`, or none when `to` cannot be reached.
    // `skip` is the station the train starts at (its finish point is off): no stop there.
    [[nodiscard]] std::optional<PlannedRoute> Plan(TrackPlace from, TrackPlace to,
                                                   const ResolvedStation* skip = nullptr) const;
    // Units from `a` forward to `b` on one line; negative when b lies behind on an open line.
    [[nodiscard]] float Ahead(int line, float a, float b) const;

  private:
    void AddEvents(PlannedRoute& route, const ResolvedStation* skip) const;

    const TrackNetwork& net;
};

}  // namespace content
