/*
 * Checks a chase camera by stepping physics one fixed step at a time and comparing its pose with
 * values worked out by hand. The engine speed decides both which anchor the camera moves toward
 * and how large a share of the way it covers per step. Position and rotation are checked
 * separately, because the fast and the slow chase differ in whether the turn uses the current look
 * direction or the one from the step before.
 */
#include <gtest/gtest.h>

#include "level/Camfollow.h"
#include "platform/core/Quaternion.h"
#include "platform/present/Camera.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

// The train of the fixture and a main camera with its rig, behind and above it.
class ChaseCameraTest : public TrainSceneTest {
  protected:
    // The two Target slots are sized but left empty, so the markers that the start test finds in
    // them were put there by the rig.
    void SetUp() override {
        TrainSceneTest::SetUp();
        {
            BuildScope scope;
            train = BuildTrain();
            auto main = Build("MainCamera").At(Start);
            main.Add<Camera>().With<Camfollow>([](Camfollow& c) { c.Target.resize(2); });
            rig = main.Get<Camfollow>();
        }
        Runtime::Frame(0);  // starts, no physics step
    }
    // One physics step in view 3 at the given engine speed.
    void Step(float speed) {
        // The rig starts in view 1 and chases in view 3, so the view is selected before the frame
        // runs.
        rig->Camview = 3;
        train.engine->Enginespeed = speed;
        Runtime::Frame(Time::FixedDelta());
    }
    Transform& Cam() { return rig->GetTransform(); }
    // Degrees the camera has turned from where it began.
    float Turned() { return Quaternion::Angle(Cam().Rotation(), Quaternion::Identity()); }

    static constexpr Vector3 Start{0, 10, -30};
    leveltest::TrainRig train;
    Ref<Camfollow> rig;
};

}  // namespace

TEST_F(ChaseCameraTest, AtStartTheRigTakesTheTrainsMarkersAndShowsTheOrbitView) {
    EXPECT_EQ(Camfollow::Obj, rig);
    EXPECT_EQ(rig->Camview, 1);
    EXPECT_EQ(rig->Target[0], train.campoint);
    EXPECT_EQ(rig->Target[1], train.campoint2);
    EXPECT_EQ(rig->Lookobj, train.lookobj);
    EXPECT_EQ(rig->Lookobj1, train.lookobj1);
}

TEST_F(ChaseCameraTest, AtSpeedItTrailsTheFrontAnchorAndTurnsOneStepLate) {
    Step(50);  // factor 50 / 10 x 0.02 = 0.1 toward Campoint (0, 4, -12)
    // A tenth of the way from (0, 10, -30) to (0, 4, -12) is y = 10 - 0.6 = 9.4 and z = -30 + 1.8
    // = -28.2.
    EXPECT_NEAR(Vector3::Distance(Cam().Position(), {0, 9.4f, -28.2f}), 0, 1e-4f);
    EXPECT_NEAR(Turned(), 0, 1e-3f) << "the first step turns toward the look of no earlier step";
    // Taken before the second step, because that step turns toward the look direction found at the
    // end of the first one, not toward the one from its own new position.
    Vector3 lookedFrom = Cam().Position();
    Step(50);
    Quaternion look =
        Quaternion::LookRotation(train.lookobj1->GetTransform().Position() - lookedFrom);
    float full = Quaternion::Angle(Quaternion::Identity(), look);
    EXPECT_NEAR(Turned(), full * 1.5f * 0.02f, 0.05f) << "3% of the way to the look point at speed";
}

TEST_F(ChaseCameraTest, AtLowSpeedItLooksFirstAndSettlesOnTheRearAnchor) {
    Quaternion look = Quaternion::LookRotation(train.lookobj->GetTransform().Position() - Start);
    // Speed 50 divided by 10 and speed 5 undivided both give the factor 0.1, so the resulting
    // position tells which anchor was used: here y = 10 - 0.4 = 9.6 and z = -30 + 1 = -29.
    Step(5);  // 5 is still low speed: factor 5 x 0.02 = 0.1 toward Campoint2 (0, 6, -20)
    EXPECT_NEAR(Vector3::Distance(Cam().Position(), {0, 9.6f, -29}), 0, 1e-4f);
    // The look direction is measured from Start because at low speed the camera turns before it
    // moves, so even the first step covers 3% of the angle.
    EXPECT_NEAR(Turned(), Quaternion::Angle(Quaternion::Identity(), look) * 0.03f, 0.05f);
    // At speed 2 each step covers 2 x 0.02 = 4% of the remaining way; after 400 steps 0.96^400 of
    // it is left, far below the tolerance.
    for (int i = 0; i < 400; ++i) Step(2);
    EXPECT_NEAR(Vector3::Distance(Cam().Position(), train.campoint2->GetTransform().Position()), 0,
                1e-3f);
    Vector3 seen = Cam().Forward();
    Vector3 wanted = (train.lookobj->GetTransform().Position() - Cam().Position()).Normalized();
    EXPECT_NEAR(Vector3::Angle(seen, wanted), 0, 0.5f);
}

TEST_F(ChaseCameraTest, TheChaseStandsStillOutsideViewThreeAndWhileFrozen) {
    // Setting IsCameraEnable to true is what freezes the chase. Step selects view 3, so the flag
    // alone holds the camera here.
    rig->IsCameraEnable = true;
    Step(50);
    EXPECT_EQ(Cam().Position(), Start);
    rig->IsCameraEnable = false;
    // With the flag cleared again, only the view can hold the camera. Step is not used because it
    // would switch back to view 3.
    for (int view : {1, 2}) {
        train.engine->Enginespeed = 50;
        rig->Camview = view;
        Runtime::Frame(Time::FixedDelta());
        EXPECT_EQ(Cam().Position(), Start) << "view " << view;
    }
}

TEST_F(ChaseCameraTest, TheCabViewHoldsTheCameraAtTheLookPointAndLeavingItKeepsThePose) {
    rig->SetCameraAsChild();
    EXPECT_EQ(Cam().Parent(), &train.lookobj->GetTransform());
    EXPECT_EQ(Cam().LocalPosition(), Vector3::Zero());
    train.root->GetTransform().SetPosition({100, 0, 0});
    Vector3 held = Cam().Position();
    // The camera sits at local zero under the look point, so moving the train 100 along x carries
    // it to the look point's new world position.
    EXPECT_EQ(held, Vector3(100, 2, 4)) << "it rides with the train";
    rig->SetCameraPosition();
    EXPECT_EQ(Cam().Parent(), nullptr);
    EXPECT_EQ(Cam().Position(), held);
}

TEST_F(ChaseCameraTest, ARigWithTooFewAnchorSlotsSaysSoAndStillChases) {
    Ref<Camfollow> bare;
    {
        BuildScope scope;
        bare = Build("SecondCamera").At(Start).Add<Camera>().Add<Camfollow>().Get<Camfollow>();
    }
    Runtime::Frame(0);
    EXPECT_TRUE(log.HasError("Target needs two slots, has 0")) << log.Dump();
    // The rig grows Target to two slots after reporting the error. The assertion stops the test if
    // it did not, before the chase needs both anchors.
    ASSERT_EQ(bare->Target.size(), 2u);
    bare->Camview = 3;
    train.engine->Enginespeed = 50;
    Runtime::Frame(Time::FixedDelta());
    EXPECT_NEAR(Vector3::Distance(bare->GetTransform().Position(), {0, 9.4f, -28.2f}), 0, 1e-4f);
}

TEST_F(ChaseCameraTest, TheSecondFollowSettlesOnTheRearAnchorWhateverTheSpeed) {
    train.engine->Enginespeed = 50;
    // Camview stays at 1, where the regular chase stands still, so the movement comes from the
    // direct Camview2 calls. Speed 50 would send the regular chase to the front anchor instead.
    for (int i = 0; i < 400; ++i) {
        rig->Camview2();
        Runtime::Frame(Time::FixedDelta());
    }
    EXPECT_NEAR(Vector3::Distance(Cam().Position(), train.campoint2->GetTransform().Position()), 0,
                1e-3f);
    Vector3 wanted = (train.lookobj->GetTransform().Position() - Cam().Position()).Normalized();
    EXPECT_NEAR(Vector3::Angle(Cam().Forward(), wanted), 0, 0.5f);
}
