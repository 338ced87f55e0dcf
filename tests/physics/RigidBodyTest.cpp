/*
 * Drives single bodies with velocities, forces, torques and changed settings, then compares the
 * outcome with values worked out by hand. Most tests use FreeBody, which has no gravity or angular
 * drag, so that the effect under test is the only one acting. Tests that loop over cases reset the
 * runtime first, which gives each case an empty world. Some checks come straight after a call with
 * no step between, since that change has to show at once; others need a step before the effect
 * appears.
 */
#include <cmath>

#include "tests/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class RigidBodyTest : public PhysicsTest {};

// Pushes its body with a constant force in every physics step.
class Pusher : public Behaviour {
  public:
    Vector3 force;
    // A force in the default mode acts for one step only, so a constant push has to be added again
    // in every fixed step.
    void FixedUpdate() override { GetComponent<RigidBody>()->AddForce(force); }
};

}  // namespace

TEST_F(RigidBodyTest, DragScalesTheVelocityBeforeEachStep) {
    struct Case {
        float drag;
        int steps;
    };
    // With a step of 0.02 s, drag 1 keeps 0.98 of the speed per step and drag 10 keeps 0.8. Drag
    // 50 gives a factor of exactly 0, and drag 200 would give -3, which the clamp turns into 0 so
    // that the body stops and does not fly backwards.
    for (Case c : {Case{0, 50}, Case{1, 50}, Case{10, 20}, Case{50, 1}, Case{200, 3}}) {
        Runtime::Reset();
        Ref<RigidBody> b = FreeBody("b", {0, 0, 0});
        b->SetDrag(c.drag);
        b->SetVelocity({10, 0, 0});
        Steps(c.steps);
        float expected = 10 * std::pow(std::max(0.0f, 1 - c.drag * Physics::FixedStep),
                                       static_cast<float>(c.steps));
        EXPECT_NEAR(b->Velocity().x, expected, 1e-3f)
            << "drag " << c.drag << " after " << c.steps << " steps";
        EXPECT_GE(b->Velocity().x, 0) << "drag must never reverse the motion";
    }
}

TEST_F(RigidBodyTest, AKinematicBodyHoldsItsPoseUntilReleased) {
    Ref<RigidBody> b = BoxBody("b", {0, 10, 0});
    Steps(20);
    float before = b->GetTransform().Position().y;
    ASSERT_LT(before, 10) << "a dynamic body falls";

    b->SetKinematic(true);
    // No step has run since the switch, so the fall speed must be dropped by the call itself.
    EXPECT_EQ(b->Velocity(), Vector3::Zero());
    Steps(50);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().y, before) << "a frozen body keeps its pose";
    EXPECT_EQ(b->Velocity(), Vector3::Zero()) << "a frozen body reports no velocity";

    b->SetKinematic(false);
    // The speed from before the freeze must not come back, or the body would go on falling where
    // it left off.
    EXPECT_EQ(b->Velocity(), Vector3::Zero()) << "released, it starts from rest";
    Steps(10);
    EXPECT_LT(b->GetTransform().Position().y, before - 0.1f) << "released, it falls again";
    EXPECT_LT(b->Velocity().y, -1);
}

TEST_F(RigidBodyTest, AContinuousForceAcceleratesByForceOverMass) {
    auto o =
        Build("b").Add<RigidBody>(RigidBodyDef{.mass = 4, .useGravity = false}).Add<BoxCollider>();
    o.With<Pusher>([](Pusher& p) { p.force = {8, 0, 0}; });
    Steps(50);
    // a = F / m = 2 units/s² for 1 s.
    EXPECT_NEAR(o.Get<RigidBody>()->Velocity().x, 2.0f, 1e-4f);
}

TEST_F(RigidBodyTest, EachForceModeChangesTheVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity after one step from (0, 0, 6) on a body of mass 3
    };
    // Force and Impulse are divided by the mass, Acceleration and VelocityChange are not; Force
    // and Acceleration are also scaled by the step. With 6 on a mass of 3 that gives 0.04, 0.12, 2
    // and 6.
    for (Case c : {Case{ForceMode::Force, 6.0f / 3 * Physics::FixedStep},
                   Case{ForceMode::Acceleration, 6 * Physics::FixedStep},
                   Case{ForceMode::Impulse, 2}, Case{ForceMode::VelocityChange, 6}}) {
        Runtime::Reset();
        Ref<RigidBody> b = FreeBody("b", {0, 0, 0}, 3);
        b->AddForce({0, 0, 6}, c.mode);
        Steps(1);
        EXPECT_NEAR(b->Velocity().z, c.expected, 1e-5f) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(RigidBodyTest, ARelativeTorqueTurnsAboutTheBodysOwnAxesInEachMode) {
    struct Case {
        ForceMode mode;
        float expected;  // spin after one step from torque 1 on a unit cube of mass 3 (I = 0.5)
    };
    // A cube's inertia is mass times side squared over 6, so 3 / 6 = 0.5. It takes the place of
    // the mass in the Force and Impulse modes: 1 / 0.5 is 2, times 0.02 for Force. All the spins
    // stay below the default cap of 7.
    for (Case c : {Case{ForceMode::Force, 1.0f / 0.5f * Physics::FixedStep},
                   Case{ForceMode::Acceleration, Physics::FixedStep}, Case{ForceMode::Impulse, 2},
                   Case{ForceMode::VelocityChange, 1}}) {
        Runtime::Reset();
        Ref<RigidBody> b = FreeBody("b", {0, 0, 0}, 3);
        // A yaw of 90° turns the body's x axis onto world -z.
        b->GetTransform().SetEulerAngles({0, 90, 0});
        Steps(1);
        b->AddRelativeTorque({1, 0, 0}, c.mode);
        Steps(1);
        Vector3 w = b->AngularVelocity();
        // A torque taken in world axes would put the spin on x, so z has to carry all of it and x
        // none.
        EXPECT_NEAR(w.z, -c.expected, 1e-4f) << "mode " << static_cast<int>(c.mode);
        EXPECT_NEAR(w.x, 0, 1e-4f) << "mode " << static_cast<int>(c.mode);
    }
}

TEST_F(RigidBodyTest, ARelativeTorqueSparesKinematicBodiesAndRefusesNonFiniteValues) {
    LogCapture log;
    Ref<RigidBody> still = BoxBody("still", {0, 0, 0}, {1, 1, 1}, {.isKinematic = true});
    Ref<RigidBody> free = FreeBody("free", {5, 0, 0});
    // The kinematic body ignores a valid torque, while the free one refuses a bad value; a NaN let
    // through would spoil its spin for good.
    still->AddRelativeTorque({0, 100, 0}, ForceMode::VelocityChange);
    free->AddRelativeTorque({0, NAN, 0}, ForceMode::VelocityChange);
    Steps(1);
    EXPECT_EQ(still->AngularVelocity().Magnitude(), 0);
    EXPECT_EQ(free->AngularVelocity().Magnitude(), 0);
    EXPECT_TRUE(log.HasError("a torque must be finite")) << log.Dump();
}

TEST_F(RigidBodyTest, AnExplosionFallsOffWithDistanceAndSparesTheCentre) {
    struct Case {
        float distance;
        float expected;  // speed away from the centre: 100 · (1 − d / 10) / mass 2
    };
    for (Case c :
         {Case{0, 0}, Case{2.5f, 37.5f}, Case{5, 25}, Case{9.9f, 0.5f}, Case{10, 0}, Case{15, 0}}) {
        Runtime::Reset();
        Ref<RigidBody> b = FreeBody("b", {3 + c.distance, 0, 0}, 2);
        // At distance 2.5 the strength is 100 · 0.75 = 75, and over mass 2 that is 37.5. At
        // distance 0 there is no direction to push in, so the speed stays 0, and from the radius
        // of 10 outwards nothing is left. The centre is at x = 3 so that distances from the world
        // origin would give other numbers.
        b->AddExplosionForce(100, {3, 0, 0}, 10, ForceMode::Impulse);
        EXPECT_NEAR(b->Velocity().x, c.expected, 1e-3f) << "at distance " << c.distance;
        EXPECT_EQ(b->Velocity().y, 0);
    }
}

TEST_F(RigidBodyTest, AngularVelocityIsCappedByTheMaximum) {
    Ref<RigidBody> b = FreeBody("b", {0, 0, 0});
    // The free body has no angular drag, so any loss of spin here comes from the cap.
    b->SetAngularVelocity({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(b->AngularVelocity().Magnitude(), 7, 1e-4f) << "the default cap is 7 rad/s";
    b->SetMaxAngularVelocity(50);
    b->SetAngularVelocity({0, 20, 0});
    Steps(1);
    EXPECT_NEAR(b->AngularVelocity().y, 20, 1e-3f) << "below a raised cap nothing changes";
}

TEST_F(RigidBodyTest, WritingTheTransformTeleportsAndKeepsTheVelocity) {
    Ref<RigidBody> b = FreeBody("b", {0, 0, 0});
    b->SetVelocity({5, 0, 0});
    Steps(10);
    b->GetTransform().SetPosition({100, 50, 0});
    Steps(10);
    // Ten steps at speed 5 cover 1 unit, so the body should be at 101. If the jump were taken as
    // motion, the velocity would be huge and both checks would fail.
    EXPECT_NEAR(b->GetTransform().Position().x, 100 + 5 * 10 * Physics::FixedStep, 1e-3f);
    EXPECT_NEAR(b->GetTransform().Position().y, 50, 1e-4f);
    EXPECT_NEAR(b->Velocity().x, 5, 1e-4f);
}

TEST_F(RigidBodyTest, WithoutGravityABodyFloats) {
    Ref<RigidBody> b = BoxBody("b", {0, 5, 0}, {1, 1, 1}, {.useGravity = false});
    Steps(50);
    EXPECT_FLOAT_EQ(b->GetTransform().Position().y, 5);
    // The body has been still for 50 steps, so switching gravity on has to set a resting body
    // moving.
    b->SetUseGravity(true);
    Steps(50);
    EXPECT_LT(b->GetTransform().Position().y, 1);
}

TEST_F(RigidBodyTest, BadSettingsAreLoggedAndChangeNothing) {
    Log::SetEcho(false);
    LogCapture log;
    Ref<RigidBody> inert = BoxBody("Weightless", {0, 5, 0}, {1, 1, 1}, {.mass = 0});
    Ref<RigidBody> good = BoxBody("Good", {10, 5, 0});
    Steps(10);
    EXPECT_TRUE(log.HasError("RigidBody 'Weightless': mass must be positive, got 0")) << log.Dump();
    EXPECT_FLOAT_EQ(inert->GetTransform().Position().y, 5)
        << "a body without a valid mass takes part in nothing";

    // Each bad value is refused with an error and the old one kept, so mass and drag stay at their
    // defaults of 1 and 0.
    good->SetMass(-1);
    good->SetDrag(std::nanf(""));
    good->AddForce({INFINITY, 0, 0});
    EXPECT_EQ(good->Mass(), 1);
    EXPECT_EQ(good->Drag(), 0);
    EXPECT_TRUE(log.HasError("mass must be positive, got -1")) << log.Dump();
    EXPECT_TRUE(log.HasError("drag must be 0 or more, got NaN")) << log.Dump();
    EXPECT_TRUE(log.HasError("a force must be finite")) << log.Dump();
    // An infinite force that slipped through would only reach the position once the world has been
    // stepped.
    Steps(5);
    EXPECT_TRUE(std::isfinite(good->GetTransform().Position().x));

    // The body was left out for its zero mass, not lost: a valid mass alone lets gravity act on
    // it, with no need to build it again.
    inert->SetMass(2);
    Steps(20);
    EXPECT_LT(inert->GetTransform().Position().y, 5) << "a valid mass brings it into the world";
}
