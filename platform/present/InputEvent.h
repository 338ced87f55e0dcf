#pragma once
// One raw input event, as the window, a script or a test feeds it (see InputFeed).
#include "platform/core/Vector2.h"
#include "platform/present/Key.h"
#include "platform/present/Touch.h"

namespace platform {

enum class InputEventKind {
    Touch,
    PointerPress,
    PointerRelease,
    PointerMove,
    KeyPress,
    KeyRelease,
    Scroll
};

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int finger = 0;                        // Touch
    TouchPhase phase = TouchPhase::Began;  // Touch: Began, Moved, Ended or Canceled
    int button = 0;                        // PointerPress, PointerRelease: 0..2
    Key key = Key::Back;                   // KeyPress, KeyRelease
    Vector2 position;                      // Touch and pointer events, pixels
    float amount = 0;                      // Scroll
};

}  // namespace platform
