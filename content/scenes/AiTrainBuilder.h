#pragma once
// An AI train that runs past the player on a track beside the route: three kinematic cars tagged
// "AITrain" moved by its animation once the player crosses its start trigger ("AIStartTrigger"),
// with its passing sound and a signal board that rises as it starts. The AI track lies outside
// the player's track, far enough that the two never touch.
#include <string>

#include "content/network/TrackPath.h"
#include "platform/core/Builder.h"

namespace content {

class AiTrainBuilder {
  public:
    static constexpr float Beside = 14;   // units between the two tracks' centres
    static constexpr float Run = 1000;    // units the AI train covers
    static constexpr float Seconds = 30;  // ... in this long

    // Starts when the player passes `s` units along `path`; the AI train comes toward the player
    // from `Run` units ahead. `outside` is −1 or +1: the side its track lies on.
    static platform::Ref<platform::SceneObject> Build(const std::string& name,
                                                      const TrackPath& path, float s, int outside,
                                                      platform::Transform& parent);
};

}  // namespace content
