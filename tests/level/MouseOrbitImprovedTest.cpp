/*
 * Checks how swipes turn an orbiting camera, and when they must not. BuildScene puts the train, a
 * camera carrying both Camfollow and MouseOrbitImproved, and a reduced HUD into one scene. Tests
 * swipe and read the orbit's yaw from x and its pitch from y, or let time pass and compare the
 * camera's pose. The orbit reaches the rig through _Camfollow, while the HUD's cameras are reached
 * through UIcontrols. The view number, the time scale, the freeze flag, the map camera and the
 * tutorial lock each decide whether a swipe counts.
 */
#include <gtest/gtest.h>

#include "level/Camfollow.h"
#include "level/MouseOrbitImproved.h"
#include "level/Tutorial.h"
#include "level/UIcontrols.h"
#include "platform/core/Quaternion.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Camera.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

// In pixels, the middle of a 1280 by 720 screen.
constexpr Vector2 Centre{640, 360};
constexpr Vector2 LeverAt{1100, 100};  // where the HUD shows the throttle knob

// The fixture's train, the main camera with the rig and the orbit, and a HUD that has only
// what the orbit reads: its camera (with the throttle knob in view) and the map camera.
class OrbitTest : public TrainSceneTest {
  protected:
    void BuildScene(bool withTutorial = false) {
        {
            // The scope delays creation until the references between the rig, the orbit, the HUD
            // and the tutorial are filled in.
            BuildScope scope;
            train = BuildTrain();
            auto main = Build("MainCamera").At({0, 10, -30}).Euler({20, 0, 0});
            main.Add<Camera>().With<Camfollow>([](Camfollow& c) { c.Target.resize(2); });
            main.With<MouseOrbitImproved>(
                [&](MouseOrbitImproved& m) { m._Camfollow = main.Get<Camfollow>(); });
            rig = main.Get<Camfollow>();
            orbit = main.Get<MouseOrbitImproved>();

            auto hudCam = Build("HudCamera").At({5000, 0, -10});
            hudCam.Add<Camera>(
                CameraSettings{.projection = Projection::Orthographic, .orthographicSize = 5});
            // The knob is placed by projecting its pixel position back through the HUD camera, so
            // a touch at LeverAt lands on its collider. The camera stands at z -10, so a depth of
            // 10 puts the knob at z 0.
            Vector3 knob = hudCam.Get<Camera>()->ScreenToWorldPoint({LeverAt.x, LeverAt.y, 10});
            Build("Verticalbutton").At(knob).Add<BoxCollider>(BoxColliderDef{.size = {1, 1, 0.2f}});
            auto map = Build("MapCamera")
                           .Add<Camera>(CameraSettings{.projection = Projection::Orthographic});
            // The map camera starts disabled because an enabled one counts as an open map, which
            // stops the orbit from turning.
            map.Get<Camera>()->SetEnabled(false);
            Build("Hud").With<UIcontrols>([&](UIcontrols& u) {
                u.SetEnabled(false);  // only its fields are read here
                u.Cam = hudCam.Get<Camera>();
                u.Mapcamera = map.Get<Camera>();
            });
            if (withTutorial) {
                auto tutorial = Build("Tutorial");
                // Both texts start hidden, so a test can see which of them the tutorial shows.
                auto swipe = tutorial.Child("Swipetext").Active(false);
                swipe.Add<TextMesh>();
                auto reverse = tutorial.Child("Reversetext").Active(false);
                reverse.Add<TextMesh>();
                tutorial.With<Tutorial>([&](Tutorial& t) {
                    t.Swipetochangecameratext = swipe.Get<TextMesh>();
                    t.Reversenow = reverse.Get<TextMesh>();
                });
                // The local builder has the same name as the field, hence the explicit this.
                this->tutorial = tutorial.Get<Tutorial>();
            }
        }
        Runtime::Frame();
    }
    // A horizontal swipe of `pixels`; returns how far the yaw moved, degrees.
    float SwipeYaw(Vector2 from, float pixels) {
        float before = orbit->x;
        Swipe(from, {pixels, 0});
        return orbit->x - before;
    }

    leveltest::TrainRig train;
    Ref<Camfollow> rig;
    Ref<MouseOrbitImproved> orbit;
    Ref<Tutorial> tutorial;
};

}  // namespace

TEST_F(OrbitTest, ClampAngleWrapsOnceThenClamps) {
    // One wrap is 360 degrees: -370 becomes -10 and clamps to 5, and 400 becomes 40. The case 725
    // proves there is no second wrap: 365 clamps to 80, whereas wrapping again would give 5.
    struct Case {
        float angle, expected;
    } cases[] = {{-370, 5}, {400, 40}, {30, 30},  {-10, 5},
                 {100, 80}, {725, 80}, {-725, 5}, {361, 5}};
    for (const Case& c : cases)
        EXPECT_EQ(MouseOrbitImproved::ClampAngle(c.angle, 5, 80), c.expected) << c.angle;
}

TEST_F(OrbitTest, ASwipeTurnsTheOrbitAndTheCameraSettlesOnItsPose) {
    BuildScene();
    Runtime::RunFrames(5);  // the first follow steps set the radius to 10
    // 100 pixels give 480 degrees at radius 10. The yaw is therefore not wrapped at 360, and
    // SwipeYaw can simply subtract. Without the frames run before, the radius and so the result
    // could differ.
    EXPECT_NEAR(SwipeYaw(Centre, 100), 100 * 120 * 10 * 0.004f, 1e-2f);
    float pitch = orbit->y;
    Swipe(Centre, {0, -5});  // down 5 pixels: +3.6 degrees of pitch
    EXPECT_NEAR(orbit->y, pitch + 5 * 120 * 0.006f, 1e-3f);
    // This asks for 1440 degrees less pitch, far beyond the limit, so only the clamp can produce
    // the 5.
    Swipe(Centre, {0, 2000});
    EXPECT_EQ(orbit->y, 5) << "the lowest pitch is 5 degrees";

    Runtime::RunSeconds(5);
    Quaternion pose = Quaternion::Euler(orbit->y, orbit->x, 0);
    // Once settled, the camera sits 10 units behind the body target along its own line of sight,
    // without roll.
    Vector3 expected = train.bodyTarget->GetTransform().Position() + pose * Vector3(0, 0, -10);
    EXPECT_NEAR(Vector3::Distance(rig->GetTransform().Position(), expected), 0, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(rig->GetTransform().Rotation(), pose), 0, 0.1f);
    EXPECT_FALSE(MouseOrbitImproved::isRotatenow) << "lifting the finger ends the turn";
}

TEST_F(OrbitTest, ATouchThatBeginsOnTheThrottleNeverTurnsTheOrbitEvenOffTheKnob) {
    BuildScene();
    // The finger travels from x 1100 to x 500, far off the knob, so it is where the touch began
    // that decides.
    EXPECT_EQ(SwipeYaw(LeverAt, -600), 0);
    EXPECT_FALSE(MouseOrbitImproved::isRotatenow);
    // This control shows that the scene does respond to swipes; without it, the zero above could
    // come from an orbit that never turns.
    EXPECT_NE(SwipeYaw(Centre, -50), 0) << "the same swipe elsewhere turns it";
}

TEST_F(OrbitTest, TheOrbitNeitherTurnsNorFollowsOutsideViewOneWhilePausedFrozenOrUnderTheMap) {
    BuildScene();
    Runtime::RunSeconds(1);
    // Each row departs in one condition from the state that allows turning: view 1, time scale 1,
    // not frozen, map closed. The loop sets all four every time, so nothing carries over from the
    // row before.
    struct Case {
        const char* what;
        int view;
        float timeScale;
        bool frozen, map;
    } cases[] = {
        {"paused", 1, 0, false, false},     {"tutorial hold at half speed", 1, 0.5f, false, false},
        {"chase view", 3, 1, false, false}, {"frozen", 1, 1, true, false},
        {"map open", 1, 1, false, true},
    };
    for (const Case& c : cases) {
        rig->Camview = c.view;
        rig->IsCameraEnable = c.frozen;
        // The HUD was built disabled, yet UIcontrols::Obj still refers to it.
        UIcontrols::Obj->Mapcamera->SetEnabled(c.map);
        Time::SetTimeScale(c.timeScale);
        Vector3 at = rig->GetTransform().Position();
        EXPECT_EQ(SwipeYaw(Centre, 80), 0) << c.what;
        if (!c.map && c.view == 1) {  // view 3 is the chase camera's
            // The comparison is exact, so even a tiny follow step would fail it.
            EXPECT_EQ(rig->GetTransform().Position(), at) << c.what << ": no follow";
        }
    }
}

TEST_F(OrbitTest, TheFollowRateAimsAtATwelfthOfTheForceFactorFromFiveUp) {
    BuildScene();
    // Speed 90 gives 90 / 12 = 7.5 and 60 gives exactly 5, which is kept. For 30 the quotient is
    // 2.5 and for -90 it is -7.5; both are below 5 and yield 6 instead, so the rate rises again
    // under the limit.
    struct Case {
        float speed, expected;
    } cases[] = {{90, 7.5f}, {60, 5}, {30, 6}, {-90, 6}};
    for (const Case& c : cases) {
        train.engine->Speed = c.speed;
        Runtime::Frame(Time::FixedDelta());
        EXPECT_EQ(orbit->Desiredcamspeed, c.expected) << "Speed " << c.speed;
    }
}

TEST_F(OrbitTest, InTheTutorialTheOrbitWaitsForThePromptAndTheFirstLiftAdvancesOnce) {
    BuildScene(true);
    EXPECT_EQ(SwipeYaw(Centre, 100), 0) << "locked before the prompt";
    EXPECT_EQ(tutorial->Count, 0);
    Runtime::RunSeconds(2);  // "ShowChangecameratext"
    ASSERT_FALSE(orbit->IsRestrictCamera);
    EXPECT_NE(SwipeYaw(Centre, 100), 0);
    EXPECT_EQ(tutorial->Count, 1);
    EXPECT_FALSE(tutorial->Swipetochangecameratext->Object().ActiveSelf());
    EXPECT_TRUE(tutorial->Reversenow->Object().ActiveSelf());
    // Hidden by hand, so that the second swipe would be caught if it showed the text again.
    tutorial->Reversenow->Object().SetActive(false);
    Swipe(Centre, {50, 0});
    EXPECT_EQ(tutorial->Count, 1) << "only step 0 advances here";
    EXPECT_FALSE(tutorial->Reversenow->Object().ActiveSelf());
}
