#pragma once
// The input of this frame: touches, the pointer, keys and axes. The snapshot is taken once per
// frame (frame step 3) from the events fed since the last one (InputFeed: the window, a script,
// a test), so every callback of a frame sees the same input.
//
// Rules of the snapshot:
// - A finger, a pointer button or a key changes state at most once per frame: an event that
//   would change it again (a tap's press and release fed together) waits for the next frame,
//   with every later event of that finger, button or key. Moves of a finger in one frame merge.
// - The pointer is fed from the first touch, as on a phone: the first finger to touch while no
//   finger holds the pointer presses button 0, moves the pointer, and releases it when it ends.
//   Pointer events fed directly (a mouse) act on the pointer too.
// - With multi-touch off only one finger is tracked; other fingers are ignored until it ends.
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/present/Key.h"
#include "platform/present/Touch.h"

namespace platform {

enum class Axis {
    ScrollWheel,  // wheel travel this frame
    PointerX,     // pointer movement this frame, pixels
    PointerY,
};

class Input {
  public:
    // ---- Touches, in the order the fingers came down ----
    [[nodiscard]] static int TouchCount();
    // Throws std::out_of_range (logged by the error guard) when there is no such touch.
    [[nodiscard]] static const Touch& GetTouch(int index);
    // Valid until the next frame's snapshot.
    [[nodiscard]] static const std::vector<Touch>& Touches();
    [[nodiscard]] static bool MultiTouchEnabled();  // on at start
    static void SetMultiTouchEnabled(bool on);

    // ---- Pointer (buttons 0..2; others read as not pressed, with an error logged once) ----
    [[nodiscard]] static bool PointerDown(int button = 0);  // went down this frame
    [[nodiscard]] static bool PointerHeld(int button = 0);  // down now, from its down frame on
    [[nodiscard]] static bool PointerUp(int button = 0);    // went up this frame
    [[nodiscard]] static Vector3 PointerPosition();         // pixels, origin bottom-left; z is 0

    // ---- Keys ----
    [[nodiscard]] static bool KeyDown(Key key);  // went down this frame
    [[nodiscard]] static bool KeyHeld(Key key);
    [[nodiscard]] static bool KeyUp(Key key);  // went up this frame

    [[nodiscard]] static float GetAxis(Axis axis);
};

}  // namespace platform
