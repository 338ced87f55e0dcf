// The presentation model meeting physics: picking by camera ray, and animated kinematic bodies.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/Input.h"
#include "platform/present/InputFeed.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

// Picks HUD objects by a ray from its camera on each press, as the level's HUD does.
class HudPicker : public Behaviour {
  public:
    // Must be set before the first press, because LateUpdate uses it without a check.
    Ref<Camera> cam;
    std::vector<std::string> picked;
    void LateUpdate() override {
        // Frames without a new press end here, so a tap adds at most one name even though several
        // frames run for it.
        if (!Input::PointerDown(0)) return;
        Ray r = cam->ScreenPointToRay(Input::PointerPosition());
        RaycastHit hit;
        // The transform is read only after a hit, so a press over nothing leaves the list as it
        // was.
        if (Physics::Raycast(r.origin, r.direction, hit, 1000))
            picked.push_back(hit.transform->Name());
    }
};

class PhysicsLinkTest : public PresentTest {};

}  // namespace

TEST_F(PhysicsLinkTest, CameraRaysPickTheObjectUnderThePointerForBothProjections) {
    auto world = Build("WorldCamera").At({0, 1, -10}).Add<Camera>();
    Build("Signal").At({0, 1, 20}).Add<BoxCollider>();
    RaycastHit hit;
    Ray centre = world.Get<Camera>()->ScreenPointToRay(Vector2{640, 360});
    ASSERT_TRUE(Physics::Raycast(centre.origin, centre.direction, hit));
    EXPECT_EQ(hit.transform->Name(), "Signal");
    // The box reaches half a unit towards the camera, so its near face is at z 19.5, which is 29.5
    // from the camera at z -10. The ray starts on the near plane, so the distance is shorter by
    // the near clip.
    EXPECT_NEAR(hit.distance, 29.5f - world.Get<Camera>()->NearClip(), 1e-3f);

    // An orthographic HUD 10 units high far from the world; buttons are flat boxes.
    auto hud = Build("HudCamera")
                   .At({0, 100, -10})
                   .Add<Camera>(CameraSettings{.projection = Projection::Orthographic,
                                               .orthographicSize = 5});
    auto picker = Build("Hud").With<HudPicker>([&](HudPicker& p) { p.cam = hud.Get<Camera>(); });
    // Positions are seen relative to the HUD camera at y 100, so y 104 is 4 units up. With 10
    // units over 720 pixels, (7, 4) is 504 pixels right and 288 up from the centre: pixel (1144,
    // 648).
    Build("Pause").At({7, 104, 0}).Add<BoxCollider>(BoxColliderDef{.size = {1, 1, 0.1f}});
    Build("Horn").At({-7, 96, 0}).Add<BoxCollider>(BoxColliderDef{.size = {1, 1, 0.1f}});
    // (7, 4) and (-7, -4) in HUD units are these pixels on a 1280 x 720 screen.
    for (Vector2 p : {Vector2{640 + 7 * 72, 360 + 4 * 72}, Vector2{640 - 7 * 72, 360 - 4 * 72},
                      Vector2{640, 360}}) {
        InputFeed::Touch(0, TouchPhase::Began, p);
        InputFeed::Touch(0, TouchPhase::Ended, p);
        Runtime::RunFrames(2);
    }
    EXPECT_EQ(picker.Get<HudPicker>()->picked, (std::vector<std::string>{"Pause", "Horn"}))
        << "the tap between the buttons picks nothing";
}

TEST_F(PhysicsLinkTest, AnAnimatedKinematicBodyPushesDynamicBodiesAtTheNextStep) {
    // The track moves x from 0 to 20 in 2 s, which is 10 units/s. Its path has to match the name
    // of the child built below, or nothing would move.
    auto clip = std::make_shared<const AnimationClip>(AnimationClip{
        .name = "Run", .tracks = {{.path = "Bogie", .keys = {{0, {0, 0, 0}}, {2, {20, 0, 0}}}}}});
    auto root = Build("AITrain").Add<Animator>(std::make_shared<const AnimatorController>(
        AnimatorController{.states = {{.name = "Run", .clip = clip}}}));
    root.Child("Bogie")
        .Add<RigidBody>(RigidBodyDef{.mass = 1000, .isKinematic = true})
        .Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
    auto ball = Build("Ball")
                    .At({6, 0, 0})
                    .Add<RigidBody>(RigidBodyDef{.mass = 1, .useGravity = false})
                    .Add<SphereCollider>();
    Ref<RigidBody> body = ball.Get<RigidBody>();
    Runtime::RunSeconds(1);
    // Without gravity an untouched ball would still be at x 6. After 1 s the bogie's centre is at
    // x 10 and its front face at 11, so 7 leaves a wide margin.
    EXPECT_GT(ball.GetTransform().Position().x, 7)
        << "the bogie reached the ball at about 0.5 s and pushed it";
    // Position alone could come from the ball being shoved out of an overlap; the velocity shows
    // that the animated motion counts as speed in the contact.
    EXPECT_GT(body->Velocity().x, 5)
        << "the ball was given the bogie's speed of 10 units/s or more";
}
