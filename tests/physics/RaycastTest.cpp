/*
 * Casts rays at walls and bodies and checks which collider is reported, where it was hit and which
 * transform comes with it. Most tests go through Cast, which fires from the origin along +z and
 * returns a name, so a scene is read by which object stands nearest on that line. Several tests
 * move, disable or destroy objects between casts, sometimes without a step, because a query has to
 * see the current poses and not those of the last step.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class RaycastTest : public PhysicsTest {
  protected:
    static ObjectBuilder Wall(const std::string& name, float z, int layer = 0,
                              bool trigger = false) {
        auto w = Build(name).At({0, 0, z}).Layer(layer);
        w.Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 1}, .isTrigger = trigger});
        return w;
    }
    // The name of what a ray from the origin along +z hits, or "" for nothing.
    static std::string Cast(float maxDistance = INFINITY, int mask = Physics::DefaultRaycastLayers,
                            QueryTriggers triggers = QueryTriggers::Collide) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, maxDistance, mask, triggers)) return "";
        return hit.collider->Name();
    }
};

}  // namespace

TEST_F(RaycastTest, TheNearestHitGivesPointNormalAndDistance) {
    // The far wall is built first, so a search that stopped at the first collider it was given
    // would report the wrong one.
    Wall("Far", 20);
    Wall("Near", 10);
    RaycastHit hit;
    // The direction has length 2 on purpose. The wall at 10 is 1 thick, so its front face is at
    // 9.5, and the distance must come out as 9.5 in world units, not 4.75 in lengths of the
    // direction.
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 2}, hit));
    EXPECT_EQ(hit.collider->Name(), "Near");
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f) << "the normal faces the ray";
    EXPECT_FALSE(hit.rigidBody) << "a static wall has no body";
    EXPECT_EQ(hit.transform.TryGet(), &hit.collider->GetTransform());
}

TEST_F(RaycastTest, MasksTriggersAndLengthDecideWhatIsHit) {
    // The walls are 1 thick, so their front faces lie at 3.5, 5.5, 7.5 and 9.5, in the order they
    // are built.
    Wall("Ignored", 4, Physics::IgnoreRaycastLayer);
    Wall("Sensor", 6, 0, true);
    Wall("Layer8", 8, 8);
    Wall("Plain", 10);
    struct Case {
        float maxDistance;
        int mask;
        QueryTriggers triggers;
        const char* expected;
    };
    // Each case takes away the nearest candidates by mask, trigger setting or length. With layer 8
    // masked out and triggers ignored, only Plain is left: a length of 9 stops short of its face
    // at 9.5, while 9.6 reaches it. In the last case 5.4 just misses the sensor's face at 5.5.
    for (Case c :
         {Case{INFINITY, Physics::DefaultRaycastLayers, QueryTriggers::Collide, "Sensor"},
          Case{INFINITY, Physics::AllLayers, QueryTriggers::Collide, "Ignored"},
          Case{INFINITY, Physics::DefaultRaycastLayers, QueryTriggers::Ignore, "Layer8"},
          Case{INFINITY, Physics::DefaultRaycastLayers & ~(1 << 8), QueryTriggers::Ignore, "Plain"},
          Case{INFINITY, 1 << 8, QueryTriggers::Collide, "Layer8"},
          Case{9, Physics::DefaultRaycastLayers & ~(1 << 8), QueryTriggers::Ignore, ""},
          Case{9.6f, Physics::DefaultRaycastLayers & ~(1 << 8), QueryTriggers::Ignore, "Plain"},
          Case{5.4f, Physics::DefaultRaycastLayers, QueryTriggers::Collide, ""}}) {
        EXPECT_EQ(Cast(c.maxDistance, c.mask, c.triggers), c.expected)
            << "length " << c.maxDistance << " mask " << c.mask << " triggers "
            << static_cast<int>(c.triggers);
    }
}

TEST_F(RaycastTest, AHitOnABodyGivesTheBodyAndItsTransform) {
    auto car = Build("Car").At({0, 0, 10}).Add<RigidBody>(RigidBodyDef{.isKinematic = true});
    // The child's position is local, so the bumper is centred at z = 10 - 2 = 8 and its front face
    // is at 7.5. It has no body of its own and counts as part of the car's.
    car.Child("Bumper").At({0, 0, -2}).Add<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider->Name(), "Bumper");
    EXPECT_EQ(hit.rigidBody.TryGet(), car.Get<RigidBody>().TryGet());
    EXPECT_EQ(hit.transform.TryGet(), &car.GetTransform())
        << "the body's transform, not the collider's";
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
}

TEST_F(RaycastTest, ARaySeesPosesWrittenJustBefore) {
    auto lever = Wall("Lever", 10);
    auto button = Build("Button").At({0, 0, 30}).Add<BoxCollider>();
    EXPECT_EQ(Cast(), "Lever");
    lever.GetTransform().SetPosition({0, 0, 40});
    EXPECT_EQ(Cast(), "Button") << "a static collider moved in this frame is hit where it now is";
    button.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_EQ(Cast(), "Lever") << "a disabled collider is not hit";
    // The centre is an offset from the object at z = 40, which puts the box at z = 5 with its face
    // at 4.5. The limit of 6 rules out a hit on the old place at 39.5.
    lever.Get<BoxCollider>()->SetCenter({0, 0, -35});
    EXPECT_EQ(Cast(6), "Lever") << "a new centre counts at once";
}

// A collider destroyed under a parent that stays leaves the parent's watchers; the others still
// follow the parent.
TEST_F(RaycastTest, CollidersLeftUnderAParentFollowItAfterASiblingIsDestroyed) {
    auto rack = Build("Rack");
    std::vector<Ref<SceneObject>> walls;
    for (int i = 0; i < 5; ++i) {
        walls.push_back(rack.Child("Wall" + std::to_string(i))
                            .At({static_cast<float>(i - 2) * 10, 0, 10})
                            .Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 1}}));
    }
    // The walls stand at x = -20, -10, 0, 10 and 20. Removing the middle and the last leaves gaps
    // among the siblings, and the rack is then shifted by 10 each way to bring a neighbour in
    // front of the ray.
    SceneObject::Destroy(walls[2]);  // the one in front of the origin
    SceneObject::Destroy(walls[4]);
    Steps(1);
    EXPECT_EQ(Cast(), "") << "the destroyed wall is gone";
    rack.GetTransform().SetPosition({10, 0, 0});
    EXPECT_EQ(Cast(), "Wall1") << "a wall left under the rack moved with it";
    rack.GetTransform().SetPosition({-10, 0, 0});
    EXPECT_EQ(Cast(), "Wall3");
    Steps(1);
}

TEST_F(RaycastTest, ABadRayIsLoggedAndHitsNothing) {
    Wall("Plain", 10);
    Log::SetEcho(false);
    LogCapture log;
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, {0, 0, 1}, hit));
    // One error for each refused ray: a direction of zero length and an origin that is not a
    // number.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
    EXPECT_FALSE(hit.collider);
}

// A kinematic body written each frame: a ray cast before the step finds it where it was just
// put, and so does one after the step (which brings the bounds of what moves up to date itself);
// its trigger child meets what it passes.
TEST_F(RaycastTest, AKinematicBodyMovedEachFrameIsFoundWhereItNowIs) {
    auto post = Build("Post").At({0, 0, 30}).Add<BoxCollider>().Add<ContactLog>();
    auto gate = Build("Gate").At({-20, 0, 10}).Add<RigidBody>(RigidBodyDef{.isKinematic = true});
    gate.Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 1}});
    // The sensor lies at z = 30, level with the post, and its face at 29 is ahead of the post's.
    // It never shows in the casts, because whenever it covers the ray the wider gate stands in
    // front.
    gate.Child("Sensor")
        .At({0, 0, 20})
        .Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true})
        .Add<ContactLog>();
    // The journal is static and shared by all ContactLog objects, so it may still hold entries
    // from elsewhere.
    ContactLog::Journal().clear();
    // The gate is 4 wide: it covers the ray while its centre is within 2 of x = 0.
    auto expected = [](float x, const std::string& hit) {
        // Within 0.1 of the gate's edge either answer is right, so the cast's own result is handed
        // back and the comparison cannot fail.
        return std::abs(x) < 1.9f ? "Gate" : std::abs(x) > 2.1f ? "Post" : hit;
    };
    std::string missed;
    for (int i = 0; i < 40; ++i) {
        // Steps of 1.3 take x from -20 to 30.7. Near the post it is -0.5 and then 0.8, two steps
        // of overlap in a row, so there must be one enter and one exit.
        float x = -20.0f + static_cast<float>(i) * 1.3f;
        gate.GetTransform().SetPosition({x, 0, 10});
        std::string before = Cast();
        Steps(1);
        std::string after = Cast();
        if (before != expected(x, before)) missed += " before x=" + std::to_string(x);
        if (after != expected(x, after)) missed += " after x=" + std::to_string(x);
    }
    EXPECT_EQ(missed, "") << "the casts that missed the gate's pose";
    auto& j = ContactLog::Journal();
    EXPECT_EQ(std::count(j.begin(), j.end(), "Sensor.TriggerEnter:Post"), 1)
        << ContactLog::Joined();
    EXPECT_EQ(std::count(j.begin(), j.end(), "Sensor.TriggerExit:Post"), 1) << ContactLog::Joined();
}
