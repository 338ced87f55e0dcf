// The small physics props: TriggerEnter, Tyrecheck, the flat-car buffer and Block.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/InputFeed.h"
#include "sim/Block.h"
#include "sim/FlatCar_Buffer_Move_Script.h"
#include "sim/TriggerEnter.h"
#include "sim/Tyrecheck.h"
#include "tests/support/Printers.h"

using namespace platform;

namespace {

// Reset before and after each test keeps scene objects from leaking between cases, and the frame
// time set in SetUp makes RunFrames(n) mean n physics steps, which the step-by-step sums below
// rely on.
class PropsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        Runtime::SetFrameTime(Physics::FixedStep);  // one physics step per frame
    }
    void TearDown() override { Runtime::Reset(); }
};

// A flat car at the given local yaw, with its buffer plate at local z -0.14.
FlatCar_Buffer_Move_Script& FlatCar(float yaw, const std::string& name = "FlatCar") {
    // The collider's centre starts at the same local z as the plate, so a later difference between
    // the two shows that one moved without the other.
    auto car =
        Build(name).Euler({0, yaw, 0}).Add<BoxCollider>(BoxColliderDef{.center = {0, 0, -0.14f}});
    car.Child("Buffer").At({0, 0, -0.14f});
    car.Add<FlatCar_Buffer_Move_Script>();
    return *car.Get<FlatCar_Buffer_Move_Script>();
}

// Local z is measured along the car's own axis, so the limits -0.14 and 0.14 read the same at yaw
// 0 and yaw 180.
float PlateZ(const FlatCar_Buffer_Move_Script& s) {
    return s.Buffer->LocalPosition().z;
}

// Holds its body at a set velocity each physics step, so the contact keeps its speed.
class Shove : public Behaviour {
  public:
    Vector3 velocity;
    // Set on the first contact and never cleared, so a test polling once a frame cannot miss a
    // short touch.
    bool touching = false;
    // Rewritten each step because a collision would otherwise slow the body, and the speed read
    // from the contact would no longer be the one the test set.
    void FixedUpdate() override { GetComponent<RigidBody>()->SetVelocity(velocity); }
    void OnCollisionEnter(const Collision&) override { touching = true; }
};

// Starts 3 units behind the origin, where the car stands, so a positive z velocity drives it into
// the car. Without gravity it stays on that line.
ObjectBuilder Pusher(const std::string& name, Vector3 velocity) {
    auto b = Build(name)
                 .At({0, 0, -3})
                 .Add<RigidBody>(RigidBodyDef{.useGravity = false})
                 .Add<BoxCollider>();
    b.With<Shove>([&](Shove& p) { p.velocity = velocity; });
    return b;
}

}  // namespace

TEST_F(PropsTest, APropStaysPutUntilItsFirstContactThenFalls) {
    // The top face lies at y 0: centre -1 plus half of the height 2.
    Build("Ground").At({0, -1, 0}).Add<BoxCollider>(BoxColliderDef{.size = {50, 2, 50}});
    auto prop = Build("Crate")
                    .At({0, 3, 0})
                    .Add<RigidBody>(RigidBodyDef{.isKinematic = true})
                    .Add<BoxCollider>();
    prop.Add<TriggerEnter>();
    // Level with the crate and 5 units away. It stays there until given a speed; at 10 units/s it
    // needs at most half a second to arrive, which leaves most of the 120 frames for the fall.
    auto ball = Build("Ball")
                    .At({5, 3, 0})
                    .Add<RigidBody>(RigidBodyDef{.useGravity = false})
                    .Add<BoxCollider>();
    Runtime::RunFrames(30);
    EXPECT_TRUE(prop.Get<RigidBody>()->IsKinematic());
    EXPECT_FLOAT_EQ(prop.GetTransform().Position().y, 3) << "it hangs in the air untouched";
    ball.Get<RigidBody>()->SetVelocity({-10, 0, 0});
    Runtime::RunFrames(120);
    EXPECT_FALSE(prop.Get<RigidBody>()->IsKinematic());
    EXPECT_LT(prop.GetTransform().Position().y, 1) << "it fell after the hit";
}

TEST_F(PropsTest, APropWithoutABodyIsReported) {
    Log::SetEcho(false);
    LogCapture log;
    Build("Crate").Add<BoxCollider>().Add<TriggerEnter>();
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("TriggerEnter on 'Crate': the object has no RigidBody")) << log.Dump();
    // The fixture does not restore the echo, so the test does. EXPECT_TRUE carries on after a
    // failure, so this line is still reached.
    Log::SetEcho(true);
}

TEST_F(PropsTest, AWheelCapsItsSpinAndWheelsPassThroughTheGroundButNotEachOther) {
    // The wheel is built before the 8/8 pair is set to ignored, so the false expected below must
    // come from what runs in the frame, not from a default.
    auto wheel = Build("Wheel").Layer(8).Add<RigidBody>().Add<BoxCollider>().Add<Tyrecheck>();
    Physics::IgnoreLayerCollision(8, 8, true);  // whatever was set before
    Runtime::Frame();
    EXPECT_FLOAT_EQ(wheel.Get<RigidBody>()->MaxAngularVelocity(), 50);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
}

TEST_F(PropsTest, AYawOfExactly180MarksAReversedFlatCar) {
    struct Case {
        float yaw;
        int reverse;
    };
    // 179.9 and 180.1 sit on either side of 180 and must both give 1, which rules out a tolerance
    // in the comparison.
    for (Case c : {Case{180, -1}, Case{179.9f, 1}, Case{0, 1}, Case{180.1f, 1}}) {
        // Each case gets an empty scene, so only one car exists at a time.
        Runtime::Reset();
        auto& s = FlatCar(c.yaw);
        Runtime::Frame();
        EXPECT_EQ(s.Reverse, c.reverse) << "yaw " << c.yaw;
        ASSERT_TRUE(s.Buffer) << "the child named Buffer";
        EXPECT_TRUE(s.Buffer_Collider);
    }
}

TEST_F(PropsTest, APushedPlateHoversAtItsLimitAndReturnsWhenReleased) {
    auto& s = FlatCar(0);
    Runtime::Frame();
    // Flag and speed are set by hand here, in place of a contact, so the plate's motion can be
    // checked with exact numbers.
    s.Buffer_Flag = true;
    s.Velocity = 0.05f;
    std::vector<float> zs;
    // The fifth frame ends at -0.14 + 5 x 0.05 = 0.11, still under the limit, so the sixth adds a
    // whole step and lands on 0.16.
    for (int i = 0; i < 10; ++i) {
        Runtime::Frame();
        zs.push_back(PlateZ(s));
    }
    // Out to the first frame at or beyond 0.14, then back and forth by one return step.
    EXPECT_NEAR(zs[5], 0.16f, 1e-5) << "-0.14 + 6 x 0.05 overshoots the limit";
    EXPECT_NEAR(zs[6], 0.157f, 1e-5);
    EXPECT_NEAR(zs[7], 0.157f - 0.003f, 1e-5)
        << "still at or above the limit: it keeps stepping back";
    const float colliderOffset = s.Buffer_Collider->Center().z - PlateZ(s);
    EXPECT_NEAR(colliderOffset, 0, 1e-5) << "the box moves with the plate";

    s.Buffer_Flag = false;
    // The way back is about 0.29 at 0.003 a frame, near 100 frames, so 200 leave room to come to
    // rest.
    Runtime::RunFrames(200);
    EXPECT_LE(PlateZ(s), -0.14f);
    EXPECT_GT(PlateZ(s), -0.14f - 0.003f) << "it stops at the first step at or below -0.14";
    float rest = PlateZ(s);
    Runtime::RunFrames(10);
    EXPECT_FLOAT_EQ(PlateZ(s), rest);
}

TEST_F(PropsTest, AReversedFlatCarsPlateStaysWithinItsLimits) {
    auto& s = FlatCar(180);
    Runtime::Frame();
    ASSERT_EQ(s.Reverse, -1);
    s.Buffer_Flag = true;
    s.Velocity = -0.05f;  // what a push gives a reversed car
    Runtime::RunFrames(30);
    EXPECT_GE(PlateZ(s), -0.14f) << "a negative push is held at the lower limit";
    // Compared before the plate is placed by hand below, since that call moves the plate alone and
    // not its box.
    EXPECT_NEAR(s.Buffer_Collider->Center().z, PlateZ(s), 1e-5);
    // Close under the upper limit: 0.1 + 0.05 is already 0.15, so an unchecked step outward would
    // break the bound of 0.14.
    s.Buffer->SetLocalPosition({0, 0, 0.1f});
    s.Velocity = 0.05f;
    Runtime::RunFrames(30);
    EXPECT_LE(PlateZ(s), 0.14f) << "and the upper limit holds too";
}

TEST_F(PropsTest, ABufferBasePressingOnTheCarDrivesThePlateFromTheContactSpeed) {
    auto& s = FlatCar(0);
    auto other = Pusher("Other", {0, 0, 8});
    ASSERT_TRUE(Runtime::RunUntil([&] { return other.Get<Shove>()->touching; }, 60));
    Runtime::RunFrames(5);
    EXPECT_FALSE(s.Buffer_Flag) << "only a Buffer_Base pushes the plate";
    // The first pusher is still pressed against the car, and the second one takes the same line
    // from z -3, so it would hit the first instead of the car.
    SceneObject::Destroy(other.Object());
    Runtime::Frame();

    auto base = Pusher("Buffer_Base", {0, 0, 8});
    ASSERT_TRUE(Runtime::RunUntil([&] { return s.Buffer_Flag; }, 60));
    // The car has no body and stands still, so the relative speed is the pusher's own 8, and 8 /
    // 100 = 0.08.
    EXPECT_NEAR(s.Velocity, 0.08f, 1e-3) << "|relative z speed| / 100";
    Runtime::RunFrames(10);
    EXPECT_GT(PlateZ(s), -0.14f + 0.05f) << "the plate moves out while pushed";
    // Turning the shove round pulls the pusher off the car; the flag must drop when the contact
    // ends, without the test clearing it.
    base.Get<Shove>()->velocity = {0, 0, -8};
    ASSERT_TRUE(Runtime::RunUntil([&] { return !s.Buffer_Flag; }, 60))
        << "the contact's end releases it";
}

TEST_F(PropsTest, EachNewKeyPressMovesTheBlockOneUnitAlongItsOwnAxis) {
    for (auto mode : {Block::GameMode::TwoD, Block::GameMode::ThreeD}) {
        Runtime::Reset();
        auto b = Build("Block").At({0, 5, 0}).Euler({0, 90, 0}).With<Block>([&](Block& k) {
            k.director = mode;
        });
        Block& block = *b.Get<Block>();
        Runtime::Frame();
        InputFeed::PressKey(Key::D);
        Runtime::RunFrames(10);  // held: one move only
        EXPECT_NEAR(block.X(), 0, 1e-5);
        EXPECT_NEAR(b.GetTransform().Position().z, -1, 1e-5) << "its own x points along world -z";
        InputFeed::ReleaseKey(Key::D);
        Runtime::Frame();
        // The frame after each release lets the next press count as new. From z -1, three moves of
        // +1 end at 2, whichever of the two left keys is used.
        for (Key k : {Key::LeftArrow, Key::A, Key::LeftArrow}) {
            InputFeed::PressKey(k);
            Runtime::Frame();
            InputFeed::ReleaseKey(k);
            Runtime::Frame();
        }
        EXPECT_NEAR(b.GetTransform().Position().z, 2, 1e-5) << "three presses, three units back";
        EXPECT_FLOAT_EQ(block.Y(), 5);
        block.SetX(100);
        // X was 0 before the call too, because at yaw 90 the moves change world z and leave world
        // x alone.
        EXPECT_NEAR(block.X(), 0, 1e-5) << "the setter has no effect";
    }
}
