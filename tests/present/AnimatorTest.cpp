/*
 * Runs an Animator frame by frame and checks where it leaves the objects below it. The fixture
 * builds an "AITrain" root with a "Body" child and a two-state controller; the tests set triggers
 * or booleans, run frames and read the child's transform. Two tests swap in a controller of their
 * own over the same objects. A frame lasts 1/60 s and the frame that enters a state shows the clip
 * at time 0, so half a second of a clip takes 31 frames from the trigger.
 */
#include <gtest/gtest.h>

#include "platform/present/Animator.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

std::shared_ptr<const AnimationClip> Clip(AnimationClip c) {
    return std::make_shared<const AnimationClip>(std::move(c));
}

// An AI train: it waits in "Idle" until "Startnow", then runs its body along a path.
std::shared_ptr<const AnimatorController> TrainController() {
    auto idle = Clip({.name = "Idle", .tracks = {{.path = "Body", .keys = {{0, {0, 0, 0}}}}}});
    // Poses between keys are interpolated: at 1.5 s the body is halfway from the second key to the
    // third, at (5, 0, 10). Past the last key at 2 s it keeps (10, 0, 10).
    auto run = Clip({.name = "Run",
                     .tracks = {{.path = "Body",
                                 .keys = {{0, {0, 0, 0}}, {1, {0, 0, 10}}, {2, {10, 0, 10}}}}}});
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{.name = "Idle", .clip = idle}, {.name = "Run", .clip = run}},
                           .defaultState = "Idle",
                           .transitions = {{.from = "Idle", .to = "Run", .trigger = "Startnow"}}});
}

class AnimatorTest : public PresentTest {
  protected:
    void SetUp() override {
        PresentTest::SetUp();
        auto root = Build("AITrain").Add<Animator>(TrainController());
        // x = 5 differs from the first pose of both clips, so a write by the animator shows at
        // once. The child is made after the Animator is added, so the tests need track paths to be
        // looked up later than that.
        body = &root.Child("Body").At({5, 0, 0}).GetTransform();
        animator = root.Get<Animator>();
    }
    static void ExpectAt(const Transform* t, Vector3 want, const char* when) {
        Vector3 p = t->LocalPosition();
        EXPECT_NEAR(p.x, want.x, 1e-4f) << when;
        EXPECT_NEAR(p.y, want.y, 1e-4f) << when;
        EXPECT_NEAR(p.z, want.z, 1e-4f) << when;
    }
    Transform* body = nullptr;
    Ref<Animator> animator;
};

}  // namespace

TEST_F(AnimatorTest, ATriggerStartsThePathAndRebindStartsItOver) {
    animator->SetEnabled(false);
    Runtime::RunFrames(10);
    ExpectAt(body, {5, 0, 0}, "a disabled animator writes nothing");

    animator->SetEnabled(true);
    animator->SetTrigger("Startnow");
    Runtime::Frame();
    EXPECT_EQ(animator->CurrentState(), "Run");
    ExpectAt(body, {0, 0, 0}, "the frame the state is entered shows its first pose");
    // The frame before entered "Run" at time 0, so these 30 frames make 0.5 s and z gets half of
    // the way to 10.
    Runtime::RunFrames(30);
    ExpectAt(body, {0, 0, 5}, "half a second in");
    Time::SetTimeScale(0);
    Runtime::RunFrames(30);
    ExpectAt(body, {0, 0, 5}, "animators stand still at time scale 0");
    Time::SetTimeScale(1);
    Runtime::RunFrames(60);
    ExpectAt(body, {5, 0, 10}, "one and a half seconds in");
    Runtime::RunFrames(60);
    ExpectAt(body, {10, 0, 10}, "a clip that plays once holds its last pose");

    animator->Rebind();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    ExpectAt(body, {0, 0, 0}, "rebind shows the default state's first pose at once");
    // The first trigger must be used up by now: if it were still set, "Run" would start again and
    // move the body off z = 0.
    Runtime::RunFrames(30);
    ExpectAt(body, {0, 0, 0}, "and waits for the trigger again");
    animator->SetTrigger("Startnow");
    Runtime::RunFrames(31);
    ExpectAt(body, {0, 0, 5}, "the path runs again from its start");
}

TEST_F(AnimatorTest, BadDataIsLoggedOnceAndSkipped) {
    LogCapture log;
    Log::SetEcho(false);
    auto clip = Clip({.name = "Doors",
                      .tracks = {{.path = "Doors/Left", .keys = {{0, {0, 0, 0}}, {1, {1, 0, 0}}}},
                                 {.path = "Body", .keys = {{0, {0, 0, 0}}, {1, {0, 2, 0}}}}}});
    animator->SetController(std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{.name = "Shut"}, {.name = "Open", .clip = clip}},
                           .defaultState = "Ajar",
                           .transitions = {{.from = "Shut", .to = "Open", .trigger = "Dooropen"},
                                           {.from = "Shut", .to = "Gone", .trigger = "Vanish"},
                                           {.from = "Open", .to = "Shut"}}}));
    // Set twice on purpose: the repeat must not add a second error to the exact count below.
    animator->SetTrigger("Shownow");
    animator->SetTrigger("Shownow");
    animator->SetBool("Walk", true);
    // Only the transition to the unknown state "Gone" uses this trigger. That transition is
    // dropped, so the trigger counts as unused and brings an error of its own.
    animator->SetTrigger("Vanish");
    EXPECT_FALSE(animator->GetBool("Walk"));
    EXPECT_EQ(animator->CurrentState(), "Shut")
        << "an unknown default falls back to the first state";
    animator->SetTrigger("Dooropen");
    // One frame to enter "Open" and 30 to play 0.5 s of it, which lifts the body half of the 2
    // units.
    Runtime::RunFrames(31);
    EXPECT_EQ(animator->CurrentState(), "Open");
    ExpectAt(body, {0, 1, 0}, "the good track still runs");
    const char* expected[] = {"default state 'Ajar' is not a state",
                              "transition 'Shut' -> 'Gone' names a state",
                              "transition 'Open' -> 'Shut' has no trigger and no condition",
                              "no transition uses trigger 'Shownow'",
                              "no transition uses boolean 'Walk'",
                              "no transition uses trigger 'Vanish'",
                              "track 'Doors/Left' names no child below 'AITrain'"};
    for (const char* e : expected)
        EXPECT_TRUE(log.HasError(e)) << "missing: " << e << "\n" << log.Dump();
    // The exact count also catches errors that come back every frame, such as the one for the
    // missing "Doors/Left" child, and errors nobody expected.
    EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(std::size(expected)))
        << "each is logged once\n"
        << log.Dump();
}

TEST_F(AnimatorTest, BooleansSwitchLoopingStatesAndActiveTracksSwitchObjects) {
    // The lamp hangs beside the body under the root, because track paths start at the animator's
    // own object.
    auto lamp = Build("Lamp", &body->Root());
    // The rotation keys 0 and 360 are the same orientation, so the 90 degrees expected at 0.25 s
    // come out only if the angles themselves are interpolated.
    auto blink = Clip({.name = "Blink",
                       .wrap = WrapMode::Loop,
                       .tracks = {{.path = "Lamp",
                                   .property = TrackProperty::Active,
                                   .keys = {{0, {1, 0, 0}}, {0.5f, {0, 0, 0}}, {1, {0, 0, 0}}}},
                                  {.path = "Body",
                                   .property = TrackProperty::LocalRotation,
                                   .keys = {{0, {0, 0, 0}}, {1, {0, 360, 0}}}}}});
    // Neither transition names a state to leave, so each applies whatever state is current. "On"
    // stays true while "Blinking" plays, so the transition must not enter its own state again, or
    // the clip would restart every frame.
    animator->SetController(std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{.name = "Still"}, {.name = "Blinking", .clip = blink}},
                           .transitions = {{.to = "Blinking", .conditions = {{"On", true}}},
                                           {.to = "Still", .conditions = {{"On", false}}}}}));
    animator->SetBool("On", true);
    Runtime::RunFrames(16);  // a quarter second into the loop
    EXPECT_EQ(animator->CurrentState(), "Blinking");
    EXPECT_TRUE(lamp.Object()->ActiveSelf());
    EXPECT_NEAR(body->LocalEulerAngles().y, 90, 1e-3f);
    // 15 + 30 frames put the clip at 0.75 s. The next 30 reach 1.25 s, which wraps to 0.25 s, so
    // the lamp is on and the angle is 90 again.
    Runtime::RunFrames(30);
    EXPECT_FALSE(lamp.Object()->ActiveSelf()) << "three quarters into the loop the lamp is off";
    Runtime::RunFrames(30);
    EXPECT_TRUE(lamp.Object()->ActiveSelf()) << "the loop came round";
    EXPECT_NEAR(body->LocalEulerAngles().y, 90, 1e-2f);
    animator->SetBool("On", false);
    Runtime::Frame();
    EXPECT_EQ(animator->CurrentState(), "Still");
    EXPECT_FALSE(animator->GetBool("On"));
}
