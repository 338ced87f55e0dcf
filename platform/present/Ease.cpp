/*
 * Looks up easing curves by name and evaluates them for a progress t. Evaluate settles the ends,
 * linear and spring itself; for the rest it splits the enum value into a family and a variant, and
 * builds all three variants from the one curve in EaseIn. This arithmetic ties the order of
 * EaseType to the order of Family, so they have to change together.
 */
#include "platform/present/Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

#include "platform/core/Mathf.h"
#include "platform/present/EqualsIgnoringCase.h"

namespace platform {
namespace {

// The size must change with the list: an entry too few would leave a null name at the end for
// Parse to compare.
constexpr std::array<std::pair<const char*, EaseType>, 32> names = {{
    {"linear", EaseType::Linear},
    {"spring", EaseType::Spring},
    {"easeInQuad", EaseType::EaseInQuad},
    {"easeOutQuad", EaseType::EaseOutQuad},
    {"easeInOutQuad", EaseType::EaseInOutQuad},
    {"easeInCubic", EaseType::EaseInCubic},
    {"easeOutCubic", EaseType::EaseOutCubic},
    {"easeInOutCubic", EaseType::EaseInOutCubic},
    {"easeInQuart", EaseType::EaseInQuart},
    {"easeOutQuart", EaseType::EaseOutQuart},
    {"easeInOutQuart", EaseType::EaseInOutQuart},
    {"easeInQuint", EaseType::EaseInQuint},
    {"easeOutQuint", EaseType::EaseOutQuint},
    {"easeInOutQuint", EaseType::EaseInOutQuint},
    {"easeInSine", EaseType::EaseInSine},
    {"easeOutSine", EaseType::EaseOutSine},
    {"easeInOutSine", EaseType::EaseInOutSine},
    {"easeInExpo", EaseType::EaseInExpo},
    {"easeOutExpo", EaseType::EaseOutExpo},
    {"easeInOutExpo", EaseType::EaseInOutExpo},
    {"easeInCirc", EaseType::EaseInCirc},
    {"easeOutCirc", EaseType::EaseOutCirc},
    {"easeInOutCirc", EaseType::EaseInOutCirc},
    {"easeInBack", EaseType::EaseInBack},
    {"easeOutBack", EaseType::EaseOutBack},
    {"easeInOutBack", EaseType::EaseInOutBack},
    {"easeInBounce", EaseType::EaseInBounce},
    {"easeOutBounce", EaseType::EaseOutBounce},
    {"easeInOutBounce", EaseType::EaseInOutBounce},
    {"easeInElastic", EaseType::EaseInElastic},
    {"easeOutElastic", EaseType::EaseOutElastic},
    {"easeInOutElastic", EaseType::EaseInOutElastic},
}};

// Evaluate casts a number to this type, so the order matters.
enum class Family { Quad, Cubic, Quart, Quint, Sine, Expo, Circ, Back, Bounce, Elastic };

// Four parabolas with the same steepness, each lowest at t = centre / d with the value top. At t =
// 0.5 the second applies: u is about -0.045, giving 0.0156 + 0.75 = 0.7656. Since n is d squared,
// the first reaches exactly 1 at 1 / d.
float BounceOut(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [&](float centre, float top) {
        float u = t - centre / d;
        return n * u * u + top;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

// The "in" curve of each family; "out" and "in-out" are made from it by symmetry.
float EaseIn(Family f, float t) {
    constexpr float back = 1.70158f;
    switch (f) {
        case Family::Quad:
            return t * t;
        case Family::Cubic:
            return t * t * t;
        case Family::Quart:
            return t * t * t * t;
        case Family::Quint:
            return t * t * t * t * t;
        case Family::Sine:
            return 1 - std::cos(t * Mathf::PI / 2);
        case Family::Expo:
            // The power alone would give about 0.001 at 0, not 0.
            return t <= 0 ? 0 : std::exp2(10 * (t - 1));
        case Family::Circ:
            return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case Family::Back:
            // Dips below 0 before rising, to about -0.1 at t = 0.4, so results are not confined to
            // 0..1.
            return t * t * ((back + 1) * t - back);
        case Family::Bounce:
            return 1 - BounceOut(1 - t);
        case Family::Elastic:
            if (t <= 0 || t >= 1) return t;
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Mathf::PI / 3);
    }
    return t;
}

// Overshoots and settles: at t = 0.5 it is already about 1.05. The pow needs t no greater than 1,
// or it yields NaN; the end checks in Evaluate see to that.
float Spring(float t) {
    return (std::sin(t * Mathf::PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) *
           (1 + 1.2f * (1 - t));
}

}  // namespace

// An unknown name gives nullopt, which leaves the fallback to the caller.
std::optional<EaseType> Ease::Parse(std::string_view name) {
    for (const auto& [n, type] : names) {
        if (detail::EqualsIgnoringCase(name, n)) return type;
    }
    return std::nullopt;
}

float Ease::Evaluate(EaseType type, float t) {
    // Pins both ends to exact values and keeps t inside the range the curves are made for.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (type == EaseType::Linear) return t;
    if (type == EaseType::Spring) return Spring(t);
    // The enum lists each family as in, out, in-out, starting after Spring.
    int index = static_cast<int>(type) - static_cast<int>(EaseType::EaseInQuad);
    // EaseOutCubic has index 4: 4 / 3 is 1, Cubic, and 4 % 3 is 1, the out variant. At t = 0.5
    // that gives 1 - 0.125 = 0.875.
    auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0:
            return EaseIn(family, t);
        case 1:
            return 1 - EaseIn(family, 1 - t);
        default:
            // Two half-size copies, the second turned around, meet at 0.5. For the quad family, t
            // = 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace platform
