// The order of one frame, pinned: physics-step callbacks, frame callbacks, timers set during
// them, routine steps, animators, tweens, then late-frame callbacks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Time.h"
#include "platform/present/Animator.h"
#include "platform/present/PresentSystems.h"
#include "platform/present/Tween.h"
#include "tests/core/CoreFixture.h"

using namespace platform;
using namespace coretest;

namespace {

std::vector<std::string>& Frames() {
    static std::vector<std::string> journal;
    return journal;
}
void Note(const std::string& what) {
    Frames().push_back(std::to_string(Time::FrameCount()) + " " + what);
}

// Journals each callback; its Update sets a delay-0 timer, its Start a routine of one step a frame.
class FrameProbe : public Behaviour {
  public:
    void Start() override { StartRoutine(EveryFrame()); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override {
        Note("Update");
        CallLater("Timer", 0);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void DeclareMethods(MethodTable& t) override { t.Add("Timer", &FrameProbe::Timer); }
    void Timer() { Note("Timer"); }
    Routine EveryFrame() {
        for (;;) {
            co_await NextFrame();
            Note("Routine");
        }
    }
};

// Switched on by an animation track: its OnEnable is the animator's callback.
class AnimatedProbe : public Behaviour {
  public:
    void OnEnable() override { Note("Animation"); }
};

class FrameOrderTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        Frames().clear();
        Runtime::SetFrameTime(0.02);  // one physics step a frame
        PresentSystems::Ensure();
    }
    void TearDown() override {
        Runtime::SetFrameTime(1.0 / 60);
        CoreTest::TearDown();
    }
};

// An animator that switches its child "Lamp" on 0.05 s into its clip (in the third frame).
std::shared_ptr<const AnimatorController> LampOn() {
    auto clip = std::make_shared<AnimationClip>(
        AnimationClip{.name = "On",
                      .tracks = {{.path = "Lamp",
                                  .property = TrackProperty::Active,
                                  .keys = {{0, {0, 0, 0}}, {0.05f, {1, 0, 0}}}}}});
    return std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{.name = "On", .clip = clip}}});
}

}  // namespace

TEST_F(FrameOrderTest, EachFrameRunsPhysicsUpdateTimersRoutinesAnimationTweensThenLateUpdate) {
    Ref<SceneObject> probe;
    {
        BuildScope scope;
        probe = Build("Probe").With<FrameProbe>([](FrameProbe&) {}).Object();
        auto rig = Build("Rig").Add<Animator>(LampOn());
        rig.Child("Lamp").Active(false).With<AnimatedProbe>([](AnimatedProbe&) {});
    }
    ASSERT_TRUE(Tween::ValueTo(
        probe, {{"from", 0}, {"to", 1}, {"time", 10}, {"onupdate", [](float) { Note("Tween"); }}}));
    Runtime::RunFrames(3);
    const std::vector<std::string> expected = {
        "1 FixedUpdate", "1 Update", "1 Timer",   "1 Tween",     "1 LateUpdate", "2 FixedUpdate",
        "2 Update",      "2 Timer",  "2 Routine", "2 Tween",     "2 LateUpdate", "3 FixedUpdate",
        "3 Update",      "3 Timer",  "3 Routine", "3 Animation", "3 Tween",      "3 LateUpdate"};
    EXPECT_EQ(Frames(), expected) << ::testing::PrintToString(Frames());
}
