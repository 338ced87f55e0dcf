#pragma once
// Reads the window's events and feeds them to the game's input (InputFeed), for the snapshot
// of the next frame:
//   left button and its drags   finger 0 (and so the pointer); Shift-drag adds finger 1
//   right, middle button        pointer buttons 1 and 2
//   mouse motion, no button     the pointer's position
//   wheel                       the scroll axis, 0.1 per notch
//   Escape                      Back; Space, Alt, Control and the arrows as themselves
//   closing the window          Runtime::Quit
// Losing the focus cancels the fingers and lets go of held keys, so nothing sticks. While an
// advert is on screen the mouse reaches nothing: a finger down is cancelled, and mouse events
// are dropped; keys still come through.
// Main thread only.
#include <array>

#include "platform/present/Key.h"
#include "platform/window/MouseTouches.h"

namespace platform {

class EventPump {
  public:
    // Mouse positions come in window points and go out as screen pixels.
    void SetSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight);
    // Handles every waiting event.
    void Poll();
    // Puts a key event in the window's queue as the desktop would (Back as Escape), for the
    // next Poll.
    static void PushKey(Key key, bool down);
    [[nodiscard]] bool CloseRequested() const { return closeRequested; }

  private:
    void OnButton(int sdlButton, bool down, int x, int y);
    void OnMotion(int x, int y);
    void OnWheel(float notches);
    void OnKey(int sdlKey, bool down);
    void OnFocusLost();
    void FeedKey(Key key, bool down);
    [[nodiscard]] Vector2 ToScreen(int x, int y) const;

    MouseTouches mouse;
    std::array<bool, KeyCount> held{};
    bool leftShift = false, rightShift = false;
    float scaleX = 1, scaleY = 1;
    float screenHeight = 0;
    bool closeRequested = false;
};

}  // namespace platform
