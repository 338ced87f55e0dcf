/*
 * Puts a tagged trigger box across a track, taking its place and heading from the path.
 */
#include "content/network/TrackTriggers.h"

#include "content/network/TrackMeasures.h"
#include "platform/physics/BoxCollider.h"

namespace content {

using namespace platform;

ObjectBuilder TrackTriggers::Make(const std::string& name, const std::string& tag,
                                  const TrackPath& path, float s, float length, bool facing,
                                  Transform& parent) {
    // PoseAt clamps, so a distance beyond the line puts the box at its end.
    TrackPose pose = path.PoseAt(s);
    float yaw = facing ? pose.heading : WrapDegrees(pose.heading + 180);
    // Centring the box at half its height rests its underside on the ground.
    auto t = Build(name, &parent)
                 .Tag(tag)
                 .At(pose.Position(track::TriggerHeight / 2))
                 .Euler({0, yaw, 0});
    t.Add<BoxCollider>(BoxColliderDef{.size = {track::TriggerWidth, track::TriggerHeight, length},
                                      .isTrigger = true});
    return t;
}

}  // namespace content
