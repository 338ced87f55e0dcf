/*
 * Derives a clip's length from its tracks' last keys and maps playing time onto it.
 */
#include "platform/present/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace platform {

float AnimationClip::Length() const {
    float length = 0;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.empty()) length = std::max(length, track.keys.back().time);
    }
    return length;
}

float AnimationClip::WrapTime(double seconds) const {
    double length = Length();
    // 2.5 s into a looping 1 s clip gives 0.5; the length check keeps fmod from dividing by zero.
    if (wrap == WrapMode::Loop && length > 0) return static_cast<float>(std::fmod(seconds, length));
    return static_cast<float>(std::min(seconds, length));
}

}  // namespace platform
