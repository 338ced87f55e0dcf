/*
 * Checks behaviours that make new objects: a delayed spawn from a stored template, a copy made at
 * creation from a Template field, and a gathering of meshes under a new object. Each test builds
 * its source objects, lets the needed time pass and then examines the result, finding spawned
 * objects by name.
 */
#include <gtest/gtest.h>

#include "level/Instantiateobj.h"
#include "level/Instantiateobject.h"
#include "level/Seperateobjectsnow.h"
#include "platform/core/Resources.h"
#include "platform/present/MeshRenderer.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {
using MakeObjectsTest = TrainSceneTest;

// The yaw of 45 degrees differs from the spawners' 90 and from no turn at all, so a test can tell
// whose rotation the made object has.
Template Cone() {
    return Template("Props/Cone", [] { return Build("Cone").Euler({0, 45, 0}).Object(); });
}
}  // namespace

TEST_F(MakeObjectsTest, InstantiateobjMakesItsTemplateAfterItsDelayUnturnedAndUnparented) {
    Resources::Register("Props/Cone", Cone().Build());
    {
        BuildScope scope;
        Build("Spawner")
            .At({5, 0, 9})
            .Euler({0, 90, 0})
            .With<Instantiateobj>([](Instantiateobj& i) {
                i.Objname = "Props/Cone";
                i.Timevalue = 0.5f;
            });
    }
    Runtime::RunSeconds(0.45);
    EXPECT_FALSE(SceneObject::Find("Cone"));
    // The checks fall at 0.45 and 0.55 s, either side of the 0.5 s delay.
    Runtime::RunSeconds(0.1);
    auto cone = SceneObject::Find("Cone");
    ASSERT_TRUE(cone) << log.Dump();
    EXPECT_EQ(cone->GetTransform().Position(), Vector3(5, 0, 9));
    // Neither the template's 45 degrees nor the spawner's 90 is carried over; only the spawner's
    // position is used.
    EXPECT_EQ(cone->GetTransform().Rotation(), Quaternion::Identity());
    EXPECT_EQ(cone->GetTransform().Parent(), nullptr);
}

TEST_F(MakeObjectsTest, InstantiateobjWithoutATemplateSaysSoAndMakesNothing) {
    {
        BuildScope scope;
        Build("Empty").Add<Instantiateobj>();
        Build("Wrong").With<Instantiateobj>([](Instantiateobj& i) { i.Objname = "Props/None"; });
    }
    // Counted once both spawners exist, so an equal count after the frame means neither made an
    // object.
    int before = Runtime::ObjectCount();
    Runtime::Frame();
    EXPECT_EQ(Runtime::ObjectCount(), before);
    EXPECT_TRUE(log.HasError("Instantiateobj on 'Empty': no stored template at \"\""))
        << log.Dump();
    EXPECT_TRUE(log.HasError("Instantiateobj on 'Wrong': no stored template at \"Props/None\""))
        << log.Dump();
}

TEST_F(MakeObjectsTest, InstantiateobjectCopiesItsTemplateAtItsOwnPoseAtCreation) {
    {
        BuildScope scope;
        Build("Spawner")
            .At({1, 2, 3})
            .Euler({0, 90, 0})
            .With<Instantiateobject>([](Instantiateobject& i) { i.Objecttoinstantiate = Cone(); });
    }
    // No frame runs after the scope closes, so the copy must have been made during creation.
    auto cone = SceneObject::Find("Cone");
    ASSERT_TRUE(cone);
    EXPECT_EQ(cone->GetTransform().Position(), Vector3(1, 2, 3));
    // The spawner's yaw replaces the template's; adding the two would give 135.
    EXPECT_NEAR(cone->GetTransform().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(cone->GetTransform().Parent(), nullptr);
}

TEST_F(MakeObjectsTest, SeperateobjectsnowGathersTheMeshesOfItsActiveObjects) {
    auto mesh = Mesh::Create("Roof", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 2});
    auto house = Build("House").At({7, 0, 7});
    house.Add<MeshRenderer>(mesh);
    house.Child("Door").Add<MeshRenderer>(mesh);
    house.Child("Shed").Active(false).Add<MeshRenderer>(mesh);
    house.Child("Wall").Add<MeshRenderer>(PrimitiveShape::Cube);
    house.Add<Seperateobjectsnow>();
    Runtime::Frame();
    auto& split = *house.Get<Seperateobjectsnow>();
    ASSERT_TRUE(split.Parentobj);
    EXPECT_EQ(split.Parentobj->Name(), "HouseMesh");
    EXPECT_EQ(split.Parentobj->GetTransform().Position(), Vector3(7, 0, 7));
    // Three of the four renderers sit on active objects, yet two are gathered, so being active is
    // not enough to be counted.
    EXPECT_EQ(split.Allmeshfilters.size(), 2u);
}
