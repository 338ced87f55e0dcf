/*
 * Assembles one level's objects under a single inactive group, turning distances along a line or
 * along the planned route into poses on the track. Build calls the helpers in turn; each adds its
 * own children to the group, and the level's fields decide which of them run. Line and junction
 * indices in the route are looked up in the network passed beside it, so the two must belong
 * together.
 */
#include "content/scenes/LevelGroup.h"

#include <string>

#include "content/network/TrackTriggers.h"
#include "content/scenes/AiTrainBuilder.h"
#include "content/scenes/RoutePlaces.h"
#include "level/InstantiateEnginenow.h"
#include "level/RemoveObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

constexpr Color ObstacleColor{0.55f, 0.35f, 0.15f}, FinishColor{0.2f, 0.9f, 0.4f};
constexpr float ObstacleAfterSwitch = 250;  // units past a switch, before the first save point

// The index must be valid for this network: a negative one would turn into a huge unsigned value
// in the cast.
const TrackPath& PathOf(const TrackNetwork& net, int line) {
    return net.Lines()[static_cast<size_t>(line)].path;
}

// Both markers stand at the same spot with the track's heading; the engine's is raised by 2.
void Spawn(ObjectBuilder& group, const TrackPose& at) {
    auto spawn = group.Child("TrainSpawn");
    auto instance = spawn.Child("Instancepos").At(at.Position()).Euler({0, at.heading, 0});
    auto engine = spawn.Child("MainEnginepos").At(at.Position(2)).Euler({0, at.heading, 0});
    spawn.With<InstantiateEnginenow>([&](InstantiateEnginenow& i) {
        i.Instancepos = instance;
        i.MainEnginepos = engine;
    });
}

// A rock fall across the track on the side of the first choice the route does not take.
void Obstacle(ObjectBuilder& group, const TrackNetwork& net, const PlannedRoute& route) {
    // The loop returns after its first junction, so a level gets one rock at most, and none when
    // the route meets no junction.
    for (const auto& j : route.junctions) {
        const TrackJunction& jn = net.Junctions()[static_cast<size_t>(j.index)];
        const TrackPath& path = j.take ? PathOf(net, jn.mainLine) : PathOf(net, jn.branchLine);
        // Distances run from the start of each path. With a switch at 1000 on the main line, the
        // rock lies at 1250 there, but at 250 on a branch, which starts at the switch.
        float s = j.take ? jn.at + ObstacleAfterSwitch : ObstacleAfterSwitch;
        TrackPose at = path.PoseAt(s);
        auto rock =
            group.Child("Obstacle").Tag("Obstacle").At(at.Position(2)).Euler({0, at.heading, 0});
        rock.Add<BoxCollider>(BoxColliderDef{.size = {5, 4, 4}});
        rock.Child("Rocks").Scale({5, 4, 4}).Add<MeshRenderer>(PrimitiveShape::Sphere,
                                                               ObstacleColor);
        return;
    }
}

// The finish triggers to count, where the level tables put them, each in its own group
// (RemoveObject) that goes once it has been counted.
void FinishTriggers(ObjectBuilder& group, const TrackNetwork& net, const PlannedRoute& route,
                    const std::vector<float>& alongs) {
    RoutePlaces places(net, route);
    int placed = 0;
    for (float along : alongs) {
        auto at = places.At(along);
        // A distance without a place on the route is skipped before the counter moves, so the
        // group numbers stay consecutive.
        if (!at) continue;
        auto finish = group.Child("FinishGroup" + std::to_string(++placed)).Add<RemoveObject>();
        TrackTriggers::Make("FinishTrigger", "FinishTrigger", PathOf(net, at->line), at->at, 6,
                            true, finish.GetTransform());
        finish.Child("Gate")
            .At(at->pose.Position(6))
            .Euler({0, at->pose.heading, 0})
            .Scale({9, 0.5f, 0.5f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, FinishColor);
    }
}

// AI trains where the route runs straight and clear for a while, each announced by a save point
// that shows the train hint.
void AiTrains(ObjectBuilder& group, const TrackNetwork& net, const PlannedRoute& route, int count) {
    RoutePlaces places(net, route);
    int placed = 0;
    // Candidates start at 900 and must leave a full Run before the route's end. A short or crowded
    // route can therefore end up with fewer trains than count.
    for (float along = 900; placed < count && along < route.length - AiTrainBuilder::Run;
         along += 100) {
        // The stretch checked begins 200 before the train's place and ends one Run after it.
        if (!places.IsClear(along - 200, AiTrainBuilder::Run + 200)) continue;
        auto at = places.At(along);
        const TrackPath& path = PathOf(net, at->line);
        std::string name = "AITrainSet" + std::to_string(++placed);
        AiTrainBuilder::Build(name, path, at->at, -1, group.GetTransform());
        TrackTriggers::Make("SavepointTrain_" + std::to_string(placed), "Savepoint", path,
                            at->at - 150, 4, false, group.GetTransform());
        // The loop adds its own 100 on top, so the next candidate lies Run + 1100 further along.
        along += AiTrainBuilder::Run + 1000;
    }
}

// "Decide your way" triggers before each junction the route meets.
Ref<SceneObject> Hints(ObjectBuilder& group, const char* name, const TrackNetwork& net,
                       const PlannedRoute& route) {
    auto hints = group.Child(name).Active(false);
    for (const auto& j : route.junctions) {
        const TrackJunction& jn = net.Junctions()[static_cast<size_t>(j.index)];
        // The switch position is measured on the main line, so the trigger goes on that path, 450
        // before the switch, whichever way the route turns there.
        TrackTriggers::Make(name, "Untagged", PathOf(net, jn.mainLine), jn.at - 450, 4, true,
                            hints.GetTransform());
    }
    return hints;
}

}  // namespace

TrackPose LevelGroup::SpawnPose(const TrackNetwork& net, int startStation) {
    // Matches the station's number, not its index. A stop point at 500 gives the pose at 515; an
    // unknown number gives a default pose.
    for (const ResolvedStation& s : net.Stations()) {
        if (s.site.number == startStation)
            return PathOf(net, s.line).PoseAt(s.site.at + SpawnAhead);
    }
    return {};
}

Ref<SceneObject> LevelGroup::Build(const LevelDesign& level, const PlannedRoute& route,
                                   const TrackNetwork& net, Transform& parent,
                                   LevelGroupHints& hints) {
    auto group = platform::Build("Level" + std::to_string(level.level), &parent).Active(false);
    Spawn(group, SpawnPose(net, level.start));
    if (level.obstacle) Obstacle(group, net, route);
    if (level.finishTarget > 0) FinishTriggers(group, net, route, level.finishAt);
    if (level.aiTrains > 0) AiTrains(group, net, route, level.aiTrains);
    // Other levels leave the struct untouched, so one struct can go through the calls for all
    // levels and collect both groups.
    if (level.level == 9) hints.level2help = Hints(group, "Level2help", net, route);
    if (level.level == 8) hints.level3help = Hints(group, "Level3help", net, route);
    return group;
}

}  // namespace content
