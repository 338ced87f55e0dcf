#pragma once
// The desktop window and its OpenGL context, on SDL. One per process; main thread only.
// The context is current on the main thread from Open until Close.
#include <string>

namespace platform {

class DisplayWindow {
  public:
    DisplayWindow() = default;
    ~DisplayWindow();
    DisplayWindow(const DisplayWindow&) = delete;
    DisplayWindow& operator=(const DisplayWindow&) = delete;

    // Opens a window of width × height pixels with an OpenGL 2.1 context. Returns false and
    // logs why when there is no display or SDL or GL refuses; nothing is left open then.
    bool Open(const std::string& title, int width, int height);
    void Close();
    [[nodiscard]] bool IsOpen() const { return window != nullptr; }

    // The drawable size in pixels (equal to the asked size unless the desktop scales).
    [[nodiscard]] int Width() const;
    [[nodiscard]] int Height() const;
    // Shows the frame just drawn. Does not wait for the display's refresh.
    void Present();

  private:
    // True when a display is named (an X or Wayland display in the environment, or a driver in
    // SDL_VIDEODRIVER); whether it works, only opening tells.
    [[nodiscard]] static bool DisplayNamed();

    void* window = nullptr;   // SDL_Window
    void* context = nullptr;  // SDL_GLContext
    bool videoStarted = false;
};

}  // namespace platform
