/*
 * Reports mouse events to InputFeed as touches, holding to one rule: finger 1 is down only while
 * finger 0 is, so both end together at the latest.
 */
#include "platform/window/MouseTouches.h"

#include "platform/present/InputFeed.h"

namespace platform {

void MouseTouches::Press(Vector2 p) {
    if (down) return;
    down = true;
    last = p;
    InputFeed::Touch(0, TouchPhase::Began, p);
    if (mirror) {
        secondDown = true;
        // With an 800 × 600 screen, a press at (100, 200) puts finger 1 at (700, 400).
        InputFeed::Touch(1, TouchPhase::Began, Mirrored(p));
    }
}

void MouseTouches::Move(Vector2 p) {
    last = p;
    if (!down) {
        InputFeed::MovePointer(p);
        return;
    }
    InputFeed::Touch(0, TouchPhase::Moved, p);
    if (secondDown) InputFeed::Touch(1, TouchPhase::Moved, Mirrored(p));
}

void MouseTouches::Release(Vector2 p) {
    if (!down) return;
    down = false;
    last = p;
    InputFeed::Touch(0, TouchPhase::Ended, p);
    if (secondDown) InputFeed::Touch(1, TouchPhase::Ended, Mirrored(p));
    secondDown = false;
}

void MouseTouches::SetMirror(bool on) {
    mirror = on;
    // Without a drag only the flag changes, and the next Press begins both fingers.
    if (!down || secondDown == on) return;
    secondDown = on;
    InputFeed::Touch(1, on ? TouchPhase::Began : TouchPhase::Ended, Mirrored(last));
}

void MouseTouches::Cancel() {
    if (!down) return;
    down = false;
    // A cancel brings no position, so the last one seen is used.
    InputFeed::Touch(0, TouchPhase::Canceled, last);
    if (secondDown) InputFeed::Touch(1, TouchPhase::Canceled, Mirrored(last));
    secondDown = false;
}

}  // namespace platform
