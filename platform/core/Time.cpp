/*
 * Reads the clock values held in the runtime state; inside a fixed step Delta() returns the
 * constant step, whatever the time scale.
 */
#include "platform/core/Time.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/RuntimeState.h"

namespace platform {

double Time::Now() {
    return State().gameNow;
}
float Time::Delta() {
    return State().inFixedStep ? FixedDelta() : State().delta;
}
double Time::RealNow() {
    return State().realNow;
}
float Time::RealDelta() {
    return State().realDelta;
}
float Time::TimeScale() {
    return State().timeScale;
}
long long Time::FrameCount() {
    return State().frame;
}
bool Time::InFixedStep() {
    return State().inFixedStep;
}

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN is rejected too: every comparison with NaN is false, and
    // `scale < 0` would let it through.
    if (!(scale >= 0)) {
        Log::Error("CORE: time scale must be 0 or more, got " + std::to_string(scale));
        return;
    }
    State().timeScale = scale;
}

namespace detail {
double GameNow() {
    return State().gameNow;
}
double RealNow() {
    return State().realNow;
}
long long FrameNumber() {
    return State().frame;
}
}  // namespace detail

}  // namespace platform
