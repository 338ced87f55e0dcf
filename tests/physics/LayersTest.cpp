/*
 * Checks the layer name table and the matrix that says which layers collide, first by direct
 * lookups and then by watching boxes rest or fall. Names and matrix are global state that
 * Runtime::Reset restores, which lets each test rename layers or switch pairs off without
 * upsetting the next.
 */
#include "platform/physics/Layers.h"
#include "tests/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class LayersTest : public PhysicsTest {};

}  // namespace

TEST_F(LayersTest, LayersAreLookedUpByName) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    EXPECT_EQ(Layers::NameToLayer("Wheels"), -1);
    Layers::SetName(8, "Wheels");
    EXPECT_EQ(Layers::NameToLayer("Wheels"), 8);
    EXPECT_EQ(Layers::LayerToName(8), "Wheels");
    EXPECT_EQ(Layers::LayerToName(40), "");
    // Each name sets the bit of its layer: 1 for layer 0 plus 256 for layer 8 gives 257.
    EXPECT_EQ(Layers::GetMask({"Default", "Wheels"}), (1 << 0) | (1 << 8));

    Log::SetEcho(false);
    LogCapture log;
    Layers::SetName(9, "Wheels");
    EXPECT_EQ(Layers::LayerToName(9), "") << "a name belongs to one layer";
    // An unknown name adds no bit, so the mask is just UI's 32; the lookup's -1 must not be used
    // as a shift.
    EXPECT_EQ(Layers::GetMask({"Nowhere", "UI"}), 1 << 5);
    EXPECT_TRUE(log.HasError("layer name 'Wheels' already names layer 8")) << log.Dump();
    EXPECT_TRUE(log.HasError("no layer is named 'Nowhere'")) << log.Dump();
}

TEST_F(LayersTest, TheMatrixDecidesWhichLayersCollideAndTakesEffectAtOnce) {
    Floor();
    Ref<RigidBody> resting = BoxBody("Resting", {-5, 0.5f, 0});
    resting->Object().SetLayer(8);
    Steps(150);  // asleep by now
    ASSERT_NEAR(resting->GetTransform().Position().y, 0.5f, 0.03f)
        << "every pair collides at first";

    // The wheel rule: wheels (8) pass through the ground (0) but meet each other.
    Physics::IgnoreLayerCollision(0, 8);
    Physics::IgnoreLayerCollision(8, 8, false);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0)) << "the matrix is symmetric";
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    // The box has been at rest for a long time, so the change has to reach a sleeping body and end
    // its contact without any push from outside.
    Steps(30);
    EXPECT_LT(resting->GetTransform().Position().y, -0.5f)
        << "a pair already touching ends at once";

    // The hub's top is at y = 0, level with the floor. Layer 8 no longer meets the floor, so only
    // the hub can stop OnHub, at half its height, 0.5.
    Build("Hub").At({5, -1, 0}).Layer(8).Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}});
    Ref<RigidBody> onHub = BoxBody("OnHub", {5, 3, 0});
    onHub->Object().SetLayer(8);
    Ref<RigidBody> crate = BoxBody("Crate", {10, 0.5f, 0});
    Ref<RigidBody> onCrate = BoxBody("OnCrate", {10, 3, 0});
    onCrate->Object().SetLayer(8);
    Steps(100);
    EXPECT_NEAR(onHub->GetTransform().Position().y, 0.5f, 0.03f) << "layer 8 meets layer 8";
    EXPECT_NEAR(crate->GetTransform().Position().y, 0.5f, 0.03f) << "layer 0 meets layer 0";
    EXPECT_LT(onCrate->GetTransform().Position().y, -5)
        << "layer 8 passes through the crate and the floor";
}

TEST_F(LayersTest, TheMatrixGoesBackToAllPairsAtReset) {
    Physics::IgnoreLayerCollision(3, 4);
    Layers::SetName(12, "Props");
    // Both a switched-off pair and a new name are in place here, so one reset has to clear the two
    // kinds of state.
    Runtime::Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
    EXPECT_EQ(Layers::NameToLayer("Props"), -1);
}
