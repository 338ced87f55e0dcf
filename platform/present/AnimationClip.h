#pragma once
// A key-framed animation: tracks that move, turn, scale or switch objects below an animator.
// Clips are plain data, made by content code and shared between animators:
//
//   auto run = std::make_shared<AnimationClip>(AnimationClip{
//       .name = "Run", .tracks = {{.path = "", .keys = {{0, {0, 0, 0}}, {20, {0, 0, 400}}}}}});
#include <string>
#include <vector>

#include "platform/present/AnimationTrack.h"

namespace platform {

enum class WrapMode {
    Once,  // plays to its end and holds the last pose
    Loop,  // starts over at its end
};

struct AnimationClip {
    std::string name;
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationTrack> tracks;

    // Seconds: the time of the last key of any track.
    [[nodiscard]] float Length() const;
    // The clip time that shows at `seconds` into playing it.
    [[nodiscard]] float WrapTime(double seconds) const;
};

}  // namespace platform
