/*
 * Keeps the one window and everything that draws or sounds through it in a single static state.
 * Open builds the parts in order of dependence and Close takes them down in reverse. Hook
 * registers DrawFrame with the runtime, which then draws, presents and feeds the sound once per
 * drawing phase; PollEvents calls Hook again so that drawing resumes after a runtime reset.
 */
#include "platform/window/WindowApp.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/present/Screen.h"
#include "platform/window/DisplayWindow.h"
#include "platform/window/EventPump.h"
#include "platform/window/LeakCheck.h"
#include "platform/window/PngFile.h"
#include "platform/window/SceneDrawer.h"
#include "platform/window/SoundPlayer.h"

namespace platform {
namespace {

// Members are destroyed in reverse order, so `scene` goes before the `text` and `painter` it was
// built on, and `display` outlives all three.
struct WindowState {
    DisplayWindow display;
    std::unique_ptr<GlPainter> painter;
    std::unique_ptr<TextPainter> text;
    std::unique_ptr<SceneDrawer> scene;
    SoundPlayer sound;
    EventPump events;
    int width = 0, height = 0;  // drawable pixels, the screen size
    bool hooked = false;        // systems registered since the last Runtime::Reset
    long long drawn = 0;
};

WindowState& State() {
    static WindowState state;
    return state;
}

void DrawFrame() {
    WindowState& s = State();
    // Close does not unregister this system, so it may still be called with no window and no
    // scene.
    if (!s.display.IsOpen()) return;
    s.scene->Draw(s.width, s.height);
    s.display.Present();
    s.sound.Update(Time::RealDelta());
    ++s.drawn;
}

// Runtime::Reset drops every system and resets the screen; hook in again afterwards.
void Hook() {
    WindowState& s = State();
    // Without this flag, the Hook call in each PollEvents would register DrawFrame again and the
    // scene would be drawn several times a frame.
    if (s.hooked) return;
    s.hooked = true;
    Screen::SetSize(s.width, s.height);
    Runtime::AddSystem(FramePhase::Drawing, DrawFrame);
    Runtime::AddResetHook([] { State().hooked = false; });
}

}  // namespace

bool WindowApp::Open(int width, int height) {
    WindowState& s = State();
    // An already open window is kept as it is; the size asked for is then ignored.
    if (s.display.IsOpen()) return true;
    if (!s.display.Open("railgame", width, height)) return false;
    LeakCheck::KeepDriversLoaded();
    // The drawable size is read back because it can differ from the size asked for, as on
    // high-density displays.
    s.width = s.display.Width();
    s.height = s.display.Height();
    s.events.SetSizes(width, height, s.width, s.height);
    // The painter needs the context that the display has just opened. The text painter refers to
    // it, and the scene drawer to both.
    s.painter = std::make_unique<GlPainter>();
    s.text = std::make_unique<TextPainter>(*s.painter);
    s.text->LoadFont();
    s.scene = std::make_unique<SceneDrawer>(*s.painter, *s.text);
    s.sound.Open();
    s.drawn = 0;
    Hook();
    Log::Info("WINDOW: opened " + std::to_string(s.width) + " x " + std::to_string(s.height));
    return true;
}

bool WindowApp::IsOpen() {
    return State().display.IsOpen();
}

void WindowApp::PollEvents() {
    WindowState& s = State();
    if (!s.display.IsOpen()) return;
    Hook();
    s.events.Poll();
}

bool WindowApp::SaveScreenshot(const std::string& path) {
    WindowState& s = State();
    if (!s.display.IsOpen()) {
        Log::Error("WINDOW: no window is open, so no screenshot is saved to '" + path + "'");
        return false;
    }
    // Drawn again into the back buffer, not shown: the scene has not changed since the frame.
    s.scene->Draw(s.width, s.height);
    std::string error;
    // The pixels are read before any Present, since the back buffer's contents are undefined after
    // a swap. The extra drawing does not count in FramesDrawn.
    if (!PngFile::Write(path, s.width, s.height, s.painter->ReadPixels(), error)) {
        Log::Error("WINDOW: cannot save the screenshot '" + path + "': " + error);
        return false;
    }
    Log::Info("WINDOW: saved the screenshot '" + path + "'");
    return true;
}

void WindowApp::Close() {
    WindowState& s = State();
    s.sound.Close();
    s.scene.reset();
    // Glyph textures are freed through the painter, so this comes before the painter is reset and
    // before the display closes. The check allows for a Close without an open window.
    if (s.text) s.text->Release();
    s.text.reset();
    s.painter.reset();
    s.display.Close();
}

void WindowApp::PushKey(Key key, bool down) {
    EventPump::PushKey(key, down);
}

long long WindowApp::FramesDrawn() {
    return State().drawn;
}
int WindowApp::DrawCalls() {
    // The painter exists only between Open and Close, so a closed window reports 0, whereas
    // FramesDrawn keeps its count until the next Open.
    return State().painter ? State().painter->DrawCalls() : 0;
}
bool WindowApp::HasSound() {
    return State().sound.IsOpen();
}
bool WindowApp::HasFont() {
    return State().text && State().text->HasFont();
}

}  // namespace platform
