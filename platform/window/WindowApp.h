#pragma once
// The game in a desktop window: drawing, mouse and keys, sound. The one entry the program
// uses; everything else in platform/window serves it. Main thread only.
//
//   if (!headless && WindowApp::Open(width, height)) { ... }   // else the game runs headless
//   loop: WindowApp::PollEvents(); Runtime::Frame(dt);         // drawing runs inside the frame
//   WindowApp::SaveScreenshot("shot.png");                     // after the last frame
//   WindowApp::Close();
//
// Open registers the drawing with the frame (phase Drawing: the scene is drawn and shown, and
// the sources' sound queued) and sets the screen size to the window's. Runtime::Reset drops
// both; the next PollEvents puts them back.
#include <string>

#include "platform/present/Key.h"

namespace platform {

class WindowApp {
  public:
    // Opens a window of width × height pixels (the screen size), its sound and its font.
    // False, with the reason logged, when no window can be had (no display, no OpenGL): the
    // game then runs headless. A missing sound device or font is logged and the window opens
    // without sound or without text.
    static bool Open(int width, int height);
    [[nodiscard]] static bool IsOpen();
    // Feeds the window's mouse, keys and close button to the input snapshot of the frame that
    // follows; call once before each Runtime::Frame. Does nothing while closed.
    static void PollEvents();
    // Draws the scene as it is now (as the last frame showed it) and saves it as a PNG file.
    // False, with the reason logged, when closed or the file cannot be written.
    static bool SaveScreenshot(const std::string& path);
    // Closes the sound, the window and its drawing. Safe to call when closed.
    static void Close();

    // Puts a key press or release in the window's event queue as the desktop would send it
    // (Back as Escape), for the next PollEvents: tests press keys through the window's path.
    static void PushKey(Key key, bool down);

    // ---- Facts for tests and benchmarks ----
    [[nodiscard]] static long long FramesDrawn();  // since Open
    [[nodiscard]] static int DrawCalls();          // of the last frame or screenshot drawn
    [[nodiscard]] static bool HasSound();
    [[nodiscard]] static bool HasFont();
};

}  // namespace platform
