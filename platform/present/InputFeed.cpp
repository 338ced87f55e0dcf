/*
 * Collects raw input events in one shared queue until the frame step takes them. The named helpers
 * each build an event and hand it to Push, which rejects malformed ones and appends the rest in
 * call order. TakeFedInput moves the queue's content into the caller's list, so an event is handed
 * over once.
 */
#include "platform/present/InputFeed.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/present/PresentSystems.h"

namespace platform {
namespace {

std::vector<InputEvent>& Queue() {
    static std::vector<InputEvent> queue;
    return queue;
}

}  // namespace

void InputFeed::Push(const InputEvent& e) {
    PresentSystems::Ensure();
    if (e.kind == InputEventKind::Touch && e.phase == TouchPhase::Stationary) {
        Log::Error("INPUT: finger " + std::to_string(e.finger) +
                   ": Stationary is what a frame without events reports; feed Began, Moved, Ended "
                   "or Canceled");
        return;
    }
    // Checked here because the snapshot code later uses the button as an array index.
    bool buttonEvent =
        e.kind == InputEventKind::PointerPress || e.kind == InputEventKind::PointerRelease;
    if (buttonEvent && (e.button < 0 || e.button > 2)) {
        Log::Error("INPUT: pointer button must be 0, 1 or 2, got " + std::to_string(e.button) +
                   "; event dropped");
        return;
    }
    Queue().push_back(e);
}

void InputFeed::Touch(int fingerId, TouchPhase phase, Vector2 position) {
    // Fields not named here, such as button and key, keep the defaults of InputEvent.
    Push({.kind = InputEventKind::Touch, .finger = fingerId, .phase = phase, .position = position});
}

void InputFeed::PressPointer(Vector2 position, int button) {
    Push({.kind = InputEventKind::PointerPress, .button = button, .position = position});
}

void InputFeed::ReleasePointer(Vector2 position, int button) {
    Push({.kind = InputEventKind::PointerRelease, .button = button, .position = position});
}

void InputFeed::MovePointer(Vector2 position) {
    Push({.kind = InputEventKind::PointerMove, .position = position});
}

void InputFeed::PressKey(Key key) {
    Push({.kind = InputEventKind::KeyPress, .key = key});
}

void InputFeed::ReleaseKey(Key key) {
    Push({.kind = InputEventKind::KeyRelease, .key = key});
}

void InputFeed::Scroll(float amount) {
    Push({.kind = InputEventKind::Scroll, .amount = amount});
}

namespace detail {
// Appends behind what the caller already has in the list, so held-back and scripted events stay
// ahead of fed ones.
void TakeFedInput(std::vector<InputEvent>& out) {
    auto& q = Queue();
    out.insert(out.end(), q.begin(), q.end());
    q.clear();
}
void ClearFedInput() {
    Queue().clear();
}
}  // namespace detail

}  // namespace platform
