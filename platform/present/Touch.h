#pragma once
// One finger on the screen, as the input snapshot of a frame sees it.
#include "platform/core/Vector2.h"

namespace platform {

// Began and Ended or Canceled are each seen in exactly one frame; a finger that did not move
// since the last frame is Stationary.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;  // stable while the finger is down
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // pixels, origin bottom-left
    Vector2 deltaPosition;  // pixels moved since the last frame
};

const char* TouchPhaseName(TouchPhase phase);

}  // namespace platform
