#pragma once
// Help for LeakSanitizer in sanitizer builds; does nothing in others. The window's libraries
// keep a few one-time allocations to the end of the process: the leak check must know them, or
// every sanitized run with a window would fail.

namespace platform {

class LeakCheck {
  public:
    // Keeps the OpenGL driver loaded after the window closes (sanitizer builds only), so the
    // leak check at exit can still name the driver's own allocations.
    static void KeepDriversLoaded();
};

}  // namespace platform
