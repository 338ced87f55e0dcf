#pragma once
// The screen the game is shown on. Its size is a setting: the program sets it at start from the
// settings, tests set it directly. Screen pixels have their origin bottom-left, y up.

namespace platform {

class Screen {
  public:
    static constexpr int DefaultWidth = 1280;
    static constexpr int DefaultHeight = 720;
    static constexpr int NeverSleep = -1;  // sleep time-out that keeps the display on

    [[nodiscard]] static int Width();   // pixels
    [[nodiscard]] static int Height();  // pixels
    // Both must be positive; other values log an error and change nothing.
    static void SetSize(int width, int height);

    // Seconds of no input before the device dims the display; NeverSleep keeps it on.
    [[nodiscard]] static int SleepTimeout();
    static void SetSleepTimeout(int seconds);
};

}  // namespace platform
