/*
 * Sends pointer input through canvases and checks which buttons and scrollbars react. Most tests
 * build a canvas with a hit-tester, place controls as offsets from its centre, queue touches and
 * run as many frames as there are touch events. Button listeners write their names to the shared
 * call list, so the joined list shows both who was clicked and in what order. Later tests cover
 * errors thrown by click handlers, scaled and camera canvases, dragging and alpha fades.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/present/Button.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Image.h"
#include "platform/present/InputFeed.h"
#include "platform/present/Scrollbar.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

class UIRoutingTest : public PresentTest {
  protected:
    // The hit-tester is what makes the canvas clickable; without an active one its buttons get
    // nothing.
    static Ref<SceneObject> MakeCanvas(const std::string& name, int sortOrder = 0) {
        return Build(name).Add<Canvas>(CanvasMode::Overlay, sortOrder).Add<UIHitTester>();
    }
    // A button that records its own name when clicked.
    static Ref<Button> MakeButton(const Ref<SceneObject>& parent, const std::string& name,
                                  Vector2 at = {}, Vector2 size = {200, 100}) {
        auto b = Build(name, &parent->GetTransform())
                     .At({at.x, at.y, 0})
                     .Add<UIRect>(size)
                     .Add<Button>();
        Ref<Button> button = b.Get<Button>();
        // The name is captured by copy, because the listener runs long after the parameter's
        // reference has ended.
        button->AddListener([name] { Calls().push_back(name); });
        return button;
    }
    // A finger tap, through the touch feed and the pointer it drives.
    static void Tap(Vector2 pixel) {
        // Both phases are queued before any frame runs; the two frames then let the press and the
        // release each be seen.
        InputFeed::Touch(0, TouchPhase::Began, pixel);
        InputFeed::Touch(0, TouchPhase::Ended, pixel);
        Runtime::RunFrames(2);
    }
    static constexpr Vector2 centre{640, 360};
};

}  // namespace

TEST_F(UIRoutingTest, AClickReachesTheTopmostLiveInteractableButtonOnly) {
    struct Case {
        const char* name;
        // May be empty, which leaves the canvas as built.
        std::function<void(Ref<SceneObject> canvas, Ref<Button> back, Ref<Button> front)> change;
        const char* clicked;
    };
    const Case cases[] = {
        {"the later sibling is on top", nullptr, "Front"},
        {"a non-interactable button swallows nothing",
         [](auto, auto, Ref<Button> front) { front->SetInteractable(false); }, "Back"},
        {"a disabled button swallows nothing",
         [](auto, auto, Ref<Button> front) { front->SetEnabled(false); }, "Back"},
        {"an inactive button swallows nothing",
         [](auto, auto, Ref<Button> front) { front->Object().SetActive(false); }, "Back"},
        {"a button scaled to nothing covers nothing",
         [](auto, auto, Ref<Button> front) {
             front->GetTransform().SetLocalScale({0, 0, 1});
         },
         "Back"},
        {"a child draws over its parent",
         [](auto, auto, Ref<Button> front) { MakeButton(front->Object(), "Inner"); }, "Inner"},
        {"a later sibling draws over an earlier one's child",
         [](auto, Ref<Button> back, auto) { MakeButton(back->Object(), "Inner"); }, "Front"},
        // The lower canvas is made later, so drawing order alone would put Front on top.
        {"a higher sort order wins over drawing order",
         [](auto, auto, Ref<Button> front) {
             front->GetTransform().SetParent(&MakeCanvas("Low", -5)->GetTransform(), false);
         },
         "Back"},
        {"a disabled hit-tester takes no clicks",
         [](Ref<SceneObject> canvas, auto, auto) {
             canvas->GetComponent<UIHitTester>()->SetEnabled(false);
         },
         ""},
        {"a disabled canvas takes no clicks",
         [](Ref<SceneObject> canvas, auto, auto) {
             canvas->GetComponent<Canvas>()->SetEnabled(false);
         },
         ""},
    };
    for (const Case& c : cases) {
        // The fixture sets up once for the whole test, so each case has to clear away the objects
        // and calls of the one before.
        Runtime::Reset();
        Calls().clear();
        Ref<SceneObject> canvas = MakeCanvas("Canvas");
        Ref<Button> back = MakeButton(canvas, "Back");
        // Back covers pixels 540 to 740 across and Front 590 to 790. The tap at 680 is over both,
        // so the result depends only on which one may take it.
        Ref<Button> front = MakeButton(canvas, "Front", {50, 0});
        if (c.change) c.change(canvas, back, front);
        Tap({centre.x + 40, centre.y});
        EXPECT_EQ(Joined(), c.clicked) << c.name;
    }
}

TEST_F(UIRoutingTest, AClickNeedsThePressAndTheReleaseOverTheSameButton) {
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Left", {-300, 0});
    MakeButton(canvas, "Right", {300, 0});
    // The buttons are 200 wide, so Left covers 240 to 440 and Right 840 to 1040, and the pixel
    // between them is over neither.
    Vector2 left{340, 360}, right{940, 360}, between{640, 360};

    InputFeed::Touch(0, TouchPhase::Began, left);
    InputFeed::Touch(0, TouchPhase::Moved, right);
    InputFeed::Touch(0, TouchPhase::Ended, right);
    Runtime::RunFrames(3);
    EXPECT_EQ(Joined(), "") << "pressed on Left, released on Right";

    InputFeed::Touch(0, TouchPhase::Began, left);
    InputFeed::Touch(0, TouchPhase::Moved, between);
    InputFeed::Touch(0, TouchPhase::Moved, left);
    InputFeed::Touch(0, TouchPhase::Ended, left);
    Runtime::RunFrames(4);
    EXPECT_EQ(Joined(), "Left") << "leaving and coming back before the release still clicks";

    // A mouse drives the pointer directly, without touches.
    InputFeed::PressPointer(right);
    Runtime::Frame();
    EXPECT_EQ(Joined(), "Left") << "nothing happens on the press";
    InputFeed::ReleasePointer(right);
    Runtime::Frame();
    EXPECT_EQ(Joined(), "Left Right");
}

TEST_F(UIRoutingTest, ClicksRunBindingsThenListenersEachInsideTheGuard) {
    LogCapture log;
    Log::SetEcho(false);
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
    auto probeObject = Build("Target").With<Probe>([](Probe& p) { p.tag = "target"; });
    Ref<Probe> probe = probeObject.Get<Probe>();
    auto b = Build("Button", &canvas->GetTransform()).Add<UIRect>(Vector2{100, 100}).Add<Button>();
    Ref<Button> button = b.Get<Button>();
    // Listeners are added before the bindings to show that the kind of handler decides the order,
    // not the time it was added. The first one throws, so the second proves that the rest still
    // run.
    button->AddListener([] { throw std::runtime_error("listener broke"); });
    button->AddListener([] { Calls().push_back("listener"); });
    EXPECT_TRUE(button->Bind(probe, "HitWith", 7));
    EXPECT_TRUE(button->Bind(probe, "Fail"));
    EXPECT_TRUE(button->Bind(probe, "Hit"));
    // The method name is checked when binding, and a refused binding is not kept, so the count
    // stays at 3.
    EXPECT_FALSE(button->Bind(probe, "Missing"));
    EXPECT_TRUE(log.HasError("has no method 'Missing'")) << log.Dump();
    EXPECT_EQ(button->BindingCount(), 3);

    Tap(centre);
    EXPECT_EQ(Joined(), "target.HitWith:7 target.Hit listener")
        << "a throwing call ends only itself";
    EXPECT_TRUE(log.HasError("Fail")) << log.Dump();
    EXPECT_TRUE(log.HasError("listener broke")) << log.Dump();

    SceneObject::Destroy(probeObject.Object());
    // The frame lets the destruction take effect before the next tap. The button still holds its
    // bindings to the lost target; they are logged and skipped, and the listener runs as before.
    Runtime::Frame();
    Calls().clear();
    Tap(centre);
    EXPECT_EQ(Joined(), "listener");
    EXPECT_TRUE(log.HasError("the target of its binding 'HitWith' is gone")) << log.Dump();
}

TEST_F(UIRoutingTest, ButtonsAreHitWhereTheyShowOnScaledAndCameraCanvases) {
    // A 640 x 360 layout on a 1280 x 720 screen: two pixels per canvas unit.
    auto overlay =
        Build("Overlay").Add<Canvas>().Add<UIHitTester>().Add<CanvasScaler>(Vector2{640, 360});
    // Offset and size are both doubled: the centre is at 640 + 100 * 2 = 840, and half of 50
    // becomes 50 pixels to each side.
    MakeButton(overlay, "Scaled", {100, 0}, {50, 50});  // shows from x 790 to 890
    // A canvas in the world, seen by an orthographic camera 10 units high: 72 pixels per unit.
    auto cam = Build("UICamera")
                   .At({0, 0, -10})
                   .Add<Camera>(CameraSettings{.projection = Projection::Orthographic,
                                               .orthographicSize = 5});
    auto world = Build("World").Add<Canvas>(CanvasMode::Camera).Add<UIHitTester>();
    world.Get<Canvas>()->SetWorldCamera(cam.Get<Camera>());
    // At 72 pixels per unit the centre is at 640 - 360 = 280 across and 360 - 144 = 216 up, with
    // 72 pixels to each side.
    MakeButton(world, "InWorld", {-5, -2}, {2, 2});  // shows from 208 to 352 across, 144 to 288 up

    struct Case {
        Vector2 pixel;
        const char* clicked;
    };
    // Taps fall close to the edges, so a wrong scale shows at once: 880 is inside the limit of 890
    // and 900 is not, and 350 is inside 352 while 360 is not.
    const Case cases[] = {{{880, 360}, "Scaled"},  {{900, 360}, ""},        {{785, 360}, ""},
                          {{220, 150}, "InWorld"}, {{350, 280}, "InWorld"}, {{360, 200}, ""}};
    for (const Case& c : cases) {
        Calls().clear();
        Tap(c.pixel);
        EXPECT_EQ(Joined(), c.clicked) << "tap at (" << c.pixel.x << ", " << c.pixel.y << ")";
    }
    cam.Get<Camera>()->SetEnabled(false);
    Calls().clear();
    Tap({220, 150});
    EXPECT_EQ(Joined(), "") << "a camera canvas whose camera is off takes no clicks";
}

TEST_F(UIRoutingTest, AScrollbarFollowsThePointerAndTellsItsListeners) {
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
    auto bar = Build("Bar", &canvas->GetTransform()).Add<UIRect>(Vector2{400, 20}).Add<Scrollbar>();
    Ref<Scrollbar> scrollbar = bar.Get<Scrollbar>();
    std::vector<float> heard;
    scrollbar->AddListener([&](float v) { heard.push_back(v); });
    // The bar spans x 440 .. 840.
    for (Vector2 p : {Vector2{540, 360}, Vector2{740, 365}, Vector2{1000, 500}}) {
        // Only the first point starts the touch; the others drag the same finger. One frame per
        // point gives the bar a chance to report each of them.
        InputFeed::Touch(0, p.x == 540 ? TouchPhase::Began : TouchPhase::Moved, p);
        Runtime::Frame();
    }
    InputFeed::Touch(0, TouchPhase::Ended, {1000, 500});
    Runtime::Frame();
    // Value is the share of the 400 pixel width: (540 - 440) / 400 = 0.25 and (740 - 440) / 400 =
    // 0.75. Pixel 1000 would give 1.4 and is held at 1. The release reports no fourth value.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.0f}))
        << "the drag goes on beyond the bar, clamped";
    scrollbar->SetValue(-3);
    EXPECT_EQ(scrollbar->Value(), 0);
    LogCapture log;
    // NaN compares false with everything, so a range clamp alone cannot be relied on to catch it.
    // It is refused with an error and the old value stays.
    scrollbar->SetValue(NAN);
    EXPECT_EQ(scrollbar->Value(), 0);
    EXPECT_TRUE(log.HasError("value must be a number"));
}

TEST_F(UIRoutingTest, AnAlphaCrossFadeThatIgnoresTheTimeScaleRunsWhilePaused) {
    Ref<SceneObject> canvas = MakeCanvas("Canvas");
    auto fast = Build("Advert", &canvas->GetTransform()).Add<Image>();
    auto slow = Build("Other", &canvas->GetTransform()).Add<Image>();
    Ref<Image> advert = fast.Get<Image>(), other = slow.Get<Image>();
    // Both images start from alpha 0, one on each kind of clock, so the fades below differ only in
    // whether they heed the time scale.
    advert->CrossFadeAlpha(0, 0, true);
    other->CrossFadeAlpha(0, 0, false);
    EXPECT_EQ(advert->FadeAlpha(), 0) << "no time sets it at once";
    Time::SetTimeScale(0);
    advert->CrossFadeAlpha(1, 1, true);
    other->CrossFadeAlpha(1, 1, false);
    Runtime::RunFrames(30);
    EXPECT_NEAR(advert->FadeAlpha(), 0.5f, 1e-4f);
    EXPECT_EQ(other->FadeAlpha(), 0) << "a fade on game time stands still at time scale 0";
    // 61 frames in all take the fade past its 1 s, so it has ended and holds exactly 1.
    Runtime::RunFrames(31);
    EXPECT_EQ(advert->FadeAlpha(), 1);
    EXPECT_FALSE(advert->IsFading());
    // The fade is kept apart from the image's own colour, whose alpha would otherwise have changed
    // with it.
    EXPECT_EQ(advert->GetColor(), Color::White()) << "the colour is not touched";
}
