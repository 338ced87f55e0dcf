/*
 * Finds the cheapest forward route by a best-first search over places, then lists what the train
 * meets on it. Plan takes the nearest open place first and steps from it to the destination, onto
 * a branch or through a line's end; each place remembers its parent, so the legs can be read back
 * from the goal. AddEvents then walks the legs and measures junctions and stops with Ahead, as the
 * search does.
 */
#include "content/network/RoutePlanner.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace content {

namespace {

// A search state: standing at a place, having come from an earlier state by one leg.
struct Node {
    TrackPlace place;
    float cost;
    int parent;
    PlannedRoute::Leg leg;
};

}  // namespace

// The 0.01 slack counts a point a hair behind as reached and gives 0, not nearly a whole lap. On a
// closed line of 1000 units, 900 to 100 gives 100 - 900 + 1000 = 200.
float RoutePlanner::Ahead(int line, float a, float b) const {
    const ResolvedLine& l = net.Lines()[static_cast<size_t>(line)];
    if (b >= a - 0.01f) return std::max(b - a, 0.0f);
    return l.desc.closed ? b - a + l.path.Length() : -1;
}

std::optional<PlannedRoute> RoutePlanner::Plan(TrackPlace from, TrackPlace to,
                                               const ResolvedStation* skip) const {
    std::vector<Node> nodes{{from, 0, -1, {from.line, from.at, from.at}}};
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    open.push({0, 0});
    std::vector<int> settledJunction(net.Junctions().size() * 2, 0);
    int goal = -1;
    while (!open.empty() && goal < 0) {
        // Plain locals, not a structured binding: the lambda below captures them.
        const float cost = open.top().first;
        const int index = open.top().second;
        open.pop();
        // A copy, because push grows nodes and may move its elements while n is still in use.
        Node n = nodes[static_cast<size_t>(index)];
        if (n.place.line == to.line && index != 0 && n.place.at == to.at) {
            goal = index;
            break;
        }
        auto push = [&](TrackPlace p, float d, float legTo) {
            nodes.push_back({p, cost + d, index, {n.place.line, n.place.at, legTo}});
            open.push({cost + d, static_cast<int>(nodes.size()) - 1});
        };
        const ResolvedLine& line = net.Lines()[static_cast<size_t>(n.place.line)];
        if (n.place.line == to.line) {
            float d = Ahead(n.place.line, n.place.at, to.at);
            // The index test lets a route that starts at its destination come out with length 0.
            if (d >= 0 && (d > 0.01f || index == 0)) push(to, d, to.at);
        }
        for (size_t j = 0; j < net.Junctions().size(); ++j) {
            const TrackJunction& jn = net.Junctions()[j];
            if (jn.kind != TrackJunction::Kind::Diverge || jn.mainLine != n.place.line) continue;
            float d = Ahead(n.place.line, n.place.at, jn.at);
            // A junction is expanded while its count is 0 to 4, so five times at most; this keeps
            // loops through it from feeding the search without end.
            if (d <= 0.01f || settledJunction[j]++ > 4) continue;
            push({jn.branchLine, 0}, d, jn.at);
        }
        if (line.desc.to) {
            int main = net.LineIndex(line.desc.to->line);
            push({main, line.desc.to->at}, line.path.Length() - n.place.at, line.path.Length());
        }
    }
    if (goal < 0) return std::nullopt;
    PlannedRoute route;
    // Node 0 is the start and stands for no travel, so the walk ends before it.
    for (int i = goal; i > 0; i = nodes[static_cast<size_t>(i)].parent)
        route.legs.push_back(nodes[static_cast<size_t>(i)].leg);
    std::reverse(route.legs.begin(), route.legs.end());
    route.length = nodes[static_cast<size_t>(goal)].cost;
    AddEvents(route, skip);
    return route;
}

// Walks the legs and notes, by distance from the start, each facing junction and each stop.
void RoutePlanner::AddEvents(PlannedRoute& route, const ResolvedStation* skip) const {
    float base = 0;
    for (size_t k = 0; k < route.legs.size(); ++k) {
        const PlannedRoute::Leg& leg = route.legs[k];
        float span = Ahead(leg.line, leg.from, leg.to);
        bool last = k + 1 == route.legs.size();
        for (size_t j = 0; j < net.Junctions().size(); ++j) {
            const TrackJunction& jn = net.Junctions()[j];
            if (jn.kind != TrackJunction::Kind::Diverge || jn.mainLine != leg.line) continue;
            float d = Ahead(leg.line, leg.from, jn.at);
            // A turn can only lie at the end of a leg whose successor runs on the branch. A
            // junction at the very end of the last leg is neither passed nor taken and is not
            // listed.
            bool take =
                !last && route.legs[k + 1].line == jn.branchLine && std::abs(d - span) < 0.1f;
            if (d >= 0 && (d < span - 0.1f || take))
                route.junctions.push_back({static_cast<int>(j), take, base + d});
        }
        auto stops = [&](const std::vector<ResolvedStation>& list) {
            for (const ResolvedStation& s : list) {
                // Compared by address, so skip must point into the network's own station lists; a
                // copy would not match.
                if (s.line != leg.line || &s == skip) continue;
                float d = Ahead(leg.line, leg.from, s.site.at);
                // A station at the leg's start is left out; one at its end, such as the
                // destination, is kept.
                if (d > 0.01f && d <= span + 0.01f) route.stops.push_back({&s, base + d});
            }
        };
        stops(net.Stations());
        stops(net.MiddleStations());
        base += span;
    }
    auto byDistance = [](const auto& a, const auto& b) { return a.along < b.along; };
    std::sort(route.junctions.begin(), route.junctions.end(), byDistance);
    std::sort(route.stops.begin(), route.stops.end(), byDistance);
}

}  // namespace content
