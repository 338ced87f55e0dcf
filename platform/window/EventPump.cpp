/*
 * Drains SDL's event queue once per Poll and turns each event into calls on MouseTouches or
 * InputFeed. The left button, motion and Shift go to MouseTouches, while the other buttons, the
 * wheel and the mapped keys go straight to InputFeed. SetSizes has to run before mouse events are
 * handled, since ToScreen depends on its scales and height. Held keys are remembered, so that
 * losing the focus can release them.
 */
#include "platform/window/EventPump.h"

#include <SDL2/SDL.h>

#include <optional>
#include <utility>

#include "platform/core/Runtime.h"
#include "platform/present/InputFeed.h"
#include "platform/window/AdvertPanel.h"

namespace platform {
namespace {

// The desktop's keys for the game's; Escape and Android's back key are both Back.
constexpr std::pair<SDL_Keycode, Key> Keys[] = {
    {SDLK_ESCAPE, Key::Back},
    {SDLK_AC_BACK, Key::Back},
    {SDLK_SPACE, Key::Space},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_UP, Key::UpArrow},
    {SDLK_DOWN, Key::DownArrow},
    {SDLK_LEFT, Key::LeftArrow},
    {SDLK_RIGHT, Key::RightArrow},
    {SDLK_a, Key::A},
    {SDLK_d, Key::D},
};

// Returns nothing for a key outside the table, and OnKey then ignores it.
std::optional<Key> KeyOf(int sdlKey) {
    for (const auto& [sdl, key] : Keys) {
        if (sdl == sdlKey) return key;
    }
    return std::nullopt;
}

bool IsMouse(Uint32 type) {
    return type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEMOTION ||
           type == SDL_MOUSEWHEEL;
}

}  // namespace

// Takes the first table row for the key, so the order of Keys matters: Back is pushed as Escape
// because that row comes before SDLK_AC_BACK. A key without a row pushes nothing. The zeroed event
// has repeat 0, which Poll requires before it passes a key on.
void EventPump::PushKey(Key key, bool down) {
    for (const auto& [sdl, k] : Keys) {
        if (k != key) continue;
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.sym = sdl;
        SDL_PushEvent(&e);
        return;
    }
}

// Scales are screen pixels per window point: a window 800 points wide over a screen of 1600 pixels
// gives scaleX = 2. A window side of 0 or less falls back to 1, which avoids dividing by zero.
void EventPump::SetSizes(int windowWidth, int windowHeight, int screenWidth, int screenHeight_) {
    scaleX =
        windowWidth > 0 ? static_cast<float>(screenWidth) / static_cast<float>(windowWidth) : 1.0f;
    scaleY = windowHeight > 0 ? static_cast<float>(screenHeight_) / static_cast<float>(windowHeight)
                              : 1.0f;
    screenHeight = static_cast<float>(screenHeight_);
    mouse.SetScreenSize(static_cast<float>(screenWidth), screenHeight);
}

// With a screen 600 high and a scale of 1, window row 0 becomes 599 and row 599 becomes 0.
Vector2 EventPump::ToScreen(int x, int y) const {
    // Window rows count from the top; screen pixels from the bottom.
    return {static_cast<float>(x) * scaleX, screenHeight - 1.0f - static_cast<float>(y) * scaleY};
}

void EventPump::Poll() {
    // An advert covers the game, as on a phone: a finger down when it came is cancelled off the
    // screen (a cancel releases the pointer, which must not click what lay under it), and the
    // mouse does not reach the game until the advert has gone.
    const bool advert = AdvertOnScreen();
    if (advert && mouse.IsDown()) {
        mouse.Move({-1, -1});
        mouse.Cancel();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Dropped events still leave the queue, so clicks made during an advert do not arrive late
        // once it has gone.
        if (advert && IsMouse(e.type)) continue;
        switch (e.type) {
            case SDL_QUIT:
                closeRequested = true;
                Runtime::Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                OnButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN, e.button.x, e.button.y);
                break;
            case SDL_MOUSEMOTION:
                OnMotion(e.motion.x, e.motion.y);
                break;
            case SDL_MOUSEWHEEL:
                // SDL reverses the sign when the system's scrolling is flipped; negating it again
                // gives one direction for both settings.
                OnWheel(static_cast<float>(
                    e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat sends further key-downs while a key is held; only the first press
                // counts.
                if (e.key.repeat == 0) OnKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) OnFocusLost();
                break;
            default:
                break;
        }
    }
}

void EventPump::OnButton(int sdlButton, bool down, int x, int y) {
    Vector2 p = ToScreen(x, y);
    if (sdlButton == SDL_BUTTON_LEFT) {
        if (down) {
            mouse.Press(p);
        } else {
            mouse.Release(p);
        }
        return;
    }
    // Right is pointer button 1 and middle is 2; further buttons give -1 and are ignored. The left
    // button has already returned above, through the finger emulation.
    int button = sdlButton == SDL_BUTTON_RIGHT ? 1 : sdlButton == SDL_BUTTON_MIDDLE ? 2 : -1;
    if (button < 0) return;
    if (down) {
        InputFeed::PressPointer(p, button);
    } else {
        InputFeed::ReleasePointer(p, button);
    }
}

void EventPump::OnMotion(int x, int y) {
    mouse.Move(ToScreen(x, y));
}

void EventPump::OnWheel(float notches) {
    if (notches != 0) InputFeed::Scroll(0.1f * notches);
}

void EventPump::OnKey(int sdlKey, bool down) {
    // Shift is ours (the second finger); the game does not read it.
    if (sdlKey == SDLK_LSHIFT || sdlKey == SDLK_RSHIFT) {
        (sdlKey == SDLK_LSHIFT ? leftShift : rightShift) = down;
        mouse.SetMirror(leftShift || rightShift);
        return;
    }
    if (std::optional<Key> key = KeyOf(sdlKey)) FeedKey(*key, down);
}

// Passes on changes only: a repeated press, or a release of a key that is not held, stops here.
// OnFocusLost relies on this to release every key without checking which are down.
void EventPump::FeedKey(Key key, bool down) {
    bool& h = held[static_cast<std::size_t>(key)];
    if (h == down) return;
    h = down;
    if (down) {
        InputFeed::PressKey(key);
    } else {
        InputFeed::ReleaseKey(key);
    }
}

// The window gets no key-up for keys let go while another window has the focus, so everything held
// is released now. Shift is reset separately because it is not in the held table.
void EventPump::OnFocusLost() {
    mouse.Cancel();
    leftShift = rightShift = false;
    mouse.SetMirror(false);
    for (int k = 0; k < KeyCount; ++k) FeedKey(static_cast<Key>(k), false);
}

}  // namespace platform
