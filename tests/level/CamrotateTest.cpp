#include <gtest/gtest.h>

#include "level/Camrotate.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/present/Camera.h"
#include "platform/present/InputFeed.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

constexpr Vector2 Centre{640, 360};

class CabLookTest : public TrainSceneTest {
  protected:
    void SetUp() override {
        TrainSceneTest::SetUp();
        auto cab = Build("Cab");
        auto cam = cab.Child("CabCamera");
        cam.Add<Camera>().Add<Camrotate>();
        look = cam.Get<Camrotate>();
        Runtime::Frame();
    }
    // Holds a finger down after moving it by `by` and lets the view settle; returns the local
    // Euler angles while the finger is still down.
    Vector3 HoldAfterDrag(Vector2 by) {
        Touch(0, TouchPhase::Began, Centre);
        Runtime::Frame();
        fingerAt = Centre + by;
        Touch(0, TouchPhase::Moved, fingerAt);
        Runtime::RunFrames(120);
        return look->GetTransform().LocalEulerAngles();
    }
    void Lift() {
        Touch(0, TouchPhase::Ended, fingerAt);
        Runtime::Frame();
    }
    Ref<Camrotate> look;
    Vector2 fingerAt;
};

float Signed(float degrees) {
    return Mathf::DeltaAngle(0, degrees);
}

}  // namespace

TEST_F(CabLookTest, AFingerTurnsTheCabViewWithinItsLimits) {
    struct Case {
        Vector2 drag;
        float pitch, yaw;  // degrees; positive pitch looks down
    } cases[] = {
        {{25, 0}, 8, 10},       // 0.4 degrees per pixel; the pitch never comes above 8 down
        {{0, -50}, 28, 10},     // each drag adds to where the last one left the view
        {{500, -500}, 30, 50},  // both at their limits
        {{-2000, 0}, 30, -50},
    };
    for (const Case& c : cases) {
        Vector3 e = HoldAfterDrag(c.drag);
        EXPECT_NEAR(Signed(e.x), c.pitch, 0.05f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(Signed(e.y), c.yaw, 0.05f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(Signed(e.z), 0, 0.05f);
        Lift();
    }
}

TEST_F(CabLookTest, TheViewRestsWithoutAFingerAndWhileALeverIsDragged) {
    HoldAfterDrag({25, 0});
    Lift();
    Quaternion rest = look->GetTransform().LocalRotation();
    Runtime::RunFrames(30);
    EXPECT_EQ(look->GetTransform().LocalRotation(), rest);

    Camrotate::DontRotateNow = true;  // a cab lever took the touch
    HoldAfterDrag({200, 0});
    EXPECT_EQ(look->GetTransform().LocalRotation(), rest);
    Lift();
    EXPECT_TRUE(Camrotate::DontRotateNow) << "a blocked look-around does not see the release";
    Camrotate::DontRotateNow = false;  // the lever's own release clears it
    Vector3 e = HoldAfterDrag({25, 0});
    EXPECT_NEAR(Signed(e.y), 20, 0.05f) << "the look-around resumes after the lever";

    Lift();
    look->Isreturn = true;
    HoldAfterDrag({-300, 0});
    EXPECT_NEAR(Signed(look->GetTransform().LocalEulerAngles().y), 20, 0.05f)
        << "blocked while Isreturn";
}

TEST_F(CabLookTest, EnablingTheCabCameraClearsALeftOverLeverBlock) {
    Camrotate::DontRotateNow = true;
    look->Object().SetActive(false);
    look->Object().SetActive(true);
    EXPECT_FALSE(Camrotate::DontRotateNow);
}

// The mouse form of the look-around: the pointer's travel while button 0 is held, same limits.
TEST_F(CabLookTest, TheMouseRoutineTurnsTheViewByThePointerWithinTheLimits) {
    InputFeed::PressPointer(Centre);
    Runtime::Frame();
    InputFeed::MovePointer(Centre + Vector2{25, -5000});
    Runtime::Frame();
    for (int i = 0; i < 120; ++i) {
        look->RotateNow();
        Runtime::Frame();
    }
    Vector3 e = look->GetTransform().LocalEulerAngles();
    EXPECT_NEAR(Signed(e.y), 10, 0.05f) << "0.4 degrees per pixel";
    EXPECT_NEAR(Signed(e.x), 30, 0.05f) << "the pitch stops at 30 down";
    InputFeed::ReleasePointer(Centre);
    Runtime::Frame();
    Quaternion rest = look->GetTransform().LocalRotation();
    InputFeed::MovePointer(Centre);
    Runtime::Frame();
    look->RotateNow();
    EXPECT_EQ(look->GetTransform().LocalRotation(), rest) << "no turn without the button";
}
