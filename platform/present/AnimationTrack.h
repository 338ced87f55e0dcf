#pragma once
// One key-framed property of one object in an animation clip.
#include <string>
#include <vector>

#include "platform/core/Vector3.h"

namespace platform {

enum class TrackProperty {
    LocalPosition,  // units
    LocalRotation,  // local Euler angles, degrees, interpolated angle by angle (so 0 -> 720 turns
                    // twice)
    LocalScale,
    Active,  // the object's own active flag: on while x > 0.5, held from key to key
};

struct Keyframe {
    float time = 0;  // seconds from the clip's start
    Vector3 value;
};

struct AnimationTrack {
    // The object moved: a slash-separated path of child names below the animator's object
    // ("Doors/Left"), or empty for that object itself.
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    std::vector<Keyframe> keys;  // in time order

    // The value at a time: linear between keys, held before the first and after the last.
    [[nodiscard]] Vector3 Evaluate(float time) const;
};

}  // namespace platform
