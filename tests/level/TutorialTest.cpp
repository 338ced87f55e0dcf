/*
 * Plays the first level's two tutorials, the one for the outside controls and the one for the cab,
 * through fed touches and trigger contacts, checking step counters, prompts, colliders and the
 * time scale. SetUp builds the level, then the coaches and triggers, which are kept by name. Reach
 * brings one of them to the train, while Drag, Swipe and DragLever put a finger down, move it and
 * lift it, running a frame after each touch. Both tutorials act on the same train, gear, throttle
 * value and time scale, so some cases check which one advances. Steps build on one another, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "frontend/Upgradepage.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Prefs.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckJoint.h"
#include "tests/level/HudScene.h"

using namespace platform;
using hudtest::HudTest;

namespace {

// The tutorial level with its coaches to couple to and the four tutorial triggers along the line.
class TutorialTest : public HudTest {
  protected:
    // The level comes first because BuildTrack needs body0 and engine to be set. A failed
    // ASSERT_TRUE returns from here at once, so the track is not built, and GoogleTest then skips
    // the test body.
    void SetUp() override {
        HudTest::SetUp();
        BuildLevel({.level = 1, .levelSeconds = 900, .withTutorial = true});
        ASSERT_TRUE(tutorial);
        BuildTrack();
    }

    void BuildTrack() {
        BuildScope scope;
        // The coupling is a child of the front body, so it travels with the train. It is a trigger
        // and reports contact without pushing the coaches away.
        auto attach = ObjectBuilder(body0->Object()).Child("Coupling").Tag("AttachEngine");
        attach.Add<BoxCollider>(BoxColliderDef{.isTrigger = true});
        auto coaches = Build("Coaches").At({0, 0.5f, -30});
        // Kinematic and without gravity, so the coaches wait where they are put instead of falling
        // or being pushed.
        coaches.Add<RigidBody>(RigidBodyDef{.mass = 10, .isKinematic = true, .useGravity = false});
        coaches.Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
        coaches.Add<HingeJoint>().Add<HingeJoint>();
        // Kept in the same map as the help triggers, so Reach("Coaches") couples the train by the
        // same means as it fires a trigger.
        placed["Coaches"] = coaches;
        coaches.With<CheckJoint>([&](CheckJoint& j) {
            j._Engineref = engine;
            // Both hinge joints were added above, so GetComponents finds the two of them here.
            j.Jointobjs = coaches.Object()->GetComponents<HingeJoint>();
        });
        float z = -60;
        // The triggers stand 30 units apart: z is -60, -90, -120 and -150 in the order of this
        // list. The gaps keep them off the coaches at -30 and off one another until Reach moves
        // one.
        for (const char* name : {"HelpTurnTrigger", "HelpFinishTrigger", "HelpFinishTriggerFinal",
                                 "HelpTurnTrigger2"}) {
            placed[name] =
                Build(name)
                    .At({0, 0.5f, z})
                    .Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
            z -= 30;
        }
    }

    // The train reaches the named trigger (the trigger is put where the train is, so the coupled
    // train's joints are not torn); the contact comes with the next physics step. A third of a
    // second passes, as between two moves of a player (the slider's spring-back from an earlier
    // touch ends meanwhile).
    void Reach(const std::string& name) {
        // at() throws on a name that BuildTrack did not place, so a misspelt trigger ends the test
        // instead of adding an empty entry.
        placed.at(name)->GetTransform().SetPosition(body0->GetTransform().Position());
        Runtime::RunFrames(20);
    }

    // Projects through the HUD camera and drops the depth, so it suits controls drawn by that
    // camera. Cab levers are seen by cabCam, which is why DragLever does its own projection.
    [[nodiscard]] Vector2 ScreenOf(Vector3 world) const {
        Vector3 p = hudCam->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // A finger on the control moved in small steps (the control follows it) by `by` world units.
    void Drag(const Ref<SceneObject>& control, Vector3 by) {
        // Copied before the first touch, because the control moves during the drag. Reading its
        // position again in the loop would add the distance already covered to every step.
        const Vector3 start = control->GetTransform().Position();
        const int steps = 12;
        InputFeed::Touch(0, TouchPhase::Began, ScreenOf(start));
        Runtime::Frame();
        for (int i = 1; i <= steps; ++i) {
            // The path is worked out in world units and projected anew at each step: for a pull of
            // 2 units, step 3 of 12 aims 0.5 above the start. The cast keeps i / steps from being
            // an integer division, which would give 0 until the last step.
            InputFeed::Touch(0, TouchPhase::Moved,
                             ScreenOf(start + by * (static_cast<float>(i) / steps)));
            Runtime::Frame();
        }
        InputFeed::Touch(0, TouchPhase::Ended, ScreenOf(start + by));
        Runtime::Frame();
    }

    // A swipe over an empty part of the screen, which turns the orbit camera.
    void Swipe() {
        // Six frames in all: one for the press, four moves of 20 pixels, and one for the lift, 80
        // pixels to the right of the press.
        const Vector2 from{640, 500};
        InputFeed::Touch(0, TouchPhase::Began, from);
        Runtime::Frame();
        for (int i = 1; i <= 4; ++i) {
            InputFeed::Touch(0, TouchPhase::Moved, from + Vector2{20.0f * i, 0});
            Runtime::Frame();
        }
        InputFeed::Touch(0, TouchPhase::Ended, from + Vector2{80, 0});
        Runtime::Frame();
    }

    // The pointer pressed on a cab lever and moved by `by` pixels in small steps, then lifted.
    void DragLever(const Ref<Controls3d>& lever, Vector2 by) {
        // Unlike Drag, the distance is in screen pixels, so the lever's position is projected just
        // once. A pull of 300 pixels goes in 20 moves of 15.
        Vector3 p = cabCam->WorldToScreenPoint(lever->GetTransform().Position());
        const Vector2 start{p.x, p.y};
        const int steps = 20;
        InputFeed::Touch(0, TouchPhase::Began, start);
        Runtime::Frame();
        for (int i = 1; i <= steps; ++i) {
            InputFeed::Touch(0, TouchPhase::Moved, start + by * (static_cast<float>(i) / steps));
            Runtime::Frame();
        }
        InputFeed::Touch(0, TouchPhase::Ended, start + by);
        Runtime::Frame();
    }

    // A null reference counts as disabled. EXPECT_TRUE on the result therefore also proves that
    // the collider exists, while EXPECT_FALSE does not.
    [[nodiscard]] static bool Enabled(const Ref<Collider>& c) { return c && c->IsEnabled(); }

    Ref<SceneObject> Knob() { return buttons["Verticalbutton"]; }
    Ref<SceneObject> Track() { return buttons["Horizontaltrack"]; }
    std::map<std::string, Ref<SceneObject>> placed;
};

}  // namespace

TEST_F(TutorialTest, StartLocksEveryControlAndPromptsTheSwipeAfterTwoSeconds) {
    EXPECT_EQ(AllstationsContainer::TargetDestinationName, "BIHAR");
    for (const auto& c : {tutorial->Pausebtn, tutorial->Camerabtn, tutorial->Horizontalcontrol,
                          tutorial->Verticalcontrol, tutorial->Gearcontrol, tutorial->Mapbutton}) {
        EXPECT_FALSE(Enabled(c)) << c->Name();
    }
    EXPECT_FALSE(On(tutorial->Swipetochangecameratext));
    // This swipe takes a few frames only, well inside the two seconds before the prompt, so it
    // must leave the counter at 0.
    Swipe();
    EXPECT_EQ(tutorial->Count, 0) << "a swipe before the prompt does not count";
    RunGameSeconds(2);
    EXPECT_TRUE(On(tutorial->Swipetochangecameratext));
}

// Follows the outside tutorial through its ten steps: swipe, reverse, throttle, coupling, forward,
// throttle, turn, brake, the final trigger and the last brake. A control is unlocked by the step
// that asks for it and, for the gear and the first throttle pull, locked again once used.
TEST_F(TutorialTest, TheFirstLevelTutorialWalksFromTheSwipeToTheLastBrake) {
    // Just past the two-second prompt, since an earlier swipe would not count.
    RunGameSeconds(2.1);
    Swipe();
    ASSERT_EQ(tutorial->Count, 1) << log.Dump();
    EXPECT_FALSE(On(tutorial->Swipetochangecameratext));
    EXPECT_TRUE(On(tutorial->Reversenow) && Enabled(tutorial->Gearcontrol));

    Tap("Reverse");
    ASSERT_EQ(tutorial->Count, 2);
    EXPECT_TRUE(Engine::Isreverse);
    EXPECT_FALSE(On(tutorial->Reversenow) || Enabled(tutorial->Gearcontrol));
    EXPECT_TRUE(On(tutorial->Reversaccelaratetext) && Enabled(tutorial->Verticalcontrol));

    Drag(Knob(), {0, 2.0f, 0});
    ASSERT_EQ(tutorial->Count, 3);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2);
    EXPECT_FALSE(On(tutorial->Reversaccelaratetext) || Enabled(tutorial->Verticalcontrol));

    Reach("Coaches");
    ASSERT_EQ(tutorial->Count, 4) << log.Dump();
    EXPECT_EQ(Controlsdrag::Dragvalue, 0);
    EXPECT_NEAR(Knob()->GetTransform().Position().y, -4.12f, 1e-4) << "the throttle goes home";
    // The forward prompt is delayed: it is absent right after the coupling and there after 5.1 s.
    EXPECT_FALSE(On(tutorial->Forwardnowtext));
    RunGameSeconds(5.1);
    EXPECT_TRUE(On(tutorial->Forwardnowtext) && Enabled(tutorial->Gearcontrol));

    Tap("Reverse");
    ASSERT_EQ(tutorial->Count, 5);
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_TRUE(On(tutorial->Reversaccelaratetext) && Enabled(tutorial->Verticalcontrol));

    Drag(Knob(), {0, 2.0f, 0});
    ASSERT_EQ(tutorial->Count, 6);

    Reach("HelpTurnTrigger");
    EXPECT_TRUE(On(tutorial->Turntext) && Enabled(tutorial->Horizontalcontrol));
    EXPECT_TRUE(engine->IsEngingIdle) << "the train waits for the switch";
    Drag(Track(), {1.3f, 0, 0});
    ASSERT_EQ(tutorial->Count, 7);
    EXPECT_FALSE(engine->IsEngingIdle);
    EXPECT_FALSE(On(tutorial->Turntext));

    Reach("HelpFinishTrigger");
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(On(tutorial->Deaccelnow) && Enabled(tutorial->Verticalcontrol));
    // The time scale is 0 here, yet the drag works, because it is driven by frames and not by game
    // time. Pulling the throttle down is what ends the hold.
    Drag(Knob(), {0, -3.0f, 0});
    ASSERT_EQ(tutorial->Count, 8);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(On(tutorial->Deaccelnow));
    RunGameSeconds(4.1);
    ASSERT_TRUE(TutorialControls3d::Obj) << "the cab tutorial comes 4 s after the hold ends";
    EXPECT_TRUE(On(cabTutorial->Cameratext));

    // The cab tutorial is live by now, but the player is still outside, so this trigger advances
    // the outside tutorial. In the cab the same trigger serves the other one.
    Reach("HelpFinishTriggerFinal");
    ASSERT_EQ(tutorial->Count, 9);
    EXPECT_TRUE(On(tutorial->Deaccelnow));
    EXPECT_TRUE(Enabled(tutorial->Verticalcontrol)) << "the last brake must be reachable";
    Drag(Knob(), {0, -1.0f, 0});
    ASSERT_EQ(tutorial->Count, 10);
    EXPECT_EQ(Time::TimeScale(), 1);
    // The last brake also saves the result: the tutorial is marked as done and level 2 is opened.
    EXPECT_EQ(Prefs::GetString(Upgradepage::Tutorialcheck), "true");
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1);
}

// Repeats or triggers actions out of turn. The action itself may still take effect, as the gear
// does, but the counter must stay.
TEST_F(TutorialTest, ActionsAtTheWrongStepDoNotAdvanceIt) {
    RunGameSeconds(2.1);
    Swipe();
    Swipe();
    EXPECT_EQ(tutorial->Count, 1) << "the swipe counts once";
    Tap("Reverse");
    ASSERT_EQ(tutorial->Count, 2);
    tutorial->Gearcontrol->SetEnabled(true);  // as a player could reach it
    Tap("Reverse");
    EXPECT_EQ(tutorial->Count, 2) << "the gear toggles, the step stays";
    // The first tap chose reverse and this one undoes it. The tap at step 3 below turns it back to
    // reverse, again without a step.
    EXPECT_FALSE(Engine::Isreverse);
    Drag(Knob(), {0, 2.0f, 0});
    ASSERT_EQ(tutorial->Count, 3);
    tutorial->Gearcontrol->SetEnabled(true);
    Tap("Reverse");
    EXPECT_EQ(tutorial->Count, 3);
    EXPECT_TRUE(Engine::Isreverse);
    Reach("Coaches");  // coupled
    ASSERT_EQ(tutorial->Count, 4);
    // Literally the last trigger held the game at time scale 0 even when it took no step, and
    // only a throttle step that can no longer come would have ended the hold.
    Reach("HelpFinishTriggerFinal");
    EXPECT_EQ(tutorial->Count, 4) << "an early trigger takes no step";
    EXPECT_EQ(Time::TimeScale(), 1) << "and does not hold the game";
}

TEST_F(TutorialTest, TheCabTutorialStartsAtTheCameraPromptAndTheCabViewAdvancesItOnce) {
    // Started directly, without playing the outside tutorial up to its own delayed start.
    trigger->EnableTutorial3d();
    ASSERT_TRUE(TutorialControls3d::Obj);
    EXPECT_EQ(cabTutorial->Count, 0);
    EXPECT_TRUE(On(cabTutorial->Cameratext));
    for (const auto& p : {cabTutorial->Geartext, cabTutorial->Acceltext, cabTutorial->Turntext,
                          cabTutorial->Deacceltext}) {
        EXPECT_FALSE(On(p)) << p->Name();
    }
    EXPECT_FALSE(Enabled(hud->Mapbutton->GetComponent<Collider>()));
    ASSERT_TRUE(Enabled(hud->Camerabtn)) << "the camera prompt opens the camera button";

    Tap("Camview");
    ASSERT_EQ(cabTutorial->Count, 1);
    EXPECT_FALSE(On(cabTutorial->Cameratext));
    EXPECT_TRUE(On(cabTutorial->Geartext));
    EXPECT_FALSE(Enabled(hud->Camerabtn));
    EXPECT_TRUE(gearLever->IsTutorial && Engine::Isreverse) << "the gear lever waits in reverse";

    // The step has just locked the camera button, so it is opened by hand to make further view
    // changes possible.
    hud->Camerabtn->SetEnabled(true);
    for (int i = 0; i < 3; ++i) Tap("Camview");  // out to chase, orbit, and into the cab again
    EXPECT_EQ(rig->Camview, 2);
    EXPECT_EQ(cabTutorial->Count, 1) << "entering the cab again takes no step";
}

// Here the coupling, not the view change, takes the cab tutorial from 0 to 1. Entering the cab
// afterwards must neither count again nor bring up the gear prompt that belongs to that step.
TEST_F(TutorialTest, ACabTutorialLiveAtCouplingSkipsTheGearPromptOfTheCabView) {
    trigger->EnableTutorial3d();
    Reach("Coaches");
    ASSERT_EQ(cabTutorial->Count, 1) << log.Dump();
    EXPECT_FALSE(Enabled(hud->Accelcollider) || Enabled(hud->Turncollider) ||
                 Enabled(hud->Gearbutton));
    RunGameSeconds(5.1);
    ASSERT_TRUE(Enabled(hud->Camerabtn));
    Tap("Camview");
    EXPECT_EQ(cabTutorial->Count, 1);
    EXPECT_FALSE(On(cabTutorial->Geartext)) << "the view switch does not show the gear prompt";
}

TEST_F(TutorialTest, TheCabTutorialWalksFromTheCabViewToTheLastBrake) {
    // The order is the reverse of the previous case: coupling before the cab tutorial starts
    // leaves its counter at 0, so the view change takes the first step.
    Reach("Coaches");  // coupled before the cab tutorial comes
    RunGameSeconds(5.1);
    trigger->EnableTutorial3d();
    ASSERT_EQ(cabTutorial->Count, 0);

    Tap("Camview");
    ASSERT_EQ(cabTutorial->Count, 1);
    ASSERT_TRUE(On(interior));

    // The lever waits in reverse, and pushing it up puts the train in forward.
    DragLever(gearLever, {0, 300});
    ASSERT_EQ(cabTutorial->Count, 2) << log.Dump();
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_FALSE(On(cabTutorial->Geartext));
    EXPECT_TRUE(On(cabTutorial->Acceltext) && accelLever->IsTutorial);
    EXPECT_TRUE(engine->IsEngingIdle) << "the train waits for the throttle";

    DragLever(accelLever, {0, 300});
    ASSERT_EQ(cabTutorial->Count, 3);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2);
    EXPECT_FALSE(engine->IsEngingIdle || On(cabTutorial->Acceltext));

    Reach("HelpTurnTrigger2");
    ASSERT_EQ(cabTutorial->Count, 4);
    EXPECT_TRUE(On(cabTutorial->Turntext) && turnLever->IsTutorial);

    DragLever(turnLever, {-200, 0});
    ASSERT_EQ(cabTutorial->Count, 5);
    EXPECT_FALSE(On(cabTutorial->Turntext));
    EXPECT_TRUE(Enabled(hud->Camerabtn) && Enabled(hud->Accelcollider) &&
                Enabled(hud->Turncollider) && Enabled(hud->Gearbutton));

    // The outside counter's value does not matter here, only that the final trigger leaves it
    // alone, so it is compared with itself.
    const int outside = tutorial->Count;
    Reach("HelpFinishTriggerFinal");
    ASSERT_EQ(cabTutorial->Count, 6);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_TRUE(On(cabTutorial->Deacceltext));
    EXPECT_EQ(tutorial->Count, outside) << "in the cab only the cab tutorial advances";

    // Pulling the throttle lever down ends the hold, with time stopped during the drag as in the
    // outside walk.
    DragLever(accelLever, {0, -300});
    ASSERT_EQ(cabTutorial->Count, 7);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(On(cabTutorial->Deacceltext));
    EXPECT_EQ(Prefs::GetString(Upgradepage::Tutorialcheck), "true");
}
