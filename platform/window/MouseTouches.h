#pragma once
// Turns a mouse into fingers for the input feed, so a desktop plays like a phone. The left
// button is finger 0 (which also holds the pointer, as the first touch does). While Shift is
// held during a drag a second finger 1 mirrors finger 0 through the centre of the screen, so a
// two-finger pinch can be tried: dragging toward the centre pinches in, away from it spreads.
// Positions are screen pixels, origin bottom-left. Main thread only.
#include "platform/core/Vector2.h"

namespace platform {

class MouseTouches {
  public:
    void SetScreenSize(float width, float height) { centre = {width * 0.5f, height * 0.5f}; }

    void Press(Vector2 position);    // left button down
    void Move(Vector2 position);     // a drag, or a hover when the button is up
    void Release(Vector2 position);  // left button up
    // Shift went down or up; a second finger begins or ends at once during a drag.
    void SetMirror(bool on);
    // The window lost the mouse (focus gone): fingers down end as cancelled.
    void Cancel();
    [[nodiscard]] bool IsDown() const { return down; }

  private:
    [[nodiscard]] Vector2 Mirrored(Vector2 p) const { return centre * 2.0f - p; }

    Vector2 centre;
    Vector2 last;
    bool down = false;
    bool mirror = false;      // Shift held
    bool secondDown = false;  // finger 1 is on the screen
};

}  // namespace platform
