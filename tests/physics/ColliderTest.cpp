/*
 * Drops, pushes and slides bodies in a simulated world, then compares where they end with
 * positions worked out by hand. A test builds its scene with the fixture's builders, advances it
 * with Steps and reads transforms, velocities, ray hits or captured log errors. The world is
 * shared state, so the tests that loop over cases call Runtime::Reset before they build the next
 * one. Step counts belong to the set-up: a step is 0.02 s, and a count is chosen so that a body
 * has time to land, fall asleep or drop past a limit.
 */
#include "platform/core/Scenes.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "tests/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class ColliderTest : public PhysicsTest {};

// Moves its kinematic body along x at a fixed speed by writing the transform each step.
class Mover : public Behaviour {
  public:
    // In units per second: FixedUpdate scales it by the step, so 5 moves the object 0.1 per step.
    float speed = 5;
    void FixedUpdate() override {
        // World space keeps the motion along world x even if the object is turned. No velocity is
        // set here; a kinematic body further down the hierarchy has to get its velocity from this
        // change of place.
        GetTransform().Translate({speed * Physics::FixedStep, 0, 0}, Space::World);
    }
};

}  // namespace

TEST_F(ColliderTest, EachShapeComesToRestOnTheFloorAtItsOwnHeight) {
    struct Case {
        const char* name;
        std::function<void(ObjectBuilder&)> add;
        // Height of the body's origin when at rest. The floor's top is at y 0, so this is the
        // distance from the origin to the lowest point of the shape.
        float restHeight;
    };
    std::vector<Case> cases = {
        {"box",
         [](ObjectBuilder& b) {
             b.Add<BoxCollider>(BoxColliderDef{.size = {2, 1, 2}});
         },
         0.5f},
        {"sphere",
         [](ObjectBuilder& b) { b.Add<SphereCollider>(SphereColliderDef{.radius = 0.75f}); },
         0.75f},
        {"capsule lying along x",
         [](ObjectBuilder& b) {
             // Axis 0 lays the capsule down, so it rests on its radius, 0.5. Standing on end it
             // would rest at half its height, 1.5, which the tolerance of 0.03 tells apart.
             b.Add<CapsuleCollider>(CapsuleColliderDef{.radius = 0.5f, .height = 3, .axis = 0});
         },
         0.5f},
        {"box on a scaled object",
         [](ObjectBuilder& b) {
             // The scale has to reach the collider: a default box rests at 0.5, and twice the size
             // rests at 1.0.
             b.Scale({2, 2, 2}).Add<BoxCollider>();
         },
         1.0f},
    };
    for (auto& c : cases) {
        // Without the reset the body of the case before would still lie where this one lands.
        Runtime::Reset();
        Floor(0.6f);
        // Here the body exists before its collider;
        // ABodyTakesOverCollidersMadeBeforeItAndLeavesThemStatic covers the opposite order.
        auto b = Build("b").At({0, 3, 0}).Add<RigidBody>();
        c.add(b);
        Steps(150);
        EXPECT_NEAR(b.GetTransform().Position().y, c.restHeight, 0.03f) << c.name;
    }
}

TEST_F(ColliderTest, CollidersOnChildrenMakeOneBodyCentredOnTheirVolume) {
    Floor(0.6f);
    auto train = Build("Body").At({0, 2, 0}).Add<RigidBody>(RigidBodyDef{.mass = 10});
    // The children have no body of their own, so both boxes join the one on the parent. Neither
    // child carries a mass; the shares of the 10 units come from the volumes.
    train.Child("Big").At({0, 0, 0}).Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
    train.Child("Small").At({5, 0, 0}).Add<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}});
    Steps(1);
    // Volumes 8 and 1: the centre sits a ninth of the way to the small box.
    EXPECT_NEAR(train.Get<RigidBody>()->WorldCenterOfMass().x, 5.0f / 9, 1e-3f);
    Steps(200);
    // The centre of mass at x 0.56 lies within the big box's footprint of -1 to 1, so the body
    // does not tip toward the small box, whose underside hangs 0.5 above the floor.
    EXPECT_NEAR(train.GetTransform().Position().y, 1, 0.03f) << "it rests on the big box";
    EXPECT_NEAR(train.GetTransform().Find("Small")->Position().y, 1, 0.03f) << "and stays level";
}

TEST_F(ColliderTest, ABodyTakesOverCollidersMadeBeforeItAndLeavesThemStatic) {
    Floor();
    // The collider comes first, as a static one; the body added after it takes it over.
    auto crate = Build("Crate").At({0, 3, 0}).Add<BoxCollider>();
    EXPECT_FALSE(crate.Get<BoxCollider>()->AttachedRigidBody());
    crate.Add<RigidBody>();
    // Comparing the raw pointers checks that it is this very body and not just some body.
    EXPECT_EQ(crate.Get<BoxCollider>()->AttachedRigidBody().TryGet(),
              crate.Get<RigidBody>().TryGet());
    Steps(100);
    // Asserted, because the next part needs the crate at rest: its top at y 1 is the surface the
    // lid has to land on.
    ASSERT_NEAR(crate.GetTransform().Position().y, 0.5f, 0.03f) << "it fell as a body and landed";

    // Without its body the collider is static again: a box dropped on it lands on top.
    SceneObject::Destroy(Ref<Component>(crate.Get<RigidBody>()));
    // The detachment is looked at one step after Destroy; nothing is claimed about the moment
    // between.
    Steps(1);
    EXPECT_FALSE(crate.Get<BoxCollider>()->AttachedRigidBody());
    // Half the lid's height above the crate's top gives 1 + 0.5 = 1.5. Had the collider gone with
    // its body, the lid would come to rest at 0.5.
    Ref<RigidBody> lid = BoxBody("Lid", {0, 3, 0});
    Steps(100);
    EXPECT_NEAR(lid->GetTransform().Position().y, 1.5f, 0.03f);

    // A body whose collider becomes a trigger no longer rests on anything.
    lid->GetComponent<BoxCollider>()->SetTrigger(true);
    // 30 steps are 0.6 s, a free fall of about 1.8 units, which takes the lid from 1.5 to roughly
    // -0.3. A noticeably shorter run would end above 0 and fail.
    Steps(30);
    EXPECT_LT(lid->GetTransform().Position().y, 0) << "a trigger holds nothing up";
}

// A sleeping body is not simulated, so it cannot notice by itself that its support is gone. The
// three cases remove the floor in different ways, and each of them has to wake what rests on it.
TEST_F(ColliderTest, ABodyFallsWhenTheColliderUnderItGoes) {
    struct Case {
        const char* how;
        std::function<void(SceneObject&)> remove;
    };
    std::vector<Case> cases = {
        {"disabled", [](SceneObject& o) { o.GetComponent<BoxCollider>()->SetEnabled(false); }},
        {"deactivated", [](SceneObject& o) { o.SetActive(false); }},
        {"destroyed", [](SceneObject& o) { SceneObject::Destroy(Ref<SceneObject>(&o)); }},
    };
    for (auto& c : cases) {
        Runtime::Reset();
        Ref<SceneObject> floor = Floor();
        Ref<RigidBody> b = BoxBody("b", {0, 0.5f, 0});
        Steps(200);  // long enough for the body to fall asleep
        // If the box were not at rest here, finding it lower afterwards would prove nothing about
        // waking.
        ASSERT_NEAR(b->GetTransform().Position().y, 0.5f, 0.02f) << c.how;
        c.remove(*floor);
        // Falling about 1.8 units from 0.5 ends near -1.3, well past the limit of -0.5.
        Steps(30);
        EXPECT_LT(b->GetTransform().Position().y, -0.5f)
            << "floor " << c.how << ": the sleeping body must wake and fall";
    }
}

// A scene's static colliders go together at a switch: a kept-alive body that slept on them
// still wakes and falls, and the tiles' parent, watched by every tile, goes without a fault.
TEST_F(ColliderTest, AKeptBodyFallsWhenTheSceneUnderItGoes) {
    int ground = Scenes::Add("Ground", [] {
        auto tiles = Build("Ground").Child("Tiles");
        // Ten by ten tiles of 4 units with centres from -18 to 18 cover -20 to 20 without gaps.
        // They are 2 high and centred at y -1, which puts their tops at 0.
        for (int x = -5; x < 5; ++x) {
            for (int z = -5; z < 5; ++z) {
                tiles.Child("Tile")
                    .At({static_cast<float>(x) * 4 + 2, -1, static_cast<float>(z) * 4 + 2})
                    .Add<BoxCollider>(BoxColliderDef{.size = {4, 2, 4}, .friction = 0});
            }
        }
    });
    // Loading this scene takes the tiles away and puts nothing in their place that could catch the
    // body.
    int empty = Scenes::Add("Empty", [] {});
    Scenes::Load(ground);
    Steps(1);
    // Built after the load and one step. It spans 0.5 to 1.5 in x and z, so it sleeps on a single
    // tile, the one from 0 to 4.
    Ref<RigidBody> b = BoxBody("b", {1, 0.5f, 1});
    SceneObject::KeepAlive(Ref<SceneObject>(&b->Object()));
    Steps(200);  // long enough for the body to fall asleep
    ASSERT_NEAR(b->GetTransform().Position().y, 0.5f, 0.02f);
    Scenes::Load(empty);
    Steps(30);
    // The reference tests false once its object is gone, so this shows that KeepAlive worked
    // before the body is read through it.
    ASSERT_TRUE(b);
    EXPECT_LT(b->GetTransform().Position().y, -0.5f) << "the sleeping body must wake and fall";
    EXPECT_FALSE(SceneObject::Find("Tile"));
}

// With a product, one factor of 0 is enough to switch an effect off. An average or a maximum would
// give other results for the mixed cases below.
TEST_F(ColliderTest, FrictionAndBouncinessAreTheProductOfBothColliders) {
    struct Case {
        float floorFriction, floorBounce, bodyBounce;
        bool slides, bounces;
    };
    // Bounciness is 0 x 1, 0 x 1, 1 x 1 and 1 x 0, so the ball bounces in the third case alone.
    // The slider keeps its own default friction throughout; the floor's 0 lets it slide and the
    // floor's 1 stops it.
    for (Case c : {Case{0, 0, 1, true, false}, Case{1, 0, 1, false, false},
                   Case{0, 1, 1, true, true}, Case{0, 1, 0, true, false}}) {
        Runtime::Reset();
        Build("Floor")
            .At({0, -1, 0})
            .Add<BoxCollider>(BoxColliderDef{
                .size = {400, 2, 400}, .friction = c.floorFriction, .bounciness = c.floorBounce});
        Ref<RigidBody> slider = BoxBody("slider", {0, 0.5f, 0});
        slider->SetVelocity({5, 0, 0});
        // The ball drops at x 20, out of the slider's way: 5 units/s for 3 s carries the slider no
        // farther than 15.
        Ref<RigidBody> ball =
            Build("ball")
                .At({20, 3, 0})
                .Add<RigidBody>()
                .Add<SphereCollider>(SphereColliderDef{.radius = 0.5f, .bounciness = c.bodyBounce})
                .Get<RigidBody>();
        float highest = 0;
        // Heights count from the first landing on. Without this latch the starting height of 3
        // would already pass for a bounce above 1.5. A ball at rest sits at 0.5, hence the
        // threshold of 0.6.
        bool landed = false;
        for (int i = 0; i < 150; ++i) {
            Steps(1);
            float y = ball->GetTransform().Position().y;
            landed = landed || y < 0.6f;
            if (landed) highest = std::max(highest, y);
        }
        // Both sides are booleans: the speed test must come out as the case predicts, true or
        // false.
        EXPECT_EQ(slider->Velocity().x > 4, c.slides)
            << "floor friction " << c.floorFriction << ": speed " << slider->Velocity().x;
        EXPECT_EQ(highest > 1.5f, c.bounces) << "bounciness " << c.floorBounce << " x "
                                             << c.bodyBounce << ": rose back to " << highest;
    }
}

TEST_F(ColliderTest, AStaticColliderFollowsItsTransform) {
    auto platform = Build("Platform").At({0, -1, 0});
    platform.Child("Deck").Add<BoxCollider>(BoxColliderDef{.size = {4, 2, 4}});
    Ref<RigidBody> b = BoxBody("b", {20, 5, 0});
    // In 5 steps the body falls only about 0.06 units, so it is still high above the deck's level
    // when the platform arrives below it.
    Steps(5);
    // Moving the parent carries the collider under the falling body.
    platform.GetTransform().SetPosition({20, -1, 0});
    Steps(150);
    EXPECT_NEAR(b->GetTransform().Position().y, 0.5f, 0.03f);
}

TEST_F(ColliderTest, AMovingKinematicBodyPushesADynamicOne) {
    Floor();
    // Animated as AI trains are: the rig above the kinematic body is what moves.
    auto rig = Build("Rig");
    rig.With<Mover>([](Mover& m) { m.speed = 5; });
    // The body's own local position stays the same during the run; its world position changes
    // because the rig moves.
    auto pusher = rig.Child("Bogie")
                      .At({0, 0.5f, 0})
                      .Add<RigidBody>(RigidBodyDef{.isKinematic = true})
                      .Add<BoxCollider>();
    // The pusher's face is at 0.5 and the box's at 0.7, so the gap of 0.2 closes after about two
    // steps.
    Ref<RigidBody> box = BoxBody("Box", {1.2f, 0.5f, 0});
    Steps(100);
    EXPECT_NEAR(pusher.Get<RigidBody>()->Velocity().x, 5, 1e-3f)
        << "its velocity comes from its motion";
    // Two boxes one unit wide touch with their centres 1 apart; 0.9 leaves room for a little
    // overlap.
    EXPECT_GT(box->GetTransform().Position().x, pusher.GetTransform().Position().x + 0.9f)
        << "the box is pushed ahead, not passed through";
    // The pusher covers 100 x 0.1 = 10 units, and the box is ahead of it.
    EXPECT_GT(box->GetTransform().Position().x, 10);
}

TEST_F(ColliderTest, ABodysColliderMovesWithItsCentre) {
    Floor();
    Ref<RigidBody> car = BoxBody("FlatCar", {0, 0.5f, 0}, {2, 1, 4});
    auto plate =
        Build("Plate").At({0, 0.5f, 6}).Add<BoxCollider>(BoxColliderDef{.size = {2, 1, 1}});
    Steps(50);
    Ref<BoxCollider> box = car->GetComponent<BoxCollider>();
    for (int i = 0; i < 20; ++i) {
        // The last value of i is 19, so the centre ends at z 1.9, not 2.
        box->SetCenter({0, 0, 0.1f * static_cast<float>(i)});
        Steps(1);
    }
    // The shape reaches z 2 + 1.9 = 3.9; the plate's face is at 5.5.
    RaycastHit hit;
    // Coming from z 10 the ray meets the plate first, though the car lies on the same line. The
    // next ray starts at 5, between the two, and so reaches the car's front after 1.1 units.
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 10}, {0, 0, -1}, hit, INFINITY, Physics::AllLayers));
    EXPECT_EQ(hit.collider->Name(), "Plate");
    ASSERT_TRUE(Physics::Raycast({0, 0.5f, 5}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.point.z, 3.9f, 0.02f) << "the ray meets the moved shape";
    EXPECT_NEAR(car->GetTransform().Position().y, 0.5f, 0.02f)
        << "and the car still rests on the floor";
    (void)plate;
}

TEST_F(ColliderTest, AGuideSeamNeverStopsABodySlidingAlongIt) {
    // The run with plain boxes is the control: it shows that this seam does catch a body, without
    // which getting past it with guides would mean nothing.
    for (bool guide : {true, false}) {
        Runtime::Reset();
        Floor();
        // A wall at x = 1 of two boxes; the second stands 0.15 proud, more than a step's travel.
        BoxColliderDef wall{.size = {0.4f, 2, 10}, .isGuide = guide, .friction = 0};
        // The faces are at 1.2 - 0.2 = 1.0 and 1.05 - 0.2 = 0.85, and the boxes meet at z 10.
        Build("Wall1").At({1.2f, 1, 5}).Add<BoxCollider>(wall);
        Build("Wall2").At({1.05f, 1, 15}).Add<BoxCollider>(wall);
        // Its side is at 0.95, just clear of the first wall. Its friction of 0 makes the product 0
        // against floor and walls, so only a catch at the seam can hold it back.
        Ref<RigidBody> b =
            BoxBody("b", {0.45f, 0.5f, 2}, {1, 1, 2}, {.mass = 1}, BoxColliderDef{.friction = 0});
        b->SetVelocity({0, 0, 5});
        // 200 steps at 5 units/s are 20 units, enough to get from z 2 well past 15.
        for (int i = 0; i < 200; ++i) {
            b->AddForce({5, 0, 0});  // pressed against the wall
            Steps(1);
        }
        float z = b->GetTransform().Position().z;
        if (guide) {
            EXPECT_GT(z, 15) << "with guide boxes the body slides past the seam";
        } else {
            // The body is 2 long, so its front corner meets the seam when its centre is at z 9,
            // which is why 10 is the limit.
            EXPECT_LT(z, 10)
                << "plain boxes catch the body's corner at the seam (the fault guides mend)";
        }
    }
}

TEST_F(ColliderTest, AMeshMakesStaticGroundAndIsRefusedOnABody) {
    // Both triangles are wound so that the cross product of their edges points to +y, the side the
    // ball lands on.
    MeshColliderDef ground{.vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}},
                           .triangles = {0, 2, 1, 0, 3, 2}};
    Build("Ground").Add<MeshCollider>(ground);
    Ref<RigidBody> ball =
        Build("Ball").At({0, 3, 0}).Add<RigidBody>().Add<SphereCollider>().Get<RigidBody>();
    Steps(150);
    EXPECT_NEAR(ball->GetTransform().Position().y, 0.5f, 0.03f);

    Log::SetEcho(false);
    // The capture must exist before the faulty objects are built: the errors are expected straight
    // after that, with no step between.
    LogCapture log;
    Build("Wrong").At({5, 3, 0}).Add<RigidBody>().Add<MeshCollider>(ground);
    // With one vertex, index 0 is valid and index 1 is the first one outside, which is the one the
    // error has to name.
    Build("Broken")
        .At({-5, 3, 0})
        .Add<MeshCollider>(MeshColliderDef{.vertices = {{0, 0, 0}}, .triangles = {0, 1, 2}});
    EXPECT_TRUE(log.HasError(
        "MeshCollider 'Wrong' is under the RigidBody on 'Wrong': meshes must be static"))
        << log.Dump();
    EXPECT_TRUE(log.HasError("triangle index 1 is outside the 1 vertices")) << log.Dump();
}

TEST_F(ColliderTest, ABadSizeIsLoggedAndTheColliderTakesPartInNothing) {
    Log::SetEcho(false);
    LogCapture log;
    // One component of 0 is enough to make the size bad, even with the other two positive.
    Build("Track").Child("Guide_12").Add<BoxCollider>(BoxColliderDef{.size = {0, 1, 4}});
    Ref<RigidBody> b = BoxBody("b", {0, 3, 0});
    Steps(60);
    EXPECT_TRUE(
        log.HasError("BoxCollider 'Guide_12' on 'Track': size must be positive, got (0, 1, 4)"))
        << log.Dump();
    EXPECT_LT(b->GetTransform().Position().y, 0) << "nothing stops the body";

    Ref<BoxCollider> guide = SceneObject::Find("Guide_12")->GetComponent<BoxCollider>();
    // The same component is repaired, not replaced. Its box is centred at y 0 and 1 high, so its
    // top is at 0.5 and the body rests at 1.0.
    guide->SetSize({4, 1, 4});
    b->GetTransform().SetPosition({0, 3, 0});
    // The body has been falling for 1.2 s; moving it back does not take away the speed it gained.
    b->SetVelocity({});
    Steps(100);
    EXPECT_NEAR(b->GetTransform().Position().y, 1.0f, 0.03f)
        << "a good size brings it into the world";
}

// Static colliders share one structure per layer whose tree is built in a batch before the next
// step or ray: tiles laid in route order at the start, a second long row laid once that tree
// exists, and a lone tile added after that all hold a body up and stop a ray cast at once.
TEST_F(ColliderTest, StaticTilesLaidInBatchesOrAloneHoldBodiesAndStopRays) {
    auto row = [](float z, int count) {
        auto parent = Build("Row");
        // Tiles of size 1 stand 1 apart, so a row has no gaps, and y -0.5 puts its top at 0.
        for (int x = 0; x < count; ++x) {
            Build("Tile", &parent.GetTransform())
                .At({static_cast<float>(x), -0.5f, z})
                .Add<BoxCollider>(BoxColliderDef{.size = {1, 1, 1}});
        }
    };
    auto landed = [](const Ref<RigidBody>& b) { return b->GetTransform().Position().y; };
    row(0, 300);
    Ref<RigidBody> first = BoxBody("First", {10, 2, 0}, {0.8f, 0.8f, 0.8f});
    Steps(100);
    EXPECT_NEAR(landed(first), 0.4f, 0.05f) << "a body on the first row";

    row(50, 300);
    RaycastHit hit;
    // No step is run between laying the row and casting, so the ray itself has to find the new
    // tiles.
    ASSERT_TRUE(Physics::Raycast({250, 5, 50}, {0, -1, 0}, hit))
        << "a ray straight after the second row is laid";
    EXPECT_NEAR(hit.point.y, 0, 1e-3f);
    Ref<RigidBody> second = BoxBody("Second", {280, 2, 50}, {0.8f, 0.8f, 0.8f});
    Steps(100);
    EXPECT_NEAR(landed(second), 0.4f, 0.05f) << "a body on the second row";

    // The tile spans -0.5 to 0.5, just wide enough for a body of 0.8 placed at x 0.
    row(100, 1);
    Ref<RigidBody> third = BoxBody("Third", {0, 2, 100}, {0.8f, 0.8f, 0.8f});
    Steps(100);
    EXPECT_NEAR(landed(third), 0.4f, 0.05f) << "a body on a lone tile";
    // Checked again after the later tiles came in, to show that adding them did not disturb what
    // already rested on the first row.
    EXPECT_NEAR(landed(first), 0.4f, 0.05f) << "the first body stays put";
}
