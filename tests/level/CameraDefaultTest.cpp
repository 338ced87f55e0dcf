/*
 * Drives an orbit camera by fed pointer and wheel input and checks where it stands relative to a
 * target at (10, 0, 10). The steps build on each other: the wheel step leaves the camera at
 * distance 10, and the later turn relies on that radius.
 */
#include <gtest/gtest.h>

#include "level/CameraDefault.h"
#include "platform/present/Camera.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {
using MouseCameraTest = TrainSceneTest;
}  // namespace

TEST_F(MouseCameraTest, ItOrbitsItsTargetByThePointerAndTheWheelWithinItsLimits) {
    Ref<CameraDefault> cam;
    {
        BuildScope scope;
        auto target = Build("Target").At({10, 0, 10});
        auto c = Build("Camera").At({10, 0, 0});
        c.Add<Camera>().With<CameraDefault>(
            [&](CameraDefault& d) { d.TargetLookAt = &target.GetTransform(); });
        cam = c.Get<CameraDefault>();
    }
    Runtime::RunSeconds(1);
    Vector3 target{10, 0, 10};
    auto distance = [&] { return Vector3::Distance(cam->GetTransform().Position(), target); };
    // The scene places the camera 10 units from the target, so a distance of 5 shows that the
    // component moves it to a distance of its own.
    EXPECT_NEAR(distance(), 5, 1e-2f);
    EXPECT_NEAR(
        Vector3::Angle(cam->GetTransform().Forward(), target - cam->GetTransform().Position()), 0,
        0.1f);

    InputFeed::Scroll(-10);  // far beyond the limit
    Runtime::RunSeconds(1);
    EXPECT_NEAR(distance(), 10, 1e-2f);

    Vector3 before = cam->GetTransform().Position();
    InputFeed::MovePointer({100, 100});
    Runtime::Frame();
    InputFeed::MovePointer({110, 100});  // not held: nothing turns
    Runtime::RunSeconds(0.5);
    EXPECT_NEAR(Vector3::Distance(cam->GetTransform().Position(), before), 0, 1e-3f);
    // The press gets a frame of its own before the move, so the 18 pixels are travelled with the
    // button held, at 5 degrees each.
    InputFeed::PressPointer({110, 100});
    Runtime::Frame();
    InputFeed::MovePointer({128, 100});  // 18 pixels: 90 degrees around
    Runtime::Frame();
    InputFeed::ReleasePointer({128, 100});
    Runtime::RunSeconds(1);
    EXPECT_NEAR(distance(), 10, 1e-2f);
    // With target x at 10 and the radius at 10, this quarter turn ends at x = 10 - 10 = 0; the
    // opposite turn would end at 20.
    EXPECT_NEAR(cam->GetTransform().Position().x, 0, 0.05f)
        << "a quarter turn puts it to the target's left";
    EXPECT_NEAR(
        Vector3::Angle(cam->GetTransform().Forward(), target - cam->GetTransform().Position()), 0,
        0.1f);
}
