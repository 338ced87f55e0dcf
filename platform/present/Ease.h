#pragma once
// Ease curves for tweens: how far along (0 at the start, 1 at the end, possibly beyond in
// between for back, elastic and spring) a tween is at a fraction t of its time.
#include <optional>
#include <string_view>

namespace platform {

enum class EaseType {
    Linear,
    Spring,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
};

class Ease {
  public:
    // By name, ignoring case: "linear", "spring", "easeInQuad" ... "easeInOutElastic".
    static std::optional<EaseType> Parse(std::string_view name);
    // Progress at t in 0..1; exactly 0 at 0 and 1 at 1. Spring is
    // (sin(t·π·(0.2 + 2.5t³))·(1 − t)^2.2 + t)·(1 + 1.2(1 − t)): it overshoots, then settles.
    static float Evaluate(EaseType type, float t);
};

}  // namespace platform
