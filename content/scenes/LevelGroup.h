#pragma once
// One level's group in the level scene, "Level" + number, off until the level selection picks it:
// the train spawn at the start station (InstantiateEnginenow) and what the level adds along its
// route: an obstacle on the branch it leaves aside, AI trains running past, finish triggers to
// count, and the junction hints of levels 8 and 9.
#include "content/levels/LevelDesign.h"
#include "platform/core/Builder.h"

namespace content {

struct LevelGroupHints {
    platform::Ref<platform::SceneObject> level2help;  // in level 9
    platform::Ref<platform::SceneObject> level3help;  // in level 8
};

class LevelGroup {
  public:
    static constexpr float SpawnAhead =
        15;  // the engine stands this far past the start's stop point

    static platform::Ref<platform::SceneObject> Build(const LevelDesign& level,
                                                      const PlannedRoute& route,
                                                      const TrackNetwork& network,
                                                      platform::Transform& parent,
                                                      LevelGroupHints& hints);
    // Where the train of a level starts: on the start station's track, facing along it.
    [[nodiscard]] static TrackPose SpawnPose(const TrackNetwork& network, int startStation);
};

}  // namespace content
