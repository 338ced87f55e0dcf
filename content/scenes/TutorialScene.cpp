/*
 * Assembles the tutorial level from its own network file: track, help and scenery triggers, start
 * platform, camera, HUD, engine spawn, map and skyline. The one network object supplies the poses
 * for nearly everything, so positions are distances along named lines and not fixed coordinates.
 * Later steps use what earlier ones return: the theme handler takes the finished scenery triggers,
 * and the countdown is set on the controls the HUD build hands back.
 */
#include "content/scenes/TutorialScene.h"

#include <optional>

#include "content/ContentData.h"
#include "content/ContentLayers.h"
#include "content/network/TrackBuilder.h"
#include "content/network/TrackTriggers.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/Hud.h"
#include "content/scenes/LibraryObject.h"
#include "content/scenes/MapView.h"
#include "content/scenes/Passengers.h"
#include "content/scenes/Scenery.h"
#include "content/scenes/Skyline.h"
#include "level/InstantiateEnginenow.h"
#include "level/InstantiateThemePieces.h"
#include "level/ThemeTriggerhandler.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

constexpr float StartStop = 85;  // the start platform's stop point on "Main"
// 15 units past the platform's stop point.
constexpr float SpawnAt = 100;   // where the engine stands
constexpr Color DeckColor{0.7f, 0.68f, 0.6f};

// Where each help trigger lies: the line and units along it. The two turn hints sit inside their
// junction's request window, after the track group that puts the junction back.
struct Help {
    const char* name;
    const char* line;
    float at;
};
constexpr Help Helps[] = {
    {"HelpTurnTrigger", "Main", 600},
    {"HelpFinishTrigger", "TurnRight", 400},
    {"HelpTurnTrigger2", "TurnRight", 950},
    {"HelpFinishTriggerFinal", "TurnLeft", 678},
};

// An unknown name gives an empty path instead of failing. That path is static because the function
// returns a reference, which would dangle with a local one.
const TrackPath& PathOf(const TrackNetwork& net, const char* line) {
    static const TrackPath none;
    int i = net.LineIndex(line);
    return i < 0 ? none : net.Lines()[static_cast<size_t>(i)].path;
}

void StartPlatform(const TrackPath& main) {
    TrackPose stop = main.PoseAt(StartStop);
    auto deck = Build("StartPlatform").At(stop.Position()).Euler({0, stop.heading, 0});
    // In the platform's own frame the stop point is the origin. A length of 150 centred at -75
    // makes the deck end level with the stop and reach back 150 behind it; across, it covers 2.5
    // to 6.5 to one side of the line.
    deck.Child("Deck")
        .At({4.5f, 0.5f, -75})
        .Scale({4, 1, 150})
        .Add<MeshRenderer>(PrimitiveShape::Cube, DeckColor);
    // The passengers are built under the platform's transform, so they take its place and heading
    // along with the deck.
    Passengers::Build(&deck.GetTransform());
}

// Creates only two markers with the line's heading, at the same point along it, and hands them to
// the component that brings in the engine. The second marker uses the pose's position with an
// argument of 2.
void Spawn(const TrackPath& main) {
    TrackPose at = main.PoseAt(SpawnAt);
    auto spawn = Build("TrainSpawn");
    auto instance = spawn.Child("Instancepos").At(at.Position()).Euler({0, at.heading, 0});
    auto engine = spawn.Child("MainEnginepos").At(at.Position(2)).Euler({0, at.heading, 0});
    spawn.With<InstantiateEnginenow>([&](InstantiateEnginenow& i) {
        i.Instancepos = instance;
        i.MainEnginepos = engine;
    });
}

}  // namespace

void TutorialScene::Build() {
    layers::Prepare();
    LibraryObject::Build();
    const TrackNetwork& net = ContentData::NetworkFile("network/tutorial.json");
    TrackBuilder::Build(net);
    const TrackPath& main = PathOf(net, "Main");
    auto helps = platform::Build("HelpTriggers");
    for (const Help& h : Helps)
        TrackTriggers::Make(h.name, "Untagged", PathOf(net, h.line), h.at, 4, true,
                            helps.GetTransform());
    auto streams = platform::Build("SceneryTriggers");
    // Only pieces 1 and 2 are streamed here.
    Scenery::StreamTriggers(main, 1, 2, streams.GetTransform());
    // Collected from the parent's children, so the triggers must already exist. A trigger added
    // under that parent after this loop would be missing from the handler's list.
    std::vector<Ref<SceneObject>> triggers;
    for (int i = 0; i < streams.GetTransform().ChildCount(); ++i)
        triggers.push_back(streams.GetTransform().Child(i).Object());
    platform::Build("ThemePieces")
        .Add<InstantiateThemePieces>()
        .With<ThemeTriggerhandler>([&](ThemeTriggerhandler& t) { t.AllthemeTriggers = triggers; });
    StartPlatform(main);
    TrackPose spawn = main.PoseAt(SpawnAt);
    CameraRig::Build(spawn.Position(CameraRig::TargetHeight), CameraRig::CouplingYaw(spawn.heading),
                     {-4000, 0, -3800});
    // No station set-up runs here, so the countdown gets the tutorial's table allowance itself.
    HudParts hud = Hud::Build(true);
    // Takes the first entry of the timer table, which therefore must not be empty.
    hud.controls->Targetseconds = ContentData::Levels().config->StationTimervalues[0];
    Spawn(main);
    // The tutorial's route ends at its one station.
    std::optional<Vector3> goal;
    // Without a station the goal stays empty and the map is built without one; taking the front of
    // an empty list would be undefined.
    if (!net.Stations().empty()) goal = net.Stations().front().stop.Position();
    MapView::Build(net, goal);
    Skyline::Build();
}

}  // namespace content
