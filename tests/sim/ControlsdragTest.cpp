/*
 * Drives the on-screen throttle bar and track slider with fed touches and checks the button
 * positions, the hold flags and the throttle value. The fixture builds a HUD camera, two controls
 * and the colliders behind them; a test turns world points into pixels, sends touch phases one
 * frame at a time and reads the results. Throttle and hold flags are static members of
 * Controlsdrag, so both controls and the tests see the same values. The slider tests add a train
 * with a junction and watch whether a turn request reaches the engine.
 */
#include <gtest/gtest.h>

#include "level/Tutorial.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Input.h"
#include "platform/present/InputFeed.h"
#include "sim/CheckJunction.h"
#include "tests/sim/TrainFixture.h"

using namespace platform;
using namespace simtest;

namespace {

// The HUD camera shows 8 × 8 units on the 1024 × 1024 screen: 128 pixels a unit, centred on
// world (4096, -3). The bar's button rests at -4.12 over a bar collider; the slider's knob at
// y -1 over a track collider.
constexpr float PixelsPerUnit = 128;
constexpr float CentreX = 4096;
constexpr float CentreY = -3;

// Maps a world point to the screen pixel that shows it, valid for the camera set up here. The
// bar's home, y -4.12, gives 512 + (-4.12 + 3) * 128 = 368.64.
Vector2 Pixel(float worldX, float worldY) {
    return {512 + (worldX - CentreX) * PixelsPerUnit, 512 + (worldY - CentreY) * PixelsPerUnit};
}

class ControlsdragTest : public TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        BuildScope scope;
        auto cam = Build("HudCamera").At({CentreX, CentreY, -10});
        cam.Add<Camera>(
            CameraSettings{.projection = Projection::Orthographic, .orthographicSize = 4});
        camera = cam.Get<Camera>();
        bar = MakeControl("Verticalset", "Verticalbutton", {CentreX, -4.12f, 0}, false);
        slider = MakeControl("Horizontalset", "Horizontaltrack", {CentreX, -1, 0}, true);
        auto barBack = Build("Verticalbar").At({CentreX, -3.12f, 1});
        // Spans y -5.12 to -1.12, so fingers beyond both ends of the button's travel (-4.12 to
        // -2.12) still hit it. At z 1 it lies behind the button at z 0.
        barBack.Add<BoxCollider>(BoxColliderDef{.size = {1, 4, 0.1f}, .isTrigger = true});
        auto track = Build("Track").At({CentreX, -1, 1});
        // Reaches 3 units to each side, so a finger 2.5 units out is still on the track though the
        // knob stops at 2.
        track.Add<BoxCollider>(BoxColliderDef{.size = {6, 1, 0.1f}, .isTrigger = true});
    }

    Ref<Controlsdrag> MakeControl(const std::string& set, const std::string& name, Vector3 at,
                                  bool horizontal) {
        auto button = Build(name).At(at);
        button.Add<BoxCollider>(BoxColliderDef{.size = {0.5f, 0.5f, 0.1f}, .isTrigger = true});
        auto s = Build(set);
        s.With<Controlsdrag>([&](Controlsdrag& c) {
            c.Button = button;
            c.Cam = camera;
            c.Ishorizontal = horizontal;
        });
        return s.Get<Controlsdrag>();
    }

    static void Touch(int finger, TouchPhase phase, Vector2 at) {
        InputFeed::Touch(finger, phase, at);
        // The frame makes the controls handle this phase before the next one is fed.
        Runtime::Frame();
    }
    // Puts a finger on a control, takes it with a small move, then moves to `to`.
    static void Drag(int finger, Vector2 from, Vector2 to) {
        Touch(finger, TouchPhase::Began, from);
        // A control is taken on a move, not on the first contact, hence this one-pixel step (1/128
        // unit) while the finger is still on the button.
        Touch(finger, TouchPhase::Moved, {from.x, from.y + 1});
        Touch(finger, TouchPhase::Moved, to);
    }
    float ButtonY() const { return bar->Button->GetTransform().Position().y; }
    float KnobX() const { return slider->Button->GetTransform().Position().x; }

    Ref<Camera> camera;
    Ref<Controlsdrag> bar;
    Ref<Controlsdrag> slider;
};

// ---- Throttle bar ----

TEST_F(ControlsdragTest, TheBarsHeightAboveHomeIsTheThrottle) {
    struct Case {
        const char* name;
        float fingerY;  // world height the finger moves to
        float button;
        float throttle;
    };
    // Throttle is the button's height above home, held to 0..2: a finger at -1.5 is 2.62 above
    // home, so the button stops at -2.12 and the throttle at 2.
    const Case cases[] = {
        {"above the top", -1.5f, -2.12f, 2},
        {"halfway", -3.12f, -3.12f, 1},
        {"below home", -4.6f, -4.12f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Runtime::RunFrames(10);
        Drag(3, Pixel(CentreX, -4.12f), Pixel(CentreX, c.fingerY));
        EXPECT_TRUE(Controlsdrag::Ishold1);
        EXPECT_NEAR(ButtonY(), c.button, 1e-4);
        EXPECT_NEAR(Controlsdrag::Dragvalue, c.throttle, 1e-4);
        // The limits are compared exactly because the engine treats 0 as braking and even 0.001 as
        // driving; a rounding remainder would count as throttle.
        if (c.throttle == 2 || c.throttle == 0) {
            EXPECT_EQ(Controlsdrag::Dragvalue, c.throttle) << "exact at the limits";
        }
    }
}

TEST_F(ControlsdragTest, ATouchThatDoesNotMoveIsNotTaken) {
    Runtime::RunFrames(10);
    Touch(0, TouchPhase::Began, Pixel(CentreX, -4.12f));
    Runtime::RunFrames(5);
    EXPECT_FALSE(Controlsdrag::Ishold1);
    // Shows that the finger is still down and known, so the missing hold comes from its not having
    // moved.
    EXPECT_EQ(Input::Touches().at(0).phase, TouchPhase::Stationary);
}

TEST_F(ControlsdragTest, LiftingTheThrottleFingerKeepsTheThrottleAndTheButton) {
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.12f));
    Touch(0, TouchPhase::Ended, Pixel(CentreX, -3.12f));
    EXPECT_FALSE(Controlsdrag::Ishold1);
    Runtime::RunFrames(5);
    EXPECT_NEAR(Controlsdrag::Dragvalue, 1, 1e-4);
    EXPECT_NEAR(ButtonY(), -3.12f, 1e-4);
}

TEST_F(ControlsdragTest, AnotherFingerNeverMovesAHeldControl) {
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.62f));
    Touch(1, TouchPhase::Began, Pixel(CentreX, -2.5f));
    Touch(1, TouchPhase::Moved, Pixel(CentreX, -2.4f));  // over the bar, not the button
    EXPECT_NEAR(ButtonY(), -3.62f, 1e-4) << "the button followed the second finger";
    EXPECT_NEAR(Controlsdrag::Dragvalue, 0.5f, 1e-4);
    Touch(0, TouchPhase::Moved, Pixel(CentreX, -3.12f));
    EXPECT_NEAR(ButtonY(), -3.12f, 1e-4);
}

TEST_F(ControlsdragTest, ACancelledTouchReleasesLikeAnEndedOne) {
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.12f));
    Touch(0, TouchPhase::Canceled, Pixel(CentreX, -3.12f));
    EXPECT_FALSE(Controlsdrag::Ishold1);

    Drag(1, Pixel(CentreX, -1), Pixel(CentreX - 1.5f, -1));
    EXPECT_TRUE(Controlsdrag::Ishold);
    Touch(1, TouchPhase::Canceled, Pixel(CentreX - 1.5f, -1));
    EXPECT_FALSE(Controlsdrag::Ishold);
}

TEST_F(ControlsdragTest, AMoveOffEveryColliderReleasesTheHoldingFinger) {
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.5f));
    // Two units to the right is past the bar's edge at 0.5, and y -3.5 is below the track, so the
    // finger meets no collider.
    Touch(0, TouchPhase::Moved, Pixel(CentreX + 2, -3.5f));
    EXPECT_FALSE(Controlsdrag::Ishold1);
}

TEST_F(ControlsdragTest, NeitherControlMovesWhileTheMapIsOpenOrTheCameraIsOrbited) {
    HudScene hud = BuildHud();
    {
        BuildScope scope;
        auto map = Build("MapCamera");
        map.Add<Camera>();
        hud.hud->Mapcamera = map.Get<Camera>();
    }
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.12f));
    EXPECT_NEAR(ButtonY(), -4.12f, 1e-4) << "map open";
    Touch(0, TouchPhase::Ended, Pixel(CentreX, -3.12f));

    // With the map camera disabled, the orbit flag is the one remaining reason for the button to
    // stay put.
    hud.hud->Mapcamera->SetEnabled(false);
    MouseOrbitImproved::isRotatenow = true;
    Drag(1, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.12f));
    EXPECT_NEAR(ButtonY(), -4.12f, 1e-4) << "camera orbited";
}

TEST_F(ControlsdragTest, TheOrbitDoesNotHoldTheControlsInTheTutorial) {
    {
        BuildScope scope;
        Build("Tutorial").With<Tutorial>([](Tutorial& t) { Tutorial::Obj = &t; });
    }
    MouseOrbitImproved::isRotatenow = true;
    Runtime::RunFrames(10);
    EXPECT_TRUE(bar->Istutorial);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.12f));
    EXPECT_NEAR(ButtonY(), -3.12f, 1e-4);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f) << "in the tutorial the bar alone sets no throttle";
}

TEST_F(ControlsdragTest, InTheTutorialPushingPastTheMarkAtStepTwoGivesFullThrottle) {
    Ref<Tutorial> tut;
    {
        BuildScope scope;
        auto t = Build("Tutorial");
        auto vc = t.Child("Verticalcontrol");
        vc.Add<BoxCollider>();
        auto text = t.Child("Reversaccelaratetext");
        text.Add<TextMesh>();
        t.With<Tutorial>([&](Tutorial& tu) {
            Tutorial::Obj = &tu;
            tu.Count = 2;
            tu.Verticalcontrol = vc.Get<BoxCollider>();
            tu.Reversaccelaratetext = text.Get<TextMesh>();
        });
        tut = t.Get<Tutorial>();
    }
    Runtime::RunFrames(10);
    // The mark lies between button heights -2.3 and -2.2, both short of the top at -2.12, so the
    // full throttle of 2 comes from the tutorial and not from the bar's height, which would give
    // about 1.9.
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -2.3f));
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f) << "below the mark";
    Touch(0, TouchPhase::Moved, Pixel(CentreX, -2.2f));
    EXPECT_EQ(Controlsdrag::Dragvalue, 2.0f);
    EXPECT_EQ(tut->Count, 3);
    EXPECT_FALSE(tut->Verticalcontrol->IsEnabled());
    EXPECT_FALSE(tut->Reversaccelaratetext->Object().ActiveSelf());

    // Set by hand so that any write shows: outside the tutorial the button at -3.5 would give
    // 0.62.
    Controlsdrag::Dragvalue = 0.5f;
    Touch(0, TouchPhase::Moved, Pixel(CentreX, -3.5f));
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.5f) << "at step 3 the bar changes nothing";
    EXPECT_EQ(tut->Count, 3);
}

TEST_F(ControlsdragTest, ShownAgainTheBarShowsTheThrottleAnotherControlSet) {
    Runtime::RunFrames(10);
    bar->Object().SetActive(false);
    Controlsdrag::Dragvalue = 1;  // the cab lever
    // No frame runs after this, so the button must be placed during activation itself: home -4.12
    // plus throttle 1 gives -3.12.
    bar->Object().SetActive(true);
    EXPECT_NEAR(ButtonY(), -3.12f, 1e-4);
}

TEST_F(ControlsdragTest, ResetAccelarationPutsTheBarHomeAndLeavesTheSlider) {
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -4.12f), Pixel(CentreX, -3.0f));
    Touch(0, TouchPhase::Ended, Pixel(CentreX, -3.0f));
    bar->ResetAccelaration();
    EXPECT_NEAR(ButtonY(), -4.12f, 1e-5);
    EXPECT_GT(Controlsdrag::Dragvalue, 1.0f) << "the caller zeroes the throttle";
    // Placed directly, with no frame before the check, so a spring back cannot be mistaken for a
    // reset.
    slider->Button->GetTransform().SetPosition({CentreX + 1.5f, -1, 0});
    slider->ResetAccelaration();
    EXPECT_EQ(KnobX(), CentreX + 1.5f);
}

// ---- Track slider ----

class SliderTest : public ControlsdragTest {
  protected:
    void SetUp() override {
        ControlsdragTest::SetUp();
        train = BuildTrain();
        BuildScope scope;
        auto j = Build("Junction").Tag("Turntrigger");
        j.With<CheckJunction>(
            [](CheckJunction& c) { c._Directionref = CheckJunction::Direction::Left; });
        junction = j;
    }
    // Stands in for the train being in the junction's trigger. Call it after the first frames,
    // since the engine's start clears CheckTriggerObj.
    void Arm() { train.engine->CheckTriggerObj = junction; }

    TrainScene train;
    Ref<SceneObject> junction;
};

TEST_F(SliderTest, TheKnobAsksForATurnOnlyBeyondOneUnitFromItsCentre) {
    struct Case {
        const char* name;
        float travel;  // world units from where the finger took the knob
        bool request;
    };
    // One unit is 128 pixels and 1.015625 is 130, both whole and exact in float near x 4096, so
    // the equality cases really sit on the limit.
    const Case cases[] = {
        {"exactly one unit left", -1, false},
        {"1.02 units left", -1.015625f, true},
        {"exactly one unit right", 1, false},
        {"1.02 units right", 1.015625f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Runtime::RunFrames(10);
        Arm();
        Touch(0, TouchPhase::Began, Pixel(CentreX, -1));
        // Takes the knob with a move of about 1.3 pixels upward; x is unchanged, so the travel
        // that follows starts from the centre.
        Touch(0, TouchPhase::Moved, Pixel(CentreX, -0.99f));
        ASSERT_TRUE(Controlsdrag::Ishold);
        Touch(0, TouchPhase::Moved, Pixel(CentreX + c.travel, -0.99f));
        EXPECT_FLOAT_EQ(KnobX(), CentreX + c.travel);
        // A request empties the trigger even when it asks for the wrong side, so the right-hand
        // cases also work on this left-hand junction.
        EXPECT_EQ(!train.engine->CheckTriggerObj, c.request)
            << "the request uses up the junction trigger";
    }
}

TEST_F(SliderTest, TheKnobStopsTwoUnitsOutAndSpringsBackWhenLifted) {
    Runtime::RunFrames(10);
    Drag(0, Pixel(CentreX, -1), Pixel(CentreX - 2.5f, -1));
    EXPECT_FLOAT_EQ(KnobX(), CentreX - 2);
    Touch(0, TouchPhase::Ended, Pixel(CentreX - 2.5f, -1));
    EXPECT_FALSE(Controlsdrag::Ishold);
    Runtime::RunSeconds(0.1);
    EXPECT_LT(KnobX(), CentreX - 0.5f) << "still on its way";
    Runtime::RunSeconds(0.2);
    EXPECT_FLOAT_EQ(KnobX(), CentreX);
}

}  // namespace
