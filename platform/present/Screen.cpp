/*
 * Keeps the screen size and sleep time-out in one shared state that the static calls read and
 * write. The setters call PresentSystems::Ensure first, so the hook that runs ResetScreen is in
 * place before a setting changes.
 */
#include "platform/present/Screen.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/present/PresentSystems.h"

namespace platform {
namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    int sleepTimeout = 0;
};

// Built at the first call, so the defaults are ready however early a caller asks.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    PresentSystems::Ensure();
    // Tested before either field is written, so a bad height cannot leave a new width behind.
    if (width <= 0 || height <= 0) {
        Log::Error("SCREEN: size must be positive, got " + std::to_string(width) + " x " +
                   std::to_string(height) + "; keeping " + std::to_string(State().width) + " x " +
                   std::to_string(State().height));
        return;
    }
    State().width = width;
    State().height = height;
}

int Screen::SleepTimeout() {
    return State().sleepTimeout;
}

void Screen::SetSleepTimeout(int seconds) {
    PresentSystems::Ensure();
    State().sleepTimeout = seconds;
}

namespace detail {
void ResetScreen() {
    // Goes back to 1280 x 720 and a time-out of 0.
    State() = {};
}
}  // namespace detail

}  // namespace platform
