/*
 * Checks timers that a behaviour sets by method name: when they fire, in which order, and what
 * cancels or drops them. Each test sets timers, advances the runtime by frames of known length and
 * reads counters that the called methods raise. Due times run on scaled game time and are looked
 * at once per pass, so a timer fires at the first pass at or after its due time.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/core/CoreFixture.h"

using namespace platform;
using namespace coretest;

namespace {

// Sets timers from inside its callbacks to show they never fire inside the setting call.
class Caller : public Behaviour {
  public:
    int fired = 0;
    int repeats = 0;
    // Makes Fire set itself again from inside its own callback; with delay 0 a pass that also took
    // new timers would never end.
    bool chain = false;
    // CallLater and CallRepeating find methods by these strings, so a method left out of the table
    // cannot be scheduled.
    void DeclareMethods(MethodTable& t) override {
        t.Add("Fire", &Caller::Fire);
        t.Add("Tick", &Caller::Tick);
    }
    void Fire() {
        ++fired;
        if (chain) CallLater("Fire", 0);
    }
    void Tick() { ++repeats; }
};

class TimerTest : public CoreTest {
  protected:
    // The object owns the component, so the reference is good only until the object is destroyed;
    // a test that goes past that point holds a Ref.
    Caller& Make(const std::string& name = "caller") {
        return *Build(name).Object()->AddComponent<Caller>();
    }
};

}  // namespace

TEST_F(TimerTest, DelayZeroFiresInTheNextPassAndNeverInsideTheCall) {
    Caller& c = Make();
    c.CallLater("Fire", 0);
    EXPECT_EQ(c.fired, 0) << "fired inside CallLater";
    Runtime::Frame();
    EXPECT_EQ(c.fired, 1);
    // A timer set during the timer pass waits for the next pass, even with delay 0.
    c.chain = true;
    c.CallLater("Fire", 0);
    // Runs the timer set from the test. The one that Fire sets meanwhile has to wait, so the count
    // is 2 here and 3 a frame later.
    Runtime::Frame();
    EXPECT_EQ(c.fired, 2);
    Runtime::Frame();
    EXPECT_EQ(c.fired, 3);
}

TEST_F(TimerTest, DelaysRunOnScaledTimeAndFreezeAtTimeScaleZero) {
    Caller& c = Make();
    c.CallLater("Fire", 0.5f);
    Runtime::RunFrames(29);  // 29/60 s
    EXPECT_EQ(c.fired, 0);
    Time::SetTimeScale(0);
    Runtime::RunFrames(600);
    EXPECT_EQ(c.fired, 0) << "timer fired while the time scale was 0";
    Time::SetTimeScale(1);
    // The 30th frame reaches 0.5 s only up to rounding, so a second one makes sure the due time
    // has passed.
    Runtime::RunFrames(2);
    EXPECT_EQ(c.fired, 1);
}

TEST_F(TimerTest, RepeatingFiresOncePerPassOnItsOwnSchedule) {
    Caller& c = Make();
    c.CallRepeating("Tick", 0.1f, 0.1f);
    Runtime::RunSeconds(1.0);
    // Ticks fall due at 0.1, 0.2, ... 1.0 s. The tenth lies on the very end of the run, where
    // rounding decides whether it is seen.
    EXPECT_GE(c.repeats, 9);
    EXPECT_LE(c.repeats, 10);
    // A huge frame still fires a repeating timer at most once.
    int before = c.repeats;
    Runtime::Frame(0.3);
    EXPECT_EQ(c.repeats, before + 1);
}

// Frames of 3/16 s and a period of 1/4 s: every time is exact in binary, so "due exactly now"
// is tested as it stands. Counting from each firing instead would give 4 ticks, not 6.
TEST_F(TimerTest, ATimerDueExactlyNowFiresAndARepeatKeepsItsOwnSchedule) {
    Caller& c = Make();
    c.CallLater("Fire", 0.375f);
    c.CallRepeating("Tick", 0.25f, 0.25f);
    Runtime::Frame(0.1875);
    EXPECT_EQ(c.fired, 0);
    Runtime::Frame(0.1875);
    EXPECT_EQ(c.fired, 1) << "due exactly at this pass";
    // Six more passes, eight in all, end at 1.5 s. The pass at 0.9375 s finds nothing due, as the
    // tick for 0.75 has fired and the next is due at 1.0.
    for (int i = 2; i < 8; ++i) Runtime::Frame(0.1875);
    EXPECT_EQ(c.repeats, 6) << "ticks due at 0.25, 0.5, ... 1.5 s, seen at 0.375 ... 1.5 s";
}

TEST_F(TimerTest, CancelByNameDropsEveryPendingTimerOfThatName) {
    Caller& c = Make();
    c.CallLater("Fire", 0.1f);
    c.CallLater("Fire", 0.2f);
    // A one-shot call of Tick, so the repeats counter ends at 1; it shares the due time of a
    // cancelled timer but not its name.
    c.CallLater("Tick", 0.1f);
    EXPECT_TRUE(c.IsCalling("Fire"));
    c.CancelCalls("Fire");
    EXPECT_FALSE(c.IsCalling("Fire"));
    EXPECT_TRUE(c.IsCalling("Tick"));
    Runtime::RunSeconds(0.5);
    EXPECT_EQ(c.fired, 0);
    EXPECT_EQ(c.repeats, 1);
}

TEST_F(TimerTest, SeveralTimersOfOneNameAllFireInDueOrder) {
    Caller& c = Make();
    c.CallLater("Fire", 0.3f);
    c.CallLater("Fire", 0.1f);
    c.CallLater("Fire", 0.2f);
    // Only the timer set second is due by 0.15 s; the next run ends at 0.35 s and takes in the
    // other two.
    Runtime::RunSeconds(0.15);
    EXPECT_EQ(c.fired, 1);
    Runtime::RunSeconds(0.2);
    EXPECT_EQ(c.fired, 3);
}

TEST_F(TimerTest, TimersFireOnInactiveObjectsAndDisabledBehavioursButNotAfterDestroy) {
    Caller& c = Make();
    c.CallLater("Fire", 0.1f);
    c.Object().SetActive(false);
    Runtime::RunSeconds(0.2);
    EXPECT_EQ(c.fired, 1);
    // Active again, so the second half tests a disabled behaviour alone.
    c.Object().SetActive(true);
    c.SetEnabled(false);
    c.CallLater("Fire", 0.1f);
    Runtime::RunSeconds(0.2);
    EXPECT_EQ(c.fired, 2);

    Caller& doomed = Make("doomed");
    Ref<Caller> ref(&doomed);
    doomed.CallLater("Fire", 0.1f);
    SceneObject::Destroy(Ref<SceneObject>(&doomed.Object()));
    Runtime::RunSeconds(0.3);
    EXPECT_FALSE(ref);
    // The timer leaves the queue with its behaviour instead of waiting there for its due time.
    EXPECT_EQ(Runtime::PendingTimerCount(), 0);
}

TEST_F(TimerTest, AnUnknownMethodIsAnErrorAndSchedulesNothing) {
    LogCapture log;
    Log::SetEcho(false);
    Caller& c = Make();
    c.CallLater("Missing", 0.1f);
    EXPECT_TRUE(log.HasError("no method 'Missing'")) << log.Dump();
    EXPECT_EQ(Runtime::PendingTimerCount(), 0);
}

TEST_F(TimerTest, AForeignClassCanSetAndCancelTimersOnABehaviour) {
    Caller& target = Make("target");
    struct Other : Behaviour {
        Ref<Caller> target;
        void Start() override {
            target->CallLater("Fire", 0.05f);
            target->CallLater("Tick", 0.05f);
            target->CancelCalls("Tick");
        }
    };
    // The target is filled in after AddComponent returns, which is early enough because Start
    // waits for a frame.
    Build("other").Object()->AddComponent<Other>()->target = Ref<Caller>(&target);
    Runtime::RunSeconds(0.2);
    EXPECT_EQ(target.fired, 1);
    EXPECT_EQ(target.repeats, 0);
}
