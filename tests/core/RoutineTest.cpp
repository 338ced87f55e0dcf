/*
 * Checks when routines start, resume and end. Stepper's routines append to its steps, some with
 * the frame number, and the tests advance frames or seconds and look at how far the list has
 * grown. StartRoutine runs the body up to its first wait, so each count includes a step made
 * before any frame.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/core/CoreFixture.h"

using namespace platform;
using namespace coretest;

namespace {

class Stepper : public Behaviour {
  public:
    std::vector<std::string> steps;
    Routine Waits(float seconds) {
        steps.push_back("begin");
        co_await WaitSeconds(seconds);
        steps.push_back("after-wait@" + std::to_string(Time::FrameCount()));
    }
    Routine Frames() {
        steps.push_back("f0@" + std::to_string(Time::FrameCount()));
        co_await NextFrame();
        steps.push_back("f1@" + std::to_string(Time::FrameCount()));
        co_await WaitSeconds(0);
        steps.push_back("f2@" + std::to_string(Time::FrameCount()));
    }
    Routine Throws() {
        steps.push_back("t0");
        co_await NextFrame();
        throw std::runtime_error("routine broke");
    }
    Routine Forever() {
        for (;;) {
            steps.push_back("tick");
            co_await NextFrame();
        }
    }
    Routine Named() {
        steps.push_back("named");
        co_return;
    }
    // Makes Named startable by its text name; the other routines are started from their Routine
    // objects.
    void DeclareMethods(MethodTable& t) override { t.AddRoutine("Named", &Stepper::Named); }
};

class RoutineTest : public CoreTest {
  protected:
    Stepper& Make() { return *Build("stepper").Object()->AddComponent<Stepper>(); }
};

}  // namespace

TEST_F(RoutineTest, RunsToTheFirstWaitAtOnce) {
    Stepper& s = Make();
    RoutineHandle h = s.StartRoutine(s.Waits(0.1f));
    ASSERT_EQ(s.steps.size(), 1u);
    EXPECT_EQ(s.steps[0], "begin");
    EXPECT_TRUE(h.IsRunning());
    Runtime::RunSeconds(0.2);
    EXPECT_EQ(s.steps.size(), 2u);
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, NextFrameAndWaitZeroEachTakeOneFrame) {
    Stepper& s = Make();
    Runtime::Frame();  // frame 1
    s.StartRoutine(s.Frames());
    Runtime::RunFrames(3);
    // Started after frame 1 has run, so the first step carries 1; NextFrame and WaitSeconds(0)
    // then cost one frame each, and the third frame adds nothing.
    std::vector<std::string> expected = {"f0@1", "f1@2", "f2@3"};
    EXPECT_EQ(s.steps, expected);
}

TEST_F(RoutineTest, WaitsOnScaledTime) {
    Stepper& s = Make();
    s.StartRoutine(s.Waits(0.5f));
    Time::SetTimeScale(0);
    // Many frames pass but scaled time stands still, so the 0.5 s wait makes no progress until the
    // scale is 1 again.
    Runtime::RunFrames(120);
    EXPECT_EQ(s.steps.size(), 1u) << "a scaled wait passed at time scale 0";
    Time::SetTimeScale(1);
    Runtime::RunSeconds(0.6);
    EXPECT_EQ(s.steps.size(), 2u);
}

TEST_F(RoutineTest, EndsWhenTheOwnerIsDeactivatedButNotWhenOnlyDisabled) {
    Stepper& s = Make();
    RoutineHandle h = s.StartRoutine(s.Forever());
    Runtime::RunFrames(2);
    s.SetEnabled(false);
    Runtime::RunFrames(2);
    // One tick at the start, two from the enabled frames and two from the disabled ones.
    EXPECT_EQ(s.steps.size(), 5u) << "disabling the behaviour stopped its routine";
    s.Object().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // Reactivating the object does not revive the routine; it ended with the deactivation.
    s.Object().SetActive(true);
    Runtime::RunFrames(3);
    EXPECT_EQ(s.steps.size(), 5u) << "routine kept running after deactivation";
    EXPECT_EQ(Runtime::RoutineCount(), 0);
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
    LogCapture log;
    Log::SetEcho(false);
    Stepper& s = Make();
    // Started before the good routine, with a name for the log to report.
    RoutineHandle bad = s.StartRoutine(s.Throws(), "Throws");
    RoutineHandle good = s.StartRoutine(s.Forever());
    Runtime::RunFrames(3);
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_TRUE(good.IsRunning());
    EXPECT_TRUE(log.HasError("routine broke")) << log.Dump();
    EXPECT_TRUE(log.HasError("Throws")) << log.Dump();
}

TEST_F(RoutineTest, StartsByNameAndStopsOnRequest) {
    LogCapture log;
    Log::SetEcho(false);
    Stepper& s = Make();
    s.StartRoutine("Named");
    s.StartRoutine("Unknown");
    // Named has no wait, so it is finished before StartRoutine returns and no frame is needed.
    EXPECT_EQ(s.steps, std::vector<std::string>{"named"});
    EXPECT_TRUE(log.HasError("no routine 'Unknown'")) << log.Dump();
    RoutineHandle h = s.StartRoutine(s.Forever());
    s.StopRoutines();
    Runtime::RunFrames(2);
    EXPECT_FALSE(h.IsRunning());
    // "named" plus the single tick made when Forever started; the stop comes before any frame
    // could add another.
    EXPECT_EQ(s.steps.size(), 2u);
}

TEST_F(RoutineTest, WaitUntilResumesWhenThePredicateHolds) {
    Stepper& s = Make();
    bool ready = false;
    // The lambda is held in a variable because the coroutine reaches its captures through the
    // lambda object, which must outlive the last resume.
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] { return ready; });
        s.steps.push_back("ready");
    };
    s.StartRoutine(r());
    Runtime::RunFrames(3);
    EXPECT_TRUE(s.steps.empty());
    ready = true;
    Runtime::Frame();
    EXPECT_EQ(s.steps, std::vector<std::string>{"ready"});
}
