#pragma once
// The route map of the level-selection page: the ten states laid out on a flat board, a start
// and a destination marker per state (all off), the train marker with its trail, and the
// orthographic camera that draws the board into the lower right of the screen (off until the
// page shows the map).
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Vector3.h"
#include "platform/present/Camera.h"
#include "platform/present/TrailRenderer.h"

namespace content {

struct RouteMapParts {
    platform::Ref<platform::SceneObject> root;                             // the map, off at first
    std::vector<platform::Ref<platform::SceneObject>> startMarkers;        // by state
    std::vector<platform::Ref<platform::SceneObject>> destinationMarkers;  // by state
    platform::Ref<platform::SceneObject> train;
    platform::Ref<platform::TrailRenderer> trail;
    platform::Ref<platform::Camera> camera;
};

class RouteMapWorld {
  public:
    // Board positions of the states 0..9, units from the map's origin (x right, y up).
    [[nodiscard]] static platform::Vector3 StatePosition(int state);
    static RouteMapParts Build(platform::Vector3 origin);
};

}  // namespace content
