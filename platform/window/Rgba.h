#pragma once
// A colour for the drawing back end: red, green, blue and alpha, each 0–1 (alpha 1 opaque).

namespace platform {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Rgba() = default;
    constexpr Rgba(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    [[nodiscard]] constexpr Rgba WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Rgba&) const = default;
};

}  // namespace platform
