// Sections: snapshot state; applying one event (switches, touches); the queries; the frame step.
#include "platform/present/Input.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/present/InputEvent.h"
#include "platform/present/PresentSystems.h"

namespace platform {
namespace {

// A tracked finger. Its slot stays through the frame that reports Ended or Canceled, so callers
// can see the end; the next BeginFrame removes it.
struct TouchSlot {
    Touch touch;
    bool changed = false;  // took an event this frame
};

// State of one button or key. Only held carries over to the next frame; BeginFrame clears the
// other flags.
struct SwitchState {
    bool held = false, down = false, up = false, changed = false, blocked = false;
};

struct InputState {
    std::vector<TouchSlot> slots;
    // Copy of the slots' touches, rebuilt at the end of StepInput; the public queries read this
    // one.
    std::vector<Touch> touches;
    std::vector<int> ignoredFingers;  // came down while multi-touch was off
    std::vector<int> blockedFingers;  // have an event waiting for the next frame
    bool multiTouch = true;
    // The finger that drives the pointer and button 0, or -1 when none does.
    int pointerFinger = -1;
    std::array<SwitchState, 3> buttons;
    std::array<SwitchState, KeyCount> keys;
    Vector2 pointer, previousPointer;
    float scroll = 0;
    // StepInput works through pending and collects in waiting the events that could not be
    // applied; the next step starts with those.
    std::vector<InputEvent> pending, waiting;
    bool warnedButton = false;
};

InputState& State() {
    return ProcessState<InputState>();
}

bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}

TouchSlot* FindSlot(int finger) {
    for (TouchSlot& slot : State().slots) {
        if (slot.touch.fingerId == finger) return &slot;
    }
    return nullptr;
}

// Changed this frame, or has a change waiting for the next one.
bool Busy(const SwitchState& sw) {
    return sw.changed || sw.blocked;
}

// Returns false when the change must wait for the next frame.
bool Press(SwitchState& sw) {
    if (Busy(sw)) {
        sw.blocked = true;
        return false;
    }
    // A press of a switch already held is used up without marking a change, so a release later in
    // the same frame can still apply.
    if (!sw.held) sw.held = sw.down = sw.changed = true;
    return true;
}

// Counterpart of Press. Press, release and press fed together show as down in the first frame, up
// in the second and down in the third. Releasing a switch that is not held has no effect.
bool Release(SwitchState& sw) {
    if (Busy(sw)) {
        sw.blocked = true;
        return false;
    }
    if (sw.held) {
        sw.held = false;
        sw.up = sw.changed = true;
    }
    return true;
}

// Turns the last frame's end state into this frame's start. Ended slots go first, so that the
// multi-touch trim below counts only fingers still down.
void BeginFrame() {
    InputState& s = State();
    std::erase_if(s.slots, [](const TouchSlot& slot) {
        return slot.touch.phase == TouchPhase::Ended || slot.touch.phase == TouchPhase::Canceled;
    });
    for (TouchSlot& slot : s.slots) {
        slot.touch.phase = TouchPhase::Stationary;
        slot.touch.deltaPosition = {};
        slot.changed = false;
    }
    // Switching multi-touch off keeps the first finger only.
    while (!s.multiTouch && s.slots.size() > 1) {
        // Remembered as ignored, so the later moves and end of this finger are dropped quietly
        // instead of logged as coming from a finger that is not down.
        s.ignoredFingers.push_back(s.slots.back().touch.fingerId);
        s.slots.pop_back();
    }
    // Keeps held and resets the remaining flags to false.
    for (SwitchState& b : s.buttons) b = {b.held};
    for (SwitchState& k : s.keys) k = {k.held};
    s.blockedFingers.clear();
    s.scroll = 0;
    s.previousPointer = s.pointer;
}

// Marks the finger so that ApplyTouch also holds back its later events this frame, which keeps
// them in order. Returns false for the caller to pass on.
bool Wait(int finger) {
    State().blockedFingers.push_back(finger);
    return false;
}

bool TouchBegan(const InputEvent& e) {
    InputState& s = State();
    if (TouchSlot* slot = FindSlot(e.finger)) {
        // The finger already had an event this frame. If it ended, the new touch waits until
        // BeginFrame has removed the old slot.
        if (slot->changed) return Wait(e.finger);
        Log::Warning("INPUT: finger " + std::to_string(e.finger) +
                     " began while it was already down; ignored");
        return true;
    }
    if (!s.multiTouch && !s.slots.empty()) {
        s.ignoredFingers.push_back(e.finger);
        return true;
    }
    bool takesPointer = s.pointerFinger < 0;
    // This touch must also press button 0. If finger 0 lifts and finger 1 lands in one frame, the
    // button has just been released, so finger 1 waits a frame. Checking before anything is stored
    // keeps a waiting event from being half applied.
    if (takesPointer && Busy(s.buttons[0])) return Wait(e.finger);
    std::erase(s.ignoredFingers, e.finger);
    s.slots.push_back({{e.finger, TouchPhase::Began, e.position, {}}, true});
    if (takesPointer) {
        Press(s.buttons[0]);
        s.pointerFinger = e.finger;
        s.pointer = e.position;
    }
    return true;
}

// Applies Moved, Ended and Canceled. The checks that can make the event wait come before the first
// change to the slot, so it can be retried whole next frame.
bool TouchMovedOrEnded(const InputEvent& e) {
    InputState& s = State();
    TouchSlot* slot = FindSlot(e.finger);
    if (!slot) {
        if (Contains(s.ignoredFingers, e.finger)) {
            if (e.phase != TouchPhase::Moved) std::erase(s.ignoredFingers, e.finger);
        } else {
            Log::Warning("INPUT: finger " + std::to_string(e.finger) + " " +
                         TouchPhaseName(e.phase) + " but it is not down; ignored");
        }
        return true;
    }
    Touch& t = slot->touch;
    // BeginFrame sets the phase to Stationary, so a slot in phase Moved has moved in this frame,
    // and a further move can join it.
    bool merge = e.phase == TouchPhase::Moved && t.phase == TouchPhase::Moved;
    if (slot->changed && !merge) return Wait(e.finger);
    bool releasesPointer = e.finger == s.pointerFinger && e.phase != TouchPhase::Moved;
    if (releasesPointer && Busy(s.buttons[0])) return Wait(e.finger);
    // Merged moves add up: from x 100 to 110 and then 125 in one frame gives a delta of 10, then
    // 25. An end also reports the distance from the last position.
    t.deltaPosition = (merge ? t.deltaPosition : Vector2{}) + (e.position - t.position);
    t.position = e.position;
    t.phase = e.phase;
    slot->changed = true;
    if (e.finger != s.pointerFinger) return true;
    s.pointer = e.position;
    if (releasesPointer) {
        Release(s.buttons[0]);
        s.pointerFinger = -1;
    }
    return true;
}

// Once one event of a finger waits, its later ones wait too. Began, Moved and Ended fed together
// therefore spread over three frames.
bool ApplyTouch(const InputEvent& e) {
    if (Contains(State().blockedFingers, e.finger)) return false;
    return e.phase == TouchPhase::Began ? TouchBegan(e) : TouchMovedOrEnded(e);
}

// Returns false when the event must wait, and the caller then keeps it for the next frame. Button
// and key are used as array indices unchecked, so they must be in range here; InputFeed::Push
// drops buttons outside 0..2.
bool Apply(const InputEvent& e) {
    InputState& s = State();
    switch (e.kind) {
        case InputEventKind::Touch:
            return ApplyTouch(e);
        case InputEventKind::PointerPress:
            if (!Press(s.buttons[e.button])) return false;
            // Set only once the press is accepted, so the press and its position appear in the
            // same frame.
            s.pointer = e.position;
            return true;
        case InputEventKind::PointerRelease:
            if (!Release(s.buttons[e.button])) return false;
            s.pointer = e.position;
            return true;
        case InputEventKind::PointerMove:
            s.pointer = e.position;
            return true;
        case InputEventKind::KeyPress:
            return Press(s.keys[static_cast<int>(e.key)]);
        case InputEventKind::KeyRelease:
            return Release(s.keys[static_cast<int>(e.key)]);
        case InputEventKind::Scroll:
            s.scroll += e.amount;
            return true;
    }
    return true;
}

// Logs the first bad button only, as a query may repeat every frame; ResetInput clears the flag.
[[gnu::cold]] void ReportButton(int button) {
    InputState& s = State();
    if (s.warnedButton) return;
    Log::Error("INPUT: pointer button must be 0, 1 or 2, got " + std::to_string(button));
    s.warnedButton = true;
}

// Returns null for a button outside 0..2, which the pointer queries turn into false.
const SwitchState* Button(int button) {
    if (button >= 0 && button <= 2) return &State().buttons[button];
    ReportButton(button);
    return nullptr;
}

const SwitchState& KeyState(Key key) {
    return State().keys[static_cast<int>(key)];
}

}  // namespace

int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

const Touch& Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || static_cast<size_t>(index) >= touches.size()) {
        throw std::out_of_range("Input::GetTouch(" + std::to_string(index) + ") with " +
                                std::to_string(touches.size()) + " touches");
    }
    return touches[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

bool Input::MultiTouchEnabled() {
    return State().multiTouch;
}

// Fingers already down are affected at the next BeginFrame, which drops all but the first slot;
// the current snapshot does not change.
void Input::SetMultiTouchEnabled(bool on) {
    PresentSystems::Ensure();
    State().multiTouch = on;
}

bool Input::PointerDown(int button) {
    const SwitchState* b = Button(button);
    return b && b->down;
}

bool Input::PointerHeld(int button) {
    const SwitchState* b = Button(button);
    return b && b->held;
}

bool Input::PointerUp(int button) {
    const SwitchState* b = Button(button);
    return b && b->up;
}

Vector3 Input::PointerPosition() {
    Vector2 p = State().pointer;
    return {p.x, p.y, 0};
}

bool Input::KeyDown(Key key) {
    return KeyState(key).down;
}
bool Input::KeyHeld(Key key) {
    return KeyState(key).held;
}
bool Input::KeyUp(Key key) {
    return KeyState(key).up;
}

float Input::GetAxis(Axis axis) {
    InputState& s = State();
    switch (axis) {
        case Axis::ScrollWheel:
            return s.scroll;
        case Axis::PointerX:
            return s.pointer.x - s.previousPointer.x;
        case Axis::PointerY:
            return s.pointer.y - s.previousPointer.y;
    }
    return 0;
}

namespace detail {

// Builds the frame's snapshot. BeginFrame must run first, because it clears the marks that made
// last frame's events wait; without that they would be refused again.
void StepInput() {
    InputState& s = State();
    BeginFrame();
    // Events held back last frame go first, then the script's, then the fed ones.
    s.pending.swap(s.waiting);
    s.waiting.clear();
    TakeDueScriptInput(s.pending);
    TakeFedInput(s.pending);
    for (const InputEvent& e : s.pending) {
        // Refused events are kept in the order they came, ahead of whatever is fed before the next
        // step.
        if (!Apply(e)) s.waiting.push_back(e);
    }
    s.pending.clear();
    s.touches.clear();
    for (const TouchSlot& slot : s.slots) s.touches.push_back(slot.touch);
}

// The fed queue and the script player live outside InputState, so they are cleared separately;
// otherwise old events could enter the next snapshot.
void ResetInput() {
    State() = {};
    ClearFedInput();
    StopScriptInput();
}

}  // namespace detail

}  // namespace platform
