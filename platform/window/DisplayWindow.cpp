/*
 * Opens one SDL window with an OpenGL context, shows finished frames in it and takes it down
 * again. Open works in stages (SDL video, window, context) and records each in a member, so Close
 * can undo exactly the stages that were reached. A failed Open, a caller and the destructor all go
 * through that same Close. The size queries return 0 and Present does nothing while there is no
 * window.
 */
#include "platform/window/DisplayWindow.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {
namespace {

SDL_Window* AsWindow(void* w) {
    return static_cast<SDL_Window*>(w);
}

// An empty value counts as unset, so DISPLAY="" does not name a display.
bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

DisplayWindow::~DisplayWindow() {
    Close();
}

bool DisplayWindow::DisplayNamed() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY") || EnvSet("SDL_VIDEODRIVER");
}

bool DisplayWindow::Open(const std::string& title, int width, int height) {
    if (IsOpen()) return true;
    // Without a named display SDL would fall back to its offscreen driver, which shows nothing.
    if (!DisplayNamed()) {
        Log::Info("WINDOW: no display (DISPLAY and WAYLAND_DISPLAY are unset); no window opened");
        return false;
    }
    if (width <= 0 || height <= 0) {
        Log::Error("WINDOW: screen size must be positive, got " + std::to_string(width) + " x " +
                   std::to_string(height) + "; set screen.width and screen.height");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("WINDOW: cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    videoStarted = true;
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    AskForContext();
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (window) context = SDL_GL_CreateContext(AsWindow(window));
    if (!window || !context) {
        Log::Error(std::string("WINDOW: cannot open a ") + std::to_string(width) + " x " +
                   std::to_string(height) + " OpenGL window: " + SDL_GetError());
        // Runs after the log line, because closing makes further SDL calls that could replace the
        // error text. It also frees a window whose context failed.
        Close();
        return false;
    }
    // Frames are paced by the game loop; waiting for the refresh would halve a slow frame rate.
    SDL_GL_SetSwapInterval(0);
    return true;
}

// Undoes Open in reverse: the context goes before its window, and the video subsystem last.
// Clearing the members makes a second call harmless and lets Open run again.
void DisplayWindow::Close() {
    if (context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    if (window) SDL_DestroyWindow(AsWindow(window));
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    context = nullptr;
    window = nullptr;
    videoStarted = false;
}

int DisplayWindow::Width() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(AsWindow(window), &w, &h);
    return w;
}

int DisplayWindow::Height() const {
    int w = 0, h = 0;
    if (window) SDL_GL_GetDrawableSize(AsWindow(window), &w, &h);
    return h;
}

void DisplayWindow::Present() {
    if (window) SDL_GL_SwapWindow(AsWindow(window));
}

}  // namespace platform
