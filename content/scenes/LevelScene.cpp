/*
 * Builds the level scene in one pass from the content network and the level tables. The player's
 * choice arrives through static fields of AllstationsContainer, which place the train, the camera
 * and the map's destination, so they must be set before Build runs. The track, camera rig and hint
 * groups made early on are then handed to the station set-up. Groups are made for the levels up
 * front, and the container that picks one of them is created at the end.
 */
#include "content/scenes/LevelScene.h"

#include <optional>
#include <string>
#include <vector>

#include "content/ContentData.h"
#include "content/ContentLayers.h"
#include "content/network/TrackBuilder.h"
#include "content/scenes/BackgroundTrain.h"
#include "content/scenes/CameraRig.h"
#include "content/scenes/Hud.h"
#include "content/scenes/LevelGroup.h"
#include "content/scenes/LibraryObject.h"
#include "content/scenes/MapView.h"
#include "content/scenes/Passengers.h"
#include "content/scenes/Scenery.h"
#include "content/scenes/Skyline.h"
#include "content/ui/Kit.h"
#include "frontend/Levelscontainer.h"
#include "level/InstantiateThemePieces.h"
#include "level/ThemeTriggerhandler.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/present/TextMesh.h"
#include "sim/AllstationsContainer.h"

namespace content {

using namespace platform;

namespace {

// Name boards seen from the map camera, high above each station; at the map's middle zoom a
// main station's name is about 27 pixels high, a middle station's 20.
Ref<SceneObject> MapLabels(const char* name, const std::vector<ResolvedStation>& stations,
                           float size) {
    // The whole set hangs under one inactive parent, so main and middle station names can be shown
    // separately by switching a single object each.
    auto labels = Build(name).Layer(layers::Map).Active(false);
    for (const ResolvedStation& s : stations) {
        auto label = labels.Child(s.site.name)
                         .Layer(layers::Map)
                         .At(s.stop.Position(600))
                         .Euler({90, 270, 0})
                         .Add<TextMesh>(s.site.name, Color::White(), size);
        label.Get<TextMesh>()->SetOutline(kit::colour::Outline);
    }
    return labels;
}

void Stations(const BuiltTrack& track, const TrackNetwork& net, const LevelTables& tables,
              const CameraRigParts& rig, const LevelGroupHints& hints) {
    Ref<SceneObject> people = Passengers::Build();
    auto stations = Build("AllStations");
    stations.With<AllstationsContainer>([&](AllstationsContainer& a) {
        a._Allstations = track.stations;
        a._AllstationFinishpoints = track.finishPoints;
        a._Allmiddlestations = track.middleStations;
        a._Allstationanouncements = track.announcements;
        a.Peopleobj = people;
        a.Mapcamera = rig.map;
        a.Level2help = hints.level2help;
        a.Level3help = hints.level3help;
        // The two label sets differ in source list and text size: main stations get 380, middle
        // stations 280.
        a.Station = MapLabels("StationLabels", net.Stations(), 380);
        a.Substaion = MapLabels("SubstationLabels", net.MiddleStations(), 280);
        a.Mapobjs = Build("MapObjects").Active(false);
        a.gameData = tables.config;
    });
}

// Where the chosen level ends: its middle station when it names one, else its main station.
std::optional<Vector3> Destination(const TrackNetwork& net) {
    // An empty name means that the level ends at a main station. The same test picks both the list
    // and the comparison, so they must change together: with no name and number 4, the main
    // station numbered 4 is found; with a name, the number is ignored.
    const std::string& middle = AllstationsContainer::TargetSubStationName;
    for (const ResolvedStation& s : middle.empty() ? net.Stations() : net.MiddleStations()) {
        if (middle.empty() ? s.site.number == AllstationsContainer::DestinationStationNumber
                           : s.site.name == middle)
            return s.stop.Position();
    }
    // No match gives an empty optional, which Build passes on to the map view as it is.
    return std::nullopt;
}

// The chosen level's group is switched on by the container at its creation.
void Levels(const std::vector<Ref<SceneObject>>& groups) {
    Build("Levelscontainer").With<Levelscontainer>([&](Levelscontainer& l) {
        l.Alllevels = groups;
    });
}

}  // namespace

void LevelScene::Build() {
    layers::Prepare();
    LibraryObject::Build();
    const TrackNetwork& net = ContentData::Network();
    const LevelTables& tables = ContentData::Levels();
    BuiltTrack track = TrackBuilder::Build(net);
    // The chosen level's train stands at its start station, facing along the line.
    TrackPose spawn = LevelGroup::SpawnPose(net, AllstationsContainer::MainstationNumber);
    CameraRigParts rig = CameraRig::Build(spawn.Position(CameraRig::TargetHeight),
                                          CameraRig::CouplingYaw(spawn.heading), {0, 0, -5000});
    HudParts hud = Hud::Build(false);
    hud.controls->LevelTarget = tables.LevelTarget;
    auto holder = platform::Build("Levels");
    // Filled by the loop below and read by Stations, so the groups have to be built before the
    // stations are set up.
    LevelGroupHints hints;
    std::vector<Ref<SceneObject>> groups;
    // Level numbers start at 1 and the tables at index 0: level 2 uses levels[1] and routes[1],
    // and becomes groups[0] because level 1 is left out.
    for (int n = 2; n <= static_cast<int>(tables.levels.size()); ++n) {
        const LevelDesign& level = tables.levels[static_cast<size_t>(n - 1)];
        if (level.level != n) continue;  // a faulty entry, already reported
        groups.push_back(LevelGroup::Build(level, tables.routes[static_cast<size_t>(n - 1)], net,
                                           holder.GetTransform(), hints));
    }
    Stations(track, net, tables, rig, hints);
    MapView::Build(net, Destination(net));
    Skyline::Build();
    Scenery::BuildStaged();
    platform::Build("ThemePieces").Add<InstantiateThemePieces>().Add<ThemeTriggerhandler>();
    // A negative index means the network has no line of this name; the scene then goes without the
    // background train.
    int ring = net.LineIndex("Ring");
    if (ring >= 0) BackgroundTrain::Build(net.Lines()[static_cast<size_t>(ring)].path, 1000);
    // Kept last because creating the container switches a group on; by then the stations, map,
    // scenery and theme pieces are in place.
    Levels(groups);
}

}  // namespace content
