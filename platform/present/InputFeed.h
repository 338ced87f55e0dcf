#pragma once
// Feeds raw input: the window (mouse and keyboard), a scripted timeline (InputScript) and tests
// use it. Events wait in order and enter the input snapshot of the next frame (see Input for
// how a frame reads them). Main thread only.
#include "platform/core/Vector2.h"
#include "platform/present/InputEvent.h"

namespace platform {

class InputFeed {
  public:
    // A finger event: Began, Moved, Ended or Canceled (Stationary is derived, not fed).
    static void Touch(int fingerId, TouchPhase phase, Vector2 position);
    static void PressPointer(Vector2 position, int button = 0);  // button 0..2
    static void ReleasePointer(Vector2 position, int button = 0);
    static void MovePointer(Vector2 position);
    static void PressKey(Key key);
    static void ReleaseKey(Key key);
    static void Scroll(float amount);  // wheel travel; a window feeds 0.1 per notch
    // Bad events (a Stationary phase, a button out of range) log an error and are dropped.
    static void Push(const InputEvent& event);
};

}  // namespace platform
