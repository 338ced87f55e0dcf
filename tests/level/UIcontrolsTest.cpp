/*
 * Drives a built level through touches, keys and game time, and checks how the HUD, the train and
 * the cameras answer. Each test builds its own level with BuildLevel, acts through Tap, InputFeed
 * or RunGameSeconds, and then reads hud, engine, rig and the cameras. Some of the state is static,
 * such as the gear, the selected engine, the throttle value and the time scale, so it belongs to
 * no single level object. Tests with several cases therefore call TearDown and SetUp before each
 * build, to give every case a fixture of its own.
 */
#include <gtest/gtest.h>

#include "level/Camfollow.h"
#include "level/Enableallnow.h"
#include "level/MouseOrbitImproved.h"
#include "level/UIcontrols.h"
#include "platform/core/Time.h"
#include "platform/present/AudioListener.h"
#include "tests/level/HudScene.h"

using namespace platform;
using hudtest::HudTest;

namespace {

class UIcontrolsTest : public HudTest {};

}  // namespace

TEST_F(UIcontrolsTest, TheFirstTickComesRightAfterStartAndShowsTheLevelTime) {
    // The texts are one second below the level time because the first tick has already been
    // counted: 66 becomes 65, shown as 01:05. Minutes do not roll over into hours, so 6001 gives
    // 6000 seconds and the three-digit 100:00.
    struct Case {
        int levelSeconds;
        const char* afterFirstTick;
    } cases[] = {{300, "04:59"}, {66, "01:05"}, {6001, "100:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelSeconds);
        // The framework has already called SetUp before the body, so every pass closes that
        // fixture first. The SetUp of the last pass is closed by the framework's own TearDown.
        TearDown();
        SetUp();
        BuildLevel({.levelSeconds = c.levelSeconds});
        EXPECT_EQ(TimerShown(), c.afterFirstTick);
        // A tick moves one second from the time left to the time spent, so the sum must stay at
        // the level's full time.
        EXPECT_EQ(hud->Targetseconds + hud->TotaltimeSpendonLevel, c.levelSeconds);
    }
    EXPECT_EQ(UIcontrolsErrors(), 0) << log.Dump();
}

TEST_F(UIcontrolsTest, TimeUpFailsAnUncoupledTrainAndOffersTheResumePageToACoupledOne) {
    for (bool coupled : {false, true}) {
        SCOPED_TRACE(coupled ? "coupled" : "uncoupled");
        TearDown();
        SetUp();
        BuildLevel({.levelSeconds = 3});
        engine->isEngineattached = coupled;
        // Three ticks use up the 3 seconds and the first comes with the start, so 3.5 s is past
        // the last tick with time to spare.
        RunGameSeconds(3.5);
        EXPECT_TRUE(hud->IsTimerstopped);
        EXPECT_EQ(TimerShown(), "00:00");
        // Exactly one of the two pages may open: the fail panel without a coupled train, the
        // resume page with one.
        EXPECT_EQ(On(hud->Levelfail), !coupled);
        EXPECT_EQ(On(resumeObject), coupled);
        EXPECT_EQ(hud->_Resumepagetitletext->GetText(), coupled ? "TIME UP!" : "");
        EXPECT_FALSE(hud->IsCalling("ShowTimer")) << "the countdown stops";
        EXPECT_TRUE(body0->IsKinematic() && engine->IsEngingIdle) << "the train is stopped";
    }
}

TEST_F(UIcontrolsTest, ALevelWithoutTimeIsUpAtTheFirstTick) {
    // No game time has to run here: the tick that comes with the start already finds nothing left.
    BuildLevel({.levelSeconds = 0});
    EXPECT_TRUE(hud->IsTimerstopped);
    EXPECT_TRUE(On(hud->Levelfail));
}

TEST_F(UIcontrolsTest, TheTutorialLevelStartsInForwardGearAndOtherLevelsInReverse) {
    BuildLevel({.level = 2});
    EXPECT_TRUE(Engine::Isreverse);
    EXPECT_EQ(engine->Speed, -20) << "the HUD's start must run after the train's";
    EXPECT_EQ(hud->_Traindirection->GetText(), "R");
    EXPECT_TRUE(hud->_Gearspriterenderobj->GetSprite() == hud->Reversespr);
    EXPECT_FALSE(On(hud->Tutorialobj));
    EXPECT_TRUE(hud->Pausebtn->IsEnabled());

    TearDown();
    SetUp();
    // Two seconds are short enough for the 5 s run below to go well past zero while the tutorial
    // object is still shown.
    BuildLevel({.level = 1, .levelSeconds = 2, .withTutorial = true});
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_EQ(engine->Speed, 20);
    EXPECT_EQ(hud->_Traindirection->GetText(), "F");
    EXPECT_TRUE(On(hud->Tutorialobj));
    EXPECT_FALSE(hud->Pausebtn->IsEnabled());
    RunGameSeconds(5);
    EXPECT_EQ(TimerShown(), "00:00");
    EXPECT_FALSE(hud->IsTimerstopped) << "the time-up is silent while the tutorial lives";
    EXPECT_FALSE(On(hud->Levelfail));
    // The repeating call is still scheduled, whereas a time-up that takes effect cancels it.
    EXPECT_TRUE(hud->IsCalling("ShowTimer"));
}

TEST_F(UIcontrolsTest, TheCameraButtonCyclesOrbitCabChaseAndEachViewShowsItsControls) {
    BuildLevel();
    // A new level starts in view 1, so the first tap gives the cab, view 2, and the third tap is
    // back at 1.
    struct View {
        int camview;
        bool cab;
    } views[] = {{2, true}, {3, false}, {1, false}};
    for (const View& v : views) {
        Tap("Camview");
        SCOPED_TRACE(v.camview);
        EXPECT_EQ(rig->Camview, v.camview);
        EXPECT_EQ(On(interior), v.cab);
        EXPECT_EQ(mainCam->IsEnabled(), !v.cab);
        // The rig's listener is switched together with the main camera, so both are off in the cab
        // and on again in the other views.
        EXPECT_EQ(rig->GetComponent<AudioListener>()->IsEnabled(), !v.cab);
        EXPECT_EQ(On(hud->Verticalset), !v.cab);
        EXPECT_EQ(On(hud->Horizontalset), !v.cab);
        EXPECT_EQ(On(hud->Gearobj), !v.cab);
    }
}

TEST_F(UIcontrolsTest, PauseHoldsTheGameAndResumeBringsBackTheDrivingHud) {
    BuildLevel();
    Tap("Pause");
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(On(hud->Pauseset));
    for (const auto& o :
         {hud->Horizontalset, hud->Verticalset, hud->Gearobj, hud->Hornbtn, hud->Mapbutton}) {
        EXPECT_FALSE(On(o)) << o->Name();
    }
    EXPECT_FALSE(On(hud->Pausebtn) || On(hud->Camerabtn) || On(hud->TimerText));
    const std::string shown = TimerShown();
    // Frames still run at time scale 0 but game time does not advance, so a countdown driven by
    // game time must show the same text after 300 of them.
    Runtime::RunFrames(300);
    EXPECT_EQ(TimerShown(), shown) << "the countdown stands still";

    Tap("Resume");
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(On(hud->Pauseset));
    for (const auto& o :
         {hud->Horizontalset, hud->Verticalset, hud->Gearobj, hud->Hornbtn, hud->Mapbutton}) {
        EXPECT_TRUE(On(o)) << o->Name();
    }
    EXPECT_TRUE(On(hud->Pausebtn) && On(hud->Camerabtn) && On(hud->TimerText));
    EXPECT_TRUE(On(hud->Attachenginetextobj)) << "the engine is not coupled yet";
}

TEST_F(UIcontrolsTest, ResumingFromPauseInTheCabKeepsTheOnScreenControlsHidden) {
    BuildLevel();
    Tap("Camview");
    ASSERT_TRUE(On(interior));
    Tap("Pause");
    // Resume turns the driving controls back on in the orbit view, but here it has to respect the
    // cab view, where they are hidden. The camera and pause buttons come back in either view.
    Tap("Resume");
    EXPECT_FALSE(On(hud->Verticalset) || On(hud->Horizontalset) || On(hud->Gearobj));
    EXPECT_TRUE(On(hud->Camerabtn) && On(hud->Pausebtn));
}

TEST_F(UIcontrolsTest, TheGearButtonTogglesTheTrainAndItsDisplay) {
    BuildLevel();
    ASSERT_TRUE(Engine::Isreverse);
    // One tap has to change the static gear flag, the sign of the engine's speed, the letter and
    // the sprite together. The second tap must bring back -20 and R.
    Tap("Reverse");
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_EQ(engine->Speed, 20);
    EXPECT_EQ(hud->_Traindirection->GetText(), "F");
    EXPECT_TRUE(hud->_Gearspriterenderobj->GetSprite() == hud->Forwardspr);
    Tap("Reverse");
    EXPECT_EQ(engine->Speed, -20);
    EXPECT_EQ(hud->_Traindirection->GetText(), "R");
}

TEST_F(UIcontrolsTest, TheDiskBrakeCutsTheThrottleAndSendsTheBarHome) {
    BuildLevel();
    Runtime::RunFrames(10);  // the bar takes its home x after 0.1 s
    Controlsdrag::Dragvalue = 1.5f;
    Transform& knob = throttle->Button->GetTransform();
    // Home is y = -4.12, so -2.62 is 1.5 above it and agrees with the Dragvalue set before. Only y
    // is changed, because x has its own home value.
    knob.SetPosition({knob.Position().x, -2.62f, 0});  // held 1.5 up
    // The brake has to reset both the static throttle value and the knob's place; if only one went
    // back, the bar would show a throttle that is not applied.
    Tap("Diskbrake");
    EXPECT_EQ(Controlsdrag::Dragvalue, 0);
    EXPECT_EQ(engine->Dragvaluefactor, 75);
    EXPECT_NEAR(throttle->Button->GetTransform().Position().y, -4.12f, 1e-4);
}

TEST_F(UIcontrolsTest, HoldingSpaceCyclesTheEngineAndLeftControlOnlyCountsTheView) {
    BuildLevel();
    // The selection is static, so the test sets its own starting point instead of relying on what
    // ran before.
    UIcontrols::Engineselected = 1;
    InputFeed::PressKey(Key::Space);
    std::vector<int> seen;
    // The key stays down for all five frames and every frame takes a step, so 1 goes to 2, 3, 4
    // and 5 and then wraps to 1.
    for (int i = 0; i < 5; ++i) {
        Runtime::Frame();
        seen.push_back(UIcontrols::Engineselected);
    }
    InputFeed::ReleaseKey(Key::Space);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1}));

    // A frame without a key down separates the release of Space from the next press.
    Runtime::Frame();
    InputFeed::PressKey(Key::LeftControl);
    Runtime::Frame();
    EXPECT_EQ(rig->Camview, 2);
    EXPECT_FALSE(On(interior)) << "no view set-up runs";
    InputFeed::ReleaseKey(Key::LeftControl);
    Runtime::Frame();
    InputFeed::PressKey(Key::LeftControl);
    Runtime::Frame();
    // Two presses of the key end at view 1, while two taps on the camera button end at view 3.
    EXPECT_EQ(rig->Camview, 1);
}

TEST_F(UIcontrolsTest, TheAttachHintComesTwoSecondsAfterStartAndTheHornSounds) {
    BuildLevel();
    // The two runs bracket the 2 s mark: nothing at 1.9 s, the hint at 2.1 s.
    RunGameSeconds(1.9);
    EXPECT_FALSE(On(hud->Attachenginetextobj));
    RunGameSeconds(0.2);
    EXPECT_TRUE(On(hud->Attachenginetextobj));
    Tap("Horn");
    EXPECT_TRUE(engine->_HornSoundsource->IsPlaying());
}

TEST_F(UIcontrolsTest, HomeAndRetryLeaveTheLevel) {
    // The first entry names the button that opens the page holding the tested button. It is null
    // for the fail panel, which the test opens by a direct call.
    struct Case {
        const char* first;
        const char* button;
        const char* scene;
    } cases[] = {{"Pause", "PauseHome", "Menupage"},
                 {"Pause", "Retry", "LevelScene"},
                 {nullptr, "LevelfailRetry", "LevelScene"}};  // on the fail panel
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        BuildLevel();
        Build("Scenery").Add<Enableallnow>();
        ASSERT_TRUE(Enableallnow::Instanceobj);
        if (c.first) {
            Tap(c.first);
        } else {
            hud->ShowLevelFail();
        }
        // The touch is made by hand so that exactly one frame runs after it. That frame shows the
        // state between the tap and the scene change: loading page up, other pages closed. The
        // scene itself changes in the frame after.
        Vector3 at = hudCam->WorldToScreenPoint(buttons[c.button]->GetTransform().Position());
        InputFeed::Touch(0, TouchPhase::Began, {at.x, at.y});
        Runtime::Frame();
        // Pause left the static time scale at 0, so it has to be back at 1 before the next scene
        // begins.
        EXPECT_EQ(Time::TimeScale(), 1);
        EXPECT_TRUE(On(hud->Loadingset));
        EXPECT_FALSE(On(hud->Pauseset) || On(hud->Levelfail));
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address.
        EXPECT_EQ(!Enableallnow::Instanceobj, c.scene == std::string("Menupage"))
            << "going home removes the scenery enabler at once";
        Runtime::Frame();
        EXPECT_EQ(Scenes::Active().name, c.scene);
    }
}

TEST_F(UIcontrolsTest, TheZoomButtonsStayWithinTheMapSizes) {
    BuildLevel();
    Tap("Showmap");
    ASSERT_TRUE(mapCam->IsEnabled());
    EXPECT_FALSE(mainCam->IsEnabled());
    EXPECT_TRUE(On(hud->Mapclosebtn));
    // A tap changes the size by 1000 and the result is held between 3000 and 7000: 6500 would give
    // 7500 and stops at 7000, 3500 would give 2500 and stops at 3000. Zoomin is the button that
    // raises the size.
    struct Case {
        float from;
        const char* button;
        float to;
    } cases[] = {{6500, "Zoomin", 7000}, {3500, "Zoomout", 3000}, {5000, "Zoomin", 6000}};
    for (const Case& c : cases) {
        mapCam->SetOrthographicSize(c.from);
        Tap(c.button);
        EXPECT_EQ(mapCam->OrthographicSize(), c.to) << c.button << " from " << c.from;
    }
    Tap("Closemap");
    EXPECT_FALSE(mapCam->IsEnabled());
    EXPECT_TRUE(mainCam->IsEnabled());
    EXPECT_TRUE(On(hud->Verticalset));
}

// The literal sum starts at 0 and is never clamped: the first pinch snapped the map to 3000.
TEST_F(UIcontrolsTest, APinchZoomsFromTheCurrentSizeWithoutSnapping) {
    BuildLevel();
    Tap("Showmap");
    mapCam->SetOrthographicSize(5000);
    // The fingers start 200 pixels apart and end 180 apart. The 20 pixels add 200 to the size, 10
    // per pixel, so 5000 becomes 5200.
    InputFeed::Touch(0, TouchPhase::Began, {500, 300});
    InputFeed::Touch(1, TouchPhase::Began, {700, 300});
    Runtime::Frame();
    InputFeed::Touch(0, TouchPhase::Moved, {510, 300});
    InputFeed::Touch(1, TouchPhase::Moved, {690, 300});  // 20 pixels closer
    Runtime::Frame();
    EXPECT_FLOAT_EQ(mapCam->OrthographicSize(), 5200);
    for (int i = 0; i < 40; ++i) {  // far past the top of the range
        InputFeed::Touch(0, TouchPhase::Moved, {510.0f + 2 * (i % 2), 300});
        InputFeed::Touch(1, TouchPhase::Moved, {690.0f - 2 * (i % 2), 300});
        Runtime::Frame();
    }
    InputFeed::Touch(0, TouchPhase::Moved, {400, 300});
    InputFeed::Touch(1, TouchPhase::Moved, {800, 300});
    Runtime::Frame();
    EXPECT_LT(mapCam->OrthographicSize(), 7000) << "moving apart zooms back at once";
}

TEST_F(UIcontrolsTest, AOneFingerDragPansTheMapBeyondTheDeadZoneOnly) {
    BuildLevel();
    Tap("Showmap");
    const Vector3 start = mapCam->GetTransform().Position();
    InputFeed::Touch(0, TouchPhase::Began, {300, 300});
    Runtime::Frame();
    InputFeed::Touch(0, TouchPhase::Moved, {305, 300});
    Runtime::Frame();
    EXPECT_EQ(mapCam->GetTransform().Position().z, start.z) << "5 pixels is inside the dead zone";
    InputFeed::Touch(0, TouchPhase::Moved, {306, 300});
    Runtime::Frame();
    // Six pixels at 5 units each give 30. The distance counts from where the finger went down, and
    // the dead zone is not taken off once it is passed.
    EXPECT_FLOAT_EQ(mapCam->GetTransform().Position().z, start.z + 30);
    InputFeed::Touch(0, TouchPhase::Ended, {306, 300});
    Runtime::Frame();
    InputFeed::Touch(0, TouchPhase::Began, {300, 300});
    Runtime::Frame();
    // This drag is vertical: 100 pixels down add 500 to the camera's x. Its horizontal part is 0,
    // so z keeps the 30 from the first drag.
    InputFeed::Touch(0, TouchPhase::Moved, {300, 200});
    Runtime::Frame();
    EXPECT_FLOAT_EQ(mapCam->GetTransform().Position().x, start.x + 500)
        << "a second drag goes on from there";
    EXPECT_FLOAT_EQ(mapCam->GetTransform().Position().z, start.z + 30);
}

TEST_F(UIcontrolsTest, AMissingSceneReferenceIsLoggedAndTheLevelGoesOn) {
    BuildLevel({.levelSeconds = 300});
    // The references are cleared only after the level is built, so the start runs with them set
    // and the later ticks and taps meet the gap.
    hud->TimerText = {};
    hud->_Engineref = {};
    const int left = hud->Targetseconds;
    RunGameSeconds(2);
    EXPECT_EQ(hud->Targetseconds, left - 2) << "the countdown goes on without its text";
    EXPECT_TRUE(log.HasError("UIcontrols on 'UIcontrols': TimerText is not set")) << log.Dump();
    Tap("Reverse");
    EXPECT_TRUE(
        log.HasError("_Engineref (Engine.Obj) is not set in the scene; the gear button goes on"));
    EXPECT_TRUE(Engine::Isreverse) << "the gear is left as it was";
    Tap("Pause");
    EXPECT_TRUE(On(hud->Pauseset)) << "other buttons still work";
}
