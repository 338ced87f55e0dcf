/*
 * Puts hinged bodies into small scenes, runs fixed steps, and judges the result by poses within a
 * tolerance or by the captured log. A hinge with no connected body is tied to the world, and
 * SetConnectedBody moves it to another body while the simulation runs. A destroyed body is not the
 * same as none: the hinge then holds nothing, not even to the world, until it is given a live
 * body.
 */
#include "platform/physics/HingeJoint.h"
#include "tests/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class HingeJointTest : public PhysicsTest {};

// Where `b` sits in `a`'s frame: position, and how far its rotation differs from a's.
struct RelativePose {
    Vector3 position;
    Quaternion rotation;
    // Measuring in a's frame cancels motion the two share, so a pair that drifts or turns together
    // still compares as equal.
    static RelativePose Of(const Transform& a, const Transform& b) {
        return {a.InverseTransformPoint(b.Position()),
                Quaternion::Inverse(a.Rotation()) * b.Rotation()};
    }
};

}  // namespace

TEST_F(HingeJointTest, ConnectingAtRunTimeKeepsTheRelativePose) {
    auto coach = Build("Coach")
                     .At({0, 0, 0})
                     .Add<RigidBody>(RigidBodyDef{.useGravity = false})
                     .Add<BoxCollider>();
    // No connected body is given yet, so the hinge starts out tied to the world and the later call
    // has to move a joint already in use.
    coach.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, 1.5f}});
    Ref<RigidBody> engine = BoxBody("Engine", {0.3f, 0.2f, 3.1f}, {1, 1, 1}, {.useGravity = false});
    // The yaw and the sideways offset keep the bodies out of line at the anchor. A joint that
    // straightened them on connecting would show up as a jump of about 20 degrees.
    engine->GetTransform().SetEulerAngles({0, 20, 0});
    Steps(5);
    RelativePose before = RelativePose::Of(coach.GetTransform(), engine->GetTransform());

    coach.Get<HingeJoint>()->SetConnectedBody(engine);
    Steps(50);
    RelativePose after = RelativePose::Of(coach.GetTransform(), engine->GetTransform());
    EXPECT_LT(Vector3::Distance(before.position, after.position), 1e-3f) << "no snap";
    EXPECT_LT(Quaternion::Angle(before.rotation, after.rotation), 0.05f);

    // Pulled away, the engine drags the coach along by the anchor, free to swing about it.
    Vector3 anchorOnEngine = engine->GetTransform().InverseTransformPoint(
        coach.GetTransform().TransformPoint({0, 0, 1.5f}));
    engine->SetVelocity({0, 0, 4});
    Steps(50);
    // Both bodies have the default mass of 1, so the engine's speed of 4 is shared out as about 2
    // each, roughly 2 units in one second. The bound of 1.5 leaves room for what goes into
    // swinging.
    EXPECT_GT(coach.GetTransform().Position().z, 1.5f);
    // Each body carries the anchor through its own pose. The engine's copy was taken before the
    // pull, so any gap is how far the joint has stretched.
    Vector3 fromCoach = coach.GetTransform().TransformPoint({0, 0, 1.5f});
    Vector3 fromEngine = engine->GetTransform().TransformPoint(anchorOnEngine);
    EXPECT_LT(Vector3::Distance(fromCoach, fromEngine), 0.05f)
        << "the two stay joined at the anchor";
    EXPECT_LT(Vector3::Angle(coach.GetTransform().Up(), engine->GetTransform().Up()), 0.5f)
        << "about one axis";
}

TEST_F(HingeJointTest, AHingeToTheWorldSwingsAboutItsAxis) {
    auto bob = Build("Bob")
                   .At({2, 0, 0})
                   .Add<RigidBody>(RigidBodyDef{.angularDrag = 0})
                   .Add<SphereCollider>();
    // The anchor is in Bob's frame: (2, 0, 0) plus (-2, 0, 0) is the world origin, so the distance
    // from the origin is the radius of the swing.
    bob.Add<HingeJoint>(HingeJointDef{.anchor = {-2, 0, 0}, .axis = {0, 0, 1}});
    float lowest = 0;
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        Vector3 p = bob.GetTransform().Position();
        EXPECT_NEAR(p.Magnitude(), 2, 0.02f)
            << "it stays on the circle about the anchor, step " << i;
        EXPECT_NEAR(p.z, 0, 1e-3f) << "in the plane across the axis";
        lowest = std::min(lowest, p.y);
    }
    // The bottom of the circle is y = -2; a joint frozen in place would pass the radius checks but
    // fail here.
    EXPECT_LT(lowest, -1.9f) << "it swung down";
}

TEST_F(HingeJointTest, JoinedBodiesDoNotCollide) {
    auto a = Build("A")
                 .Add<RigidBody>(RigidBodyDef{.useGravity = false})
                 .Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
    // A spans x from -1 to 1 and B from 0 to 2, so they overlap by a whole unit and would be
    // pushed apart if contacts between them counted.
    Ref<RigidBody> b = BoxBody("B", {1, 0, 0}, {2, 2, 2}, {.useGravity = false});
    a.Add<HingeJoint>(HingeJointDef{.anchor = {0.5f, 0, 0}, .connectedBody = b});
    Steps(30);
    EXPECT_NEAR(b->GetTransform().Position().x, 1, 1e-3f)
        << "overlapping, yet nothing pushes them apart";
    EXPECT_NEAR(a.GetTransform().Position().x, 0, 1e-3f);
}

TEST_F(HingeJointTest, AHingeToADestroyedBodyHoldsNothing) {
    Log::SetEcho(false);
    LogCapture log;
    auto coach = Build("Coach").Add<RigidBody>().Add<BoxCollider>();
    coach.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, 1}});
    Ref<RigidBody> gone = BoxBody("Gone", {0, 0, 2});
    SceneObject::Destroy(Ref<SceneObject>(&gone->Object()));
    Steps(1);
    // The Ref outlives the object it names, so the call is made with a reference to something
    // already gone.
    coach.Get<HingeJoint>()->SetConnectedBody(gone);
    EXPECT_TRUE(log.HasError("HingeJoint 'Coach': cannot connect to a destroyed body"))
        << log.Dump();
    Steps(30);
    EXPECT_LT(coach.GetTransform().Position().y, -0.5f)
        << "nothing holds the coach: not even the world";

    // A connected body destroyed later: a warning, and the joint lets go.
    auto coach2 = Build("Coach2").At({10, 0, 0}).Add<RigidBody>().Add<BoxCollider>();
    Ref<RigidBody> engine = BoxBody("Engine", {10, 0, 2}, {1, 1, 1}, {.isKinematic = true});
    coach2.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, 1}, .connectedBody = engine});
    Steps(30);
    ASSERT_NEAR(coach2.GetTransform().Position().y, 0, 0.01f) << "held by the kinematic engine";
    SceneObject::Destroy(Ref<SceneObject>(&engine->Object()));
    Steps(30);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "its connected body on 'Engine' was destroyed"))
        << log.Dump();
    EXPECT_LT(coach2.GetTransform().Position().y, -0.5f);

    // Given a live body again, it holds once more.
    Ref<RigidBody> spare = BoxBody("Spare", {10, 0, 2}, {1, 1, 1}, {.isKinematic = true});
    // Connecting keeps the relative pose of that moment, so the coach is first lifted back to y =
    // 0 and its fall stopped; otherwise it would be held at the height it had fallen to.
    coach2.GetTransform().SetPosition({10, 0, 0});
    coach2.Get<RigidBody>()->SetVelocity({});
    coach2.Get<HingeJoint>()->SetConnectedBody(spare);
    Steps(30);
    EXPECT_NEAR(coach2.GetTransform().Position().y, 0, 0.01f) << "held by the spare engine";
}

TEST_F(HingeJointTest, AJointWithoutItsOwnBodyIsLogged) {
    Log::SetEcho(false);
    LogCapture log;
    Build("Loose").Add<HingeJoint>();
    EXPECT_TRUE(log.HasError("HingeJoint 'Loose' needs a RigidBody on its own object"))
        << log.Dump();
    // Nothing is checked after this: the frames only have to run through with the bodiless joint
    // in the scene.
    Steps(2);
}
