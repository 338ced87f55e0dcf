/*
 * Checks two spinning behaviours: one makes a single timed turn and stops, the other adds a fixed
 * angle every frame.
 */
#include <gtest/gtest.h>

#include "level/Rotate.h"
#include "level/rotation.h"
#include "platform/core/Mathf.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {
using SpinTest = TrainSceneTest;
}  // namespace

TEST_F(SpinTest, RotateMakesOneEvenTurnAboutZInFifteenSecondsAndRests) {
    auto wheel = Build("Wheel").Euler({10, 20, 30}).Add<Rotate>();
    Runtime::Frame();
    Runtime::RunSeconds(7.5);
    // Half of the 15 s is half a turn. At 24 degrees a second, the tolerance of 1.5 degrees allows
    // about 0.06 s of frame timing, and DeltaAngle ignores whole turns.
    EXPECT_NEAR(Mathf::DeltaAngle(wheel.GetTransform().EulerAngles().z, 30 - 180), 0, 1.5f)
        << "half way";
    Runtime::RunSeconds(8);
    Vector3 end = wheel.GetTransform().EulerAngles();
    EXPECT_NEAR(Mathf::DeltaAngle(end.z, 30), 0, 1e-2f);
    EXPECT_NEAR(end.x, 10, 1e-2f);
    EXPECT_NEAR(end.y, 20, 1e-2f);
    Runtime::RunSeconds(2);
    EXPECT_NEAR(Mathf::DeltaAngle(wheel.GetTransform().EulerAngles().z, 30), 0, 1e-2f)
        << "it rests";
}

TEST_F(SpinTest, RotationTurnsByItsDegreesEachFrameEvenWhilePaused) {
    auto fan = Build("Fan").With<rotation>([](rotation& r) { r.y = 2; });
    Time::SetTimeScale(0);
    // Ten frames of 2 degrees make 20; a turn scaled by game time would stay at 0.
    Runtime::RunFrames(10);
    EXPECT_NEAR(fan.GetTransform().EulerAngles().y, 20, 1e-3f);
}
