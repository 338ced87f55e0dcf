/*
 * Turns the screen size into one scale factor by comparing it with a reference resolution. Both
 * ways of setting the reference refuse a side that is not positive, because ScaleFactor divides by
 * the sides and takes logarithms.
 */
#include "platform/present/CanvasScaler.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/present/Screen.h"

namespace platform {

CanvasScaler::CanvasScaler(Vector2 referenceResolution, float m) : match(Mathf::Clamp01(m)) {
    if (referenceResolution.x > 0 && referenceResolution.y > 0) {
        reference = referenceResolution;
    } else {
        Log::Error("UI: canvas scaler: reference resolution must be positive, got " +
                   Format::Float(referenceResolution.x) + " x " +
                   Format::Float(referenceResolution.y) + "; using 800 x 600");
    }
}

void CanvasScaler::SetReferenceResolution(Vector2 pixels) {
    // Negated so that a NaN side is refused as well.
    if (!(pixels.x > 0 && pixels.y > 0)) {
        Log::Error("UI: canvas scaler on '" + Name() +
                   "': reference resolution must be positive, got " + Format::Float(pixels.x) +
                   " x " + Format::Float(pixels.y));
        return;
    }
    reference = pixels;
}

void CanvasScaler::SetMatch(float m) {
    match = Mathf::Clamp01(m);
}

float CanvasScaler::ScaleFactor() const {
    // Blending in log space makes 2x wider and 2x taller meet at 2x, not at 2.5x.
    float logWidth = std::log2(static_cast<float>(Screen::Width()) / reference.x);
    float logHeight = std::log2(static_cast<float>(Screen::Height()) / reference.y);
    // A 1600 x 600 screen against 800 x 600 gives logs 1 and 0; match 0.5 blends them to 0.5, a
    // factor of about 1.41. The unclamped lerp is enough, as match is kept within 0..1.
    return std::exp2(Mathf::LerpUnclamped(logWidth, logHeight, match));
}

}  // namespace platform
