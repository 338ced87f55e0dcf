/*
 * Samples a track's keys at one time, blending between neighbours.
 */
#include "platform/present/AnimationTrack.h"

namespace platform {

Vector3 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The checks above leave the time strictly between first and last key, so the scan stops
    // inside the list.
    size_t i = 1;
    while (keys[i].time < time) ++i;
    const Keyframe& a = keys[i - 1];
    const Keyframe& b = keys[i];
    if (property == TrackProperty::Active) return time < b.time ? a.value : b.value;
    float span = b.time - a.time;
    // Time 3 between keys at 2 and 6 gives 0.25.
    float t = span > 0 ? (time - a.time) / span : 1.0f;
    return Vector3::LerpUnclamped(a.value, b.value, t);
}

}  // namespace platform
