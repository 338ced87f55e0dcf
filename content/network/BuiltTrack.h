#pragma once
// What the track builder made, for the scene builder that fills the game's references.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"

class CheckJunction;
class StationAnouncement;

namespace content {

struct BuiltTrack {
    platform::Ref<platform::SceneObject> root;
    std::vector<platform::Ref<platform::SceneObject>> stations;      // main, by number 0..9
    std::vector<platform::Ref<platform::SceneObject>> finishPoints;  // main, by number 0..9
    std::vector<platform::Ref<platform::SceneObject>> middleStations;
    std::vector<platform::Ref<StationAnouncement>> announcements;
    std::vector<platform::Ref<CheckJunction>> junctions;  // by TrackNetwork::Junctions() index
    std::vector<platform::Ref<platform::BoxCollider>> obstacles;  // buffer stops
    int guides = 0;  // guide boxes laid, blades included
};

}  // namespace content
