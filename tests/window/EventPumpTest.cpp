// The window's mouse and keys reach the game as touches, the pointer, keys and axes. Events
// are pushed into SDL's queue as the desktop would send them, then real frames run.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/core/Builder.h"
#include "platform/present/Button.h"
#include "platform/present/Camera.h"
#include "platform/present/Canvas.h"
#include "platform/present/Image.h"
#include "platform/present/Input.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MobileAds.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace {

// SDL counts rows downwards and the game counts y upwards, so window row r is screen y Bottom - r,
// and the same sum turns a screen y back into a row.
constexpr int Bottom = windowtest::Height - 1;  // window row of screen y 0
// Tags the events a test pushes. Tests run side by side on one display, so the desktop moves
// the focus and the pointer between their windows; only tagged events are let through.
constexpr Uint32 Pushed = 0x7e57;

// SDL drops an event when its filter returns 0 and queues it otherwise. Mouse events carry the tag
// in `which`; key and window events have no such field, so the tag goes into windowID.
int OnlyPushed(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION:
            return e->motion.which == Pushed;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e->button.which == Pushed;
        case SDL_MOUSEWHEEL:
            return e->wheel.which == Pushed;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return e->key.windowID == Pushed;
        case SDL_WINDOWEVENT:
            return e->window.windowID == Pushed;
        default:
            // Other kinds pass untagged, which the SDL_QUIT pushed by the last test depends on.
            return 1;
    }
}

// Takes window coordinates, so callers write Bottom - y when they mean a screen height.
// SDL_PushEvent copies the event, so a local one is enough.
void PushButton(Uint8 button, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = Pushed;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

// The relative fields stay 0, so the movement the tests expect has to come from the difference
// between positions.
void PushMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = Pushed;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = Pushed;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

void PushWheel(int notches) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = Pushed;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void PushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = Pushed;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Puts finger ids, their order and their phases into one string, such as "0:moved 1:moved", so a
// single comparison also catches an extra or lacking touch. No touches give "".
std::string Phases() {
    std::string s;
    for (const Touch& t : Input::Touches()) {
        s += (s.empty() ? "" : " ") + std::to_string(t.fingerId) + ":" + TouchPhaseName(t.phase);
    }
    return s;
}

class WindowInputTest : public windowtest::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A return inside the base SetUp does not leave this one, so the window is checked again
        // before SDL is used.
        if (!WindowApp::IsOpen()) return;
        SDL_SetEventFilter(OnlyPushed, nullptr);
        Frame();
    }
    void TearDown() override {
        // The filter is global to SDL, so it is taken out before the base class tears down; left
        // in place it would go on dropping untagged events.
        SDL_SetEventFilter(nullptr, nullptr);
        WindowTest::TearDown();
    }
};

TEST_F(WindowInputTest, TheLeftButtonIsTouchZeroAndThePointerThroughPressDragAndRelease) {
    PushButton(SDL_BUTTON_LEFT, true, 50, 40);
    Frame();
    ASSERT_EQ(Phases(), "0:began");
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{50, static_cast<float>(Bottom - 40)}));
    EXPECT_TRUE(Input::PointerDown(0));

    PushMotion(60, 30);
    PushMotion(70, 20);  // moves of one frame merge
    Frame();
    ASSERT_EQ(Phases(), "0:moved");
    // From window (50, 40) to (70, 20) is 20 to the right and 20 rows up, which is +20 in screen
    // y. The stop at (60, 30) leaves no trace of its own.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{20, 20}));
    EXPECT_EQ(Input::PointerPosition(), (Vector3{70, static_cast<float>(Bottom - 20), 0}));
    EXPECT_TRUE(Input::PointerHeld(0));
    EXPECT_FALSE(Input::PointerDown(0));

    Frame();
    EXPECT_EQ(Phases(), "0:stationary");

    PushButton(SDL_BUTTON_LEFT, false, 70, 20);
    Frame();
    EXPECT_EQ(Phases(), "0:ended");
    EXPECT_TRUE(Input::PointerUp(0));

    // The ended phase lasts one frame; after it the touch is gone from the list.
    Frame();
    EXPECT_EQ(Phases(), "");
    EXPECT_FALSE(Input::PointerHeld(0));
}

// Both events arrive in one frame, yet the game must see each phase in a frame of its own, so the
// end is held over to the next. This is why the click tests below run two frames after a tap.
TEST_F(WindowInputTest, AClickWithinOneFrameStillBeginsAndEnds) {
    PushButton(SDL_BUTTON_LEFT, true, 10, 10);
    PushButton(SDL_BUTTON_LEFT, false, 10, 10);
    Frame();
    EXPECT_EQ(Phases(), "0:began");
    Frame();
    EXPECT_EQ(Phases(), "0:ended");
}

TEST_F(WindowInputTest, AShiftDragAddsASecondFingerMirroredThroughTheCentre) {
    PushKey(SDLK_LSHIFT, true);
    PushButton(SDL_BUTTON_LEFT, true, 100, Bottom - 100);  // screen (100, 100)
    Frame();
    ASSERT_EQ(Phases(), "0:began 1:began");
    // Mirroring through the centre (160, 120) gives 2 x 160 - 100 = 220 and 2 x 120 - 100 = 140.
    // Movement is mirrored as well, so the second finger's delta has the opposite sign.
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{220, 140}));
    EXPECT_FALSE(Input::KeyHeld(Key::LeftControl)) << "Shift is the window's, not a game key";

    PushMotion(90, Bottom - 90);
    Frame();
    ASSERT_EQ(Phases(), "0:moved 1:moved");
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{-10, -10}));
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{10, 10}));

    // Letting go of Shift lifts only the mirrored finger; the first stays down because the mouse
    // button is still held.
    PushKey(SDLK_LSHIFT, false);
    Frame();
    EXPECT_EQ(Phases(), "0:stationary 1:ended");

    PushButton(SDL_BUTTON_LEFT, false, 90, Bottom - 90);
    Frame();
    EXPECT_EQ(Phases(), "0:ended");
}

TEST_F(WindowInputTest, KeysWheelAndOtherButtonsReachTheGame) {
    struct Case {
        SDL_Keycode sdl;
        Key key;
    };
    const std::vector<Case> cases = {
        {SDLK_ESCAPE, Key::Back},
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
    for (const Case& c : cases) {
        PushKey(c.sdl, true);
        PushKey(c.sdl, true, true);  // the desktop's key repeat is not a new press
        Frame();
        EXPECT_TRUE(Input::KeyDown(c.key)) << KeyName(c.key);
        // A second frame without events separates the two queries: KeyDown is true only in the
        // frame of the press, KeyHeld for as long as the key is down.
        Frame();
        EXPECT_TRUE(Input::KeyHeld(c.key) && !Input::KeyDown(c.key)) << KeyName(c.key);
        PushKey(c.sdl, false);
        Frame();
        EXPECT_TRUE(Input::KeyUp(c.key)) << KeyName(c.key);
    }

    PushWheel(2);
    PushButton(SDL_BUTTON_RIGHT, true, 30, Bottom - 40);
    Frame();
    // Each notch counts 0.1 on the axis, so two give 0.2.
    EXPECT_FLOAT_EQ(Input::GetAxis(Axis::ScrollWheel), 0.2f);
    EXPECT_TRUE(Input::PointerDown(1));
    EXPECT_FALSE(Input::PointerDown(0));
    EXPECT_EQ(Input::TouchCount(), 0) << "only the left button is a finger";
    // From the press at (30, Bottom - 40) the pointer goes 5 right and 4 rows up, so both axes
    // read positive.
    PushMotion(35, Bottom - 44);
    Frame();
    EXPECT_FLOAT_EQ(Input::GetAxis(Axis::PointerX), 5);
    EXPECT_FLOAT_EQ(Input::GetAxis(Axis::PointerY), 4);
}

TEST_F(WindowInputTest, LosingTheFocusCancelsTheFingerAndLetsGoOfKeys) {
    PushButton(SDL_BUTTON_LEFT, true, 50, 50);
    PushKey(SDLK_SPACE, true);
    Frame();
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    // Canceled rather than ended, so the game can tell a lost finger from a finished tap.
    EXPECT_EQ(Phases(), "0:canceled");
    EXPECT_TRUE(Input::KeyUp(Key::Space));
    // The release that comes after the focus is gone changes nothing.
    PushButton(SDL_BUTTON_LEFT, false, 50, 50);
    Frame();
    EXPECT_EQ(Phases(), "");
}

TEST_F(WindowInputTest, NoTouchReachesTheGameUnderAnAdvert) {
    Build("Camera").At({0, 0, -10}).Add<Camera>();
    auto canvas = Build("Canvas").Add<Canvas>().Add<UIHitTester>();
    auto button = canvas.Child("Button").At({-100, -80, 0});  // screen x 10..110, y 20..60
    // The canvas centre is at screen (160, 120), so the button's centre is (60, 40), and half its
    // size, 50 by 20, gives the bounds noted above.
    button.Add<UIRect>(Vector2{100, 40}).Add<Image>().Add<Button>();
    int clicks = 0;
    button.Get<Button>()->AddListener([&] { ++clicks; });
    InterstitialAd ad("unit-e");
    ad.Load();
    // Completes the load from the test itself, so the advert is ready before Show is called.
    ASSERT_TRUE(MobileAds::CompleteLoad("unit-e"));
    Frame();

    PushButton(SDL_BUTTON_LEFT, true, 60, Bottom - 40);  // held when the advert comes
    Frame();
    ASSERT_EQ(Phases(), "0:began");
    ad.Show();
    Frame();
    Frame();
    // This release belongs to the finger that was down before the advert; the press and release
    // after it form a complete new tap. Neither may reach the button.
    PushButton(SDL_BUTTON_LEFT, false, 60, Bottom - 40);
    PushButton(SDL_BUTTON_LEFT, true, 60, Bottom - 40);
    PushButton(SDL_BUTTON_LEFT, false, 60, Bottom - 40);
    PushWheel(2);
    Frame();
    Frame();
    EXPECT_EQ(Phases(), "");
    EXPECT_EQ(Input::GetAxis(Axis::ScrollWheel), 0.0f);
    EXPECT_EQ(clicks, 0) << "the taps fell on the advert";

    ASSERT_TRUE(MobileAds::Close("unit-e"));
    // One frame passes between the closing and the next tap, so the tap arrives with the advert
    // already gone.
    Frame();
    PushButton(SDL_BUTTON_LEFT, true, 60, Bottom - 40);
    PushButton(SDL_BUTTON_LEFT, false, 60, Bottom - 40);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "the game takes touches again once the advert closed";
}

TEST_F(WindowInputTest, ClickingTheDrawnButtonRunsItsListenerAndClosingTheWindowQuits) {
    Build("Camera").At({0, 0, -10}).Add<Camera>();
    auto canvas = Build("Canvas").Add<Canvas>().Add<UIHitTester>();
    auto button = canvas.Child("Button").At({-100, -80, 0});  // screen x 10..110, y 20..60
    button.Add<UIRect>(Vector2{100, 40}).Add<Image>().Add<Button>();
    int clicks = 0;
    button.Get<Button>()->AddListener([&] { ++clicks; });
    PushButton(SDL_BUTTON_LEFT, true, 60, Bottom - 40);
    PushButton(SDL_BUTTON_LEFT, false, 60, Bottom - 40);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);
    // Same row as the button but at x 200, outside 10..110, so only the horizontal bound decides.
    PushButton(SDL_BUTTON_LEFT, true, 200, Bottom - 40);  // beside it
    PushButton(SDL_BUTTON_LEFT, false, 200, Bottom - 40);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(Runtime::QuitRequested());
}

}  // namespace
