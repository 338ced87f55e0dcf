/*
 * Drives tweens frame by frame and checks the values they write, when they end and which callbacks
 * they run. Frames step by 1/60 s, so the frame counts follow from the durations: 0.15 s is 9
 * frames. The fixture supplies one panel at y 3.7, and further objects are built where a test
 * needs a second tween or a callback target. Callbacks add to the shared call list, so a test can
 * also prove that a replaced, stopped or looping tween reported nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/present/Tween.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

// A page that hides itself by a named-method timer when its slide ends, as menu pages do.
class Page : public Behaviour {
  public:
    // The text has to match the one passed to CallLater, which finds the method by this name.
    void DeclareMethods(MethodTable& t) override { t.Add("Disableit", &Page::Disableit); }
    // Starts a slide and a timer of the same length. The timer, not the tween's completion, ends
    // the slide, so the two durations have to be changed together.
    void Close() {
        Tween::MoveTo(Object(),
                      {{"x", 1500}, {"time", 0.15f}, {"easetype", "linear"}, {"islocal", true}});
        CallLater("Disableit", 0.15f);
    }
    void Disableit() {
        // The page goes back to its origin before it is hidden, because a later MoveFrom takes the
        // position it finds as its end. Left at 1500, the page would open off to the side.
        GetTransform().SetLocalPosition({0, 0, 0});
        Object().SetActive(false);
    }
};

class TweenTest : public PresentTest {
  protected:
    void SetUp() override {
        // Has to run first: it resets the runtime, and the panel belongs to the runtime that
        // follows.
        PresentTest::SetUp();
        auto panel = Build("Panel").At({0, 3.7f, 0});
        object = panel.Object();
        t = &panel.GetTransform();
    }
    Ref<SceneObject> object;
    // A plain pointer into the panel, usable only while the panel exists.
    Transform* t = nullptr;
};

}  // namespace

TEST_F(TweenTest, AFromTweenShowsItsStartAtOnceEvenWithADelayAndLandsExactlyOnTheTarget) {
    auto root = Build("Root").At({0, -2.25f, 0});
    auto popUp = root.Child("PopUp").At({0.3f, 0.1f, 0});
    // The parent sits at y -2.25, so the local start of 1000 is not the world height. Comparing
    // local positions shows that islocal is respected.
    ASSERT_TRUE(Tween::MoveFrom(
        popUp,
        {{"y", 1000}, {"time", 0.4f}, {"delay", 0.5f}, {"easetype", "spring"}, {"islocal", true}}));
    EXPECT_EQ(popUp.GetTransform().LocalPosition(), (Vector3{0.3f, 1000, 0}))
        << "at once, before any frame";
    // 29 frames are 0.483 s, just short of the 0.5 s delay.
    Runtime::RunFrames(29);
    EXPECT_EQ(popUp.GetTransform().LocalPosition().y, 1000) << "held during the delay";
    // 54 frames in all are 0.9 s, the delay of 0.5 s plus the 0.4 s of movement. The comparison is
    // exact, so the end has to be the stored position and not a nearly finished step of the curve.
    Runtime::RunFrames(25);
    EXPECT_EQ(popUp.GetTransform().LocalPosition(), (Vector3{0.3f, 0.1f, 0}))
        << "exactly where it was at the call";
    EXPECT_EQ(Tween::Count(popUp), 0);

    // World space, only x and y given: z keeps moving under other control.
    ASSERT_TRUE(Tween::ScaleFrom(
        object, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 2.5f}, {"easetype", "spring"}}));
    EXPECT_EQ(t->LocalScale(), (Vector3{0, 0, 1}));
    Runtime::RunFrames(149);
    EXPECT_EQ(t->LocalScale(), (Vector3{0, 0, 1})) << "still hidden just before 2.5 s";
    // Changes z in mid-delay. A tween that wrote all three axes would put z back to 1 and fail the
    // last check.
    t->SetLocalScale({0, 0, 4});
    // 149 + 31 frames are 3 s: 2.5 s of delay and 0.5 s of scaling. x and y return to the 1 they
    // had at the call.
    Runtime::RunFrames(31);
    EXPECT_EQ(t->LocalScale(), (Vector3{1, 1, 4}));
}

TEST_F(TweenTest, SpringOvershootsThenSettlesExactly) {
    ASSERT_TRUE(Tween::MoveTo(object, {{"x", 100}, {"time", 1}, {"easetype", "spring"}}));
    float peak = 0, half = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Runtime::Frame();
        float x = t->Position().x;
        peak = std::max(peak, x);
        if (frame == 30) half = x;  // each frame steps the tween by 1/60 s
    }
    // The expected curve, worked out apart from the tween. It gives 0 at u = 0 and 1 at u = 1,
    // where the power term vanishes. At u = 0.5 it is about 1.051, so x is already near 105.1 half
    // way through.
    auto spring = [](float u) {
        return (std::sin(u * 3.14159265f * (0.2f + 2.5f * u * u * u)) * std::pow(1 - u, 2.2f) + u) *
               (1 + 1.2f * (1 - u));
    };
    EXPECT_NEAR(half, 100 * spring(0.5f), 0.01f) << "half way through";
    EXPECT_GT(peak, 100.5f) << "a spring overshoots its target";
    // A sixty-first frame takes the tween past its 1 s, so the landing does not hang on how sixty
    // steps of 1/60 add up.
    Runtime::Frame();
    EXPECT_EQ(t->Position().x, 100) << "and lands exactly on it";
    EXPECT_EQ(t->Position().y, 3.7f) << "the axes not given are left alone";
}

TEST_F(TweenTest, OnlyTweensThatIgnoreTheTimeScaleRunWhilePaused) {
    auto other = Build("Other");
    Tween::MoveTo(object,
                  {{"x", 10}, {"time", 1}, {"easetype", "linear"}, {"ignoretimescale", true}});
    Tween::MoveTo(other, {{"x", 10}, {"time", 1}, {"easetype", "linear"}});
    Time::SetTimeScale(0);
    Runtime::RunFrames(30);
    EXPECT_NEAR(t->Position().x, 5, 1e-3f);
    EXPECT_EQ(other.GetTransform().Position().x, 0)
        << "a tween on game time stands still at time scale 0";
    Runtime::RunFrames(30);
    EXPECT_EQ(t->Position().x, 10);
    Time::SetTimeScale(1);
    // No time had passed for this tween while paused, so it needs its full 60 frames now.
    Runtime::RunFrames(60);
    EXPECT_EQ(other.GetTransform().Position().x, 10) << "and goes on when the game does";
}

TEST_F(TweenTest, ANewTweenOfTheSameKindReplacesTheRunningOneAndStopEndsAll) {
    Tween::MoveTo(
        object,
        {{"x", 100}, {"time", 1}, {"oncomplete", [] { Calls().push_back("first move done"); }}});
    Tween::ScaleTo(object, {{"scale", Vector3{2, 2, 2}},
                            {"time", 1},
                            {"easetype", "linear"},
                            {"oncomplete", [] { Calls().push_back("scale done"); }}});
    Runtime::RunFrames(20);
    // Takes over from the first move after 20 of its 60 frames. The replaced move is dropped
    // without its completion call, while the scale is of another kind and keeps running.
    Tween::MoveTo(object, {{"x", -50}, {"time", 0.5f}, {"oncomplete", [] {
                                                            Calls().push_back("second move done");
                                                        }}});
    EXPECT_EQ(Tween::Count(object), 2) << "one move (the new one) and the scale";
    // 31 frames finish the 0.5 s move, but the scale has had only 51 of its 60, so one completion
    // is expected.
    Runtime::RunFrames(31);
    EXPECT_EQ(t->Position().x, -50);
    EXPECT_EQ(Joined(), "second move done");

    Tween::MoveTo(
        object,
        {{"x", 500}, {"time", 1}, {"oncomplete", [] { Calls().push_back("stopped move done"); }}});
    // Brings the scale to frame 56 of 60, so both a move and a scale are still under way when Stop
    // is called.
    Runtime::RunFrames(5);
    float x = t->Position().x, scale = t->LocalScale().x;
    Tween::Stop(object);
    EXPECT_EQ(Tween::Count(object), 0);
    // Two seconds would be enough for either tween to finish, so unchanged values and an unchanged
    // call list show that both are really gone.
    Runtime::RunFrames(120);
    EXPECT_EQ(t->Position().x, x) << "stop does not apply the end";
    EXPECT_EQ(t->LocalScale().x, scale);
    EXPECT_EQ(Joined(), "second move done") << "and calls nothing back";
}

TEST_F(TweenTest, APageSlideEndsWithItsTimerAndTheNextOpeningStartsClean) {
    auto page = Build("Settings").With<Page>(nullptr);
    page.Get<Page>()->Close();
    // Stops one frame short of the end: 8 of 9 frames put the page at about 1333.
    Runtime::RunFrames(8);
    EXPECT_NEAR(page.GetTransform().LocalPosition().x, 1500 * 8.0f / 9, 0.5f)
        << "1500 units in 9 frames";
    EXPECT_TRUE(page.Object()->ActiveSelf());
    // In the ninth frame the timer and the end of the slide fall together. Had the tween still
    // written its end after Disableit, x would be 1500 and not 0.
    Runtime::Frame();
    EXPECT_FALSE(page.Object()->ActiveSelf()) << "the timer hid the page as the slide ended";
    EXPECT_EQ(page.GetTransform().LocalPosition(), Vector3::Zero())
        << "deactivation stopped the tween unapplied";
    EXPECT_EQ(Tween::Count(page), 0);

    page.Object()->SetActive(true);
    // The end of this slide is where the page stands now, the origin that Disableit restored.
    Tween::MoveFrom(page,
                    {{"x", 1500}, {"time", 0.15f}, {"easetype", "linear"}, {"islocal", true}});
    EXPECT_EQ(page.GetTransform().LocalPosition().x, 1500);
    Runtime::RunFrames(9);
    EXPECT_EQ(page.GetTransform().LocalPosition(), Vector3::Zero());
}

TEST_F(TweenTest, CallbacksByNameAndByFunctionRunInsideTheGuard) {
    LogCapture log;
    Log::SetEcho(false);
    auto dial = Build("Dial").With<Probe>([](Probe& p) { p.tag = "dial"; });
    auto other = Build("Listener").With<Probe>([](Probe& p) { p.tag = "listener"; });
    // The completion target redirects only the completion call: updates go to Track on the dial,
    // while HitWith runs on the listener with 4 as its argument.
    Tween::ValueTo(dial, {{"from", 0},
                          {"to", -360},
                          {"time", 0.1f},
                          {"easetype", "linear"},
                          {"onupdate", "Track"},
                          {"oncomplete", "HitWith"},
                          {"oncompletetarget", other.Object()},
                          {"oncompleteparams", 4}});
    std::vector<float> seen;
    Tween::ValueTo(object, {{"from", 1},
                            {"to", 2},
                            {"time", 0.05f},
                            {"easetype", "linear"},
                            {"onupdate", [&](float v) { seen.push_back(v); }},
                            {"oncomplete", [] { throw std::runtime_error("completion broke"); }}});
    // With no target given, the name is looked up on the tweened object itself, whose Fail throws.
    Tween::MoveBy(other, {{"y", 1}, {"time", 0.05f}, {"oncomplete", "Fail"}});
    Runtime::RunFrames(7);
    const std::vector<float>& values = dial.Get<Probe>()->values;
    // 0.1 s is 6 frames with one update each, and the seventh frame adds none. The third update is
    // half way, at -180. The size is asserted first because the next lines index into the list.
    ASSERT_EQ(values.size(), 6u);
    EXPECT_NEAR(values[2], -180, 0.1f);
    EXPECT_EQ(values.back(), -360) << "the last update carries the end value";
    EXPECT_EQ(Joined(), "listener.HitWith:4");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.back(), 2);
    EXPECT_TRUE(log.HasError("completion broke")) << log.Dump();
    EXPECT_TRUE(log.HasError("Fail")) << log.Dump();
    EXPECT_EQ(other.GetTransform().Position().y, 1)
        << "a throwing callback comes after the end is applied";
}

TEST_F(TweenTest, RotationsTakeTheShorterWayAndByTweensAddToWhereTheyBegin) {
    t->SetEulerAngles({0, 10, 0});
    // From 10 to 350 is 20 degrees backwards, or 340 forwards. Half way, the short way is at 0 and
    // the long way would be at 180.
    Tween::RotateTo(object, {{"y", 350}, {"time", 1}, {"easetype", "linear"}});
    Runtime::RunFrames(30);
    // Compared as an angle difference, since a value just below 0 may read as almost 360.
    EXPECT_NEAR(Mathf::DeltaAngle(0, t->EulerAngles().y), 0, 0.05f) << "from 10 to 350 by way of 0";
    Runtime::RunFrames(30);
    EXPECT_NEAR(t->EulerAngles().y, 350, 1e-3f);

    Tween::RotateBy(object, {{"amount", Vector3{0, 90, 0}}, {"time", 0.1f}});
    Tween::MoveBy(object, {{"x", 2}, {"islocal", true}, {"time", 0.1f}});
    // Scale is multiplied where the others add: (1, 1, 1) by (2, 3, 1) gives (2, 3, 1), while
    // adding would give (3, 4, 2).
    Tween::ScaleBy(object, {{"amount", Vector3{2, 3, 1}}, {"time", 0.1f}});
    t->SetPosition({1, 3.7f, 0});  // before the first step: By tweens start from here
    Runtime::RunFrames(7);
    // 350 + 90 is 440, which is 80 after a full turn.
    EXPECT_NEAR(t->EulerAngles().y, 80, 1e-3f);
    // 1 + 2 = 3 exactly, although the panel is turned: the offset follows the parent's axes and
    // not the panel's own.
    EXPECT_EQ(t->Position().x, 3);
    EXPECT_EQ(t->LocalScale(), (Vector3{2, 3, 1}));
}

TEST_F(TweenTest, BadCallsAreLoggedAndDoNothing) {
    LogCapture log;
    Log::SetEcho(false);
    auto doomed = Build("Doomed");
    auto hidden = Build("Hidden").Active(false);
    struct Case {
        const char* name;
        std::function<bool()> call;
        const char* message;
    };
    const Case cases[] = {
        {"destroyed this frame",
         [&] {
             // Destroyed but not yet removed, as no frame has run since. The same call is tried
             // again after a frame, further down.
             SceneObject::Destroy(doomed.Object());
             return Tween::MoveTo(doomed, {{"x", 1}});
         },
         "MoveTo on an object that is gone or destroyed"},
        {"an empty reference",
         [] {
             return Tween::ScaleTo(Ref<SceneObject>(), {{"x", 1}});
         },
         "ScaleTo on an object that is gone"},
        {"an unknown ease",
         [&] {
             return Tween::MoveFrom(object, {{"y", 50}, {"easetype", "wobbly"}});
         },
         "unknown ease type 'wobbly'"},
        {"an unknown loop type",
         [&] {
             return Tween::MoveTo(object, {{"y", 50}, {"looptype", "forever"}});
         },
         "unknown loop type 'forever'"},
        {"a text for a number",
         [&] {
             return Tween::MoveTo(object, {{"y", 50}, {"time", "slow"}});
         },
         "parameter 'time' must be a number, got text 'slow'"},
        {"a negative time",
         [&] {
             return Tween::RotateTo(object, {{"y", 50}, {"time", -1}});
         },
         "time must be 0 or more seconds"},
        {"no target",
         [&] {
             return Tween::MoveTo(object, {{"time", 1}});
         },
         "needs 'position' or x, y, z"},
        {"a value tween without its ends",
         [&] {
             return Tween::ValueTo(object, {{"to", 1}, {"onupdate", "Track"}});
         },
         "needs 'from' and 'to'"},
        {"an inactive object",
         [&] {
             return Tween::MoveTo(hidden, {{"x", 1}});
         },
         "the object is inactive"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by an earlier one cannot satisfy the check.
        log.Clear();
        EXPECT_FALSE(c.call()) << c.name;
        // Either level will do here; what counts is that the call is refused and the reason is
        // named.
        EXPECT_TRUE(log.Has(LogLevel::Error, c.message) || log.Has(LogLevel::Warning, c.message))
            << c.name << ": expected '" << c.message << "', got\n"
            << log.Dump();
    }
    // The MoveFrom with the unknown ease would have put y at 50 if its start were applied before
    // all parameters were checked.
    EXPECT_EQ(t->Position(), (Vector3{0, 3.7f, 0})) << "a refused from-tween shows no start";
    Runtime::Frame();
    EXPECT_FALSE(Tween::MoveTo(doomed, {{"x", 1}})) << "and after removal";

    log.Clear();
    // A misspelt name only warns and the tween still starts, unlike a bad value for a known name,
    // which refuses the call.
    EXPECT_TRUE(Tween::MoveTo(
        object, {{"x", 1}, {"tiem", 2}, {"EaseType", "EASEINQUAD"}, {"IsLocal", true}}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "unknown parameter 'tiem' ignored")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "names and ease types ignore case\n" << log.Dump();
}

TEST_F(TweenTest, LoopingTweensStartOverOrTurnBackAndNeverComplete) {
    auto bouncer = Build("Bouncer");
    Tween::MoveTo(object, {{"x", 10},
                           {"time", 0.5f},
                           {"easetype", "linear"},
                           {"looptype", "loop"},
                           {"oncomplete", [] { Calls().push_back("loop done"); }}});
    Tween::MoveTo(bouncer,
                  {{"x", 10}, {"time", 0.5f}, {"easetype", "linear"}, {"looptype", "pingPong"}});
    struct Sample {
        int frames;
        float loop, pingPong;
    };
    // Frames of 1/60 s: 15 is a quarter second, 45 three quarters of one.
    const Sample samples[] = {{15, 5, 5}, {15, 0, 10}, {15, 5, 5}, {15, 0, 0}, {6, 2, 2}};
    for (const Sample& s : samples) {
        Runtime::RunFrames(s.frames);
        EXPECT_NEAR(t->Position().x, s.loop, 1e-3f) << "loop at frame " << Time::FrameCount();
        EXPECT_NEAR(bouncer.GetTransform().Position().x, s.pingPong, 1e-3f)
            << "ping-pong at frame " << Time::FrameCount();
    }
    EXPECT_EQ(Tween::Count(object), 1);
    EXPECT_EQ(Joined(), "") << "a looping tween never completes";
}
