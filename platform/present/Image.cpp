/*
 * Fades the alpha of images over time. CrossFadeAlpha checks the request, stores its start, target
 * and duration in the image and adds the image to a shared list; AdvanceImageFades steps the
 * listed images, then drops the finished ones. The list holds raw pointers, so OnDead takes a
 * fading image off it.
 */
#include "platform/present/Image.h"

#include <cmath>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

std::vector<Image*>& Fading() {
    static std::vector<Image*> list;
    return list;
}

void Unlist(Image* image) {
    auto& list = Fading();
    std::erase(list, image);
}

}  // namespace

void Image::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // The negated comparison also rejects NaN seconds, for which seconds < 0 would be false.
    if (!(seconds >= 0) || std::isnan(alpha)) {
        Log::Error("UI: image on '" + Name() +
                   "': CrossFadeAlpha needs a number alpha and 0 or more seconds, got " +
                   Format::Float(alpha) + " over " + Format::Float(seconds) + "; ignored");
        return;
    }
    if (!IsLive()) {
        Log::Warning("UI: image on '" + Name() + "' is not shown; CrossFadeAlpha ignored");
        return;
    }
    PresentSystems::Ensure();
    float target = Mathf::Clamp01(alpha);
    Unlist(this);
    fading = false;
    if (seconds == 0) {
        fadeAlpha = target;
        return;
    }
    // Starting from the alpha reached so far lets a new fade replace a running one without a jump.
    fadeFrom = fadeAlpha;
    fadeTo = target;
    fadeSeconds = seconds;
    fadeElapsed = 0;
    fadeRealTime = ignoreTimeScale;
    // The frame that starts a fade does not advance it: its time passed before the call.
    fadeStartFrame = Time::FrameCount();
    fading = true;
    Fading().push_back(this);
}

void Image::AdvanceFade() {
    if (fadeStartFrame == Time::FrameCount()) return;
    fadeElapsed += fadeRealTime ? Time::RealDelta() : Time::Delta();
    // Ends exactly on the target, since the lerp is unclamped: 0 to 1 over 0.5 s would give 1.2 at
    // 0.6 s.
    if (fadeElapsed >= fadeSeconds) {
        fadeAlpha = fadeTo;
        fading = false;
        return;
    }
    fadeAlpha = Mathf::LerpUnclamped(fadeFrom, fadeTo, fadeElapsed / fadeSeconds);
}

void Image::OnDead() {
    LiveComponent<Image>::OnDead();
    if (fading) {
        fading = false;
        Unlist(this);
    }
}

namespace detail {
void AdvanceImageFades() {
    auto& list = Fading();
    // A finished fade just clears its flag here, so the list does not change while it is walked.
    for (Image* image : list) image->AdvanceFade();
    std::erase_if(list, [](Image* image) { return !image->IsFading(); });
}
}  // namespace detail

}  // namespace platform
