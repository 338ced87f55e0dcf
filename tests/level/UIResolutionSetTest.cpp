/*
 * Checks how UIResolutionSet adapts positions, angles and scales to a screen whose shape differs
 * from the reference, and how adjustToScreen uses the resulting multiplier. A case sets the screen
 * size and makes its objects first, because UIResolutionSet adjusts them while it is being
 * created. adjustToScreen works later, at its start, so those cases run a frame before they look.
 * The multiplier is static and outlives a scene, which is why the cases with bad input compare it
 * with the value read beforehand.
 */
#include <gtest/gtest.h>

#include "level/UIResolutionSet.h"
#include "level/adjustToScreen.h"
#include "platform/core/Scenes.h"
#include "platform/present/Camera.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;
using Property = ObjectCustom::TransformProperty;
using Axis3 = ObjectCustom::Direction;

namespace {

class ScreenShapeTest : public TrainSceneTest {
  protected:
    // An orthographic camera tagged "MainCamera" and one UIResolutionSet with a 16:9 reference,
    // made in one build so its creation sees every object.
    Ref<UIResolutionSet> BuildSetUp(std::vector<ObjectCustom> records, Vector2 reference = {16, 9},
                                    Projection projection = Projection::Orthographic) {
        // Camera and UIResolutionSet share one scope, so the tagged camera can be found when the
        // set is created.
        BuildScope scope;
        Build("HudCamera").Tag("MainCamera").Add<Camera>(CameraSettings{.projection = projection});
        auto set = Build("Resolution").With<UIResolutionSet>([&](UIResolutionSet& r) {
            r.DefaultRes = reference;
            r.UIObjects = std::move(records);
        });
        return set.Get<UIResolutionSet>();
    }
    static Ref<SceneObject> Thing(Vector3 position, Vector3 euler = {},
                                  Vector3 scale = Vector3::One()) {
        return Build("Thing").At(position).Euler(euler).Scale(scale).Object();
    }
};

// 4:3 seen against a 16:9 layout: 1.333 / 1.778.
constexpr float FourThirds = 1.333f / 1.778f;

}  // namespace

TEST_F(ScreenShapeTest, AFourThirdsScreenAdjustsEachRecordByTheRatioMultiplier) {
    Screen::SetSize(1024, 768);
    struct Case {
        const char* what;
        Property property;
        Axis3 axes;
        float multiply;
        Vector3 start, expected;  // position, local Euler angles or local scale
    } cases[] = {
        {"position x", Property::POSITION, Axis3::X, 0, {10, 5, 3}, {7.4972f, 5, 3}},
        {"position x pulled back", Property::POSITION, Axis3::X, 0.1f, {10, 5, 3}, {6.4972f, 5, 3}},
        {"position yz",
         Property::POSITION,
         Axis3::YZ,
         0,
         {10, 4, 8},
         {10, 4 * FourThirds, 8 * FourThirds}},
        {"scale xy", Property::SCALE, Axis3::XY, 0, {2, 4, 6}, {2 * FourThirds, 4 * FourThirds, 6}},
        {"rotation xyz, one angle after another",
         Property::ROTATION,
         Axis3::XYZ,
         0,
         {10, 20, 40},
         {10 * FourThirds, 20 * FourThirds, 40 * FourThirds}},
    };
    std::vector<Ref<SceneObject>> things;
    std::vector<ObjectCustom> records;
    for (const Case& c : cases) {
        bool rotation = c.property == Property::ROTATION;
        bool scale = c.property == Property::SCALE;
        // The start value goes to the property under test. The others get neutral values: no
        // offset, no rotation, a scale of one.
        things.push_back(Thing(rotation || scale ? Vector3{} : c.start,
                               rotation ? c.start : Vector3{}, scale ? c.start : Vector3::One()));
        records.push_back({things.back(), c.property, c.axes, c.multiply});
    }
    // The things must exist by now, as their records are applied during this build. No frame is
    // run before the checks.
    BuildSetUp(records);
    // An input of 1 returns the multiplier itself.
    EXPECT_NEAR(UIResolutionSet::newPosX(1), 0.749719f, 1e-5f);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Transform& t = things[i]->GetTransform();
        Vector3 got = cases[i].property == Property::POSITION   ? t.Position()
                      : cases[i].property == Property::ROTATION ? t.LocalEulerAngles()
                                                                : t.LocalScale();
        EXPECT_NEAR(got.x, cases[i].expected.x, 1e-3f) << cases[i].what;
        EXPECT_NEAR(got.y, cases[i].expected.y, 1e-3f) << cases[i].what;
        EXPECT_NEAR(got.z, cases[i].expected.z, 1e-3f) << cases[i].what;
    }
}

// 1920x1080 and 1280x720 both round to 1.778. The record's 0.5 must then be ignored too: applied,
// it would pull x from 10 to 5.
TEST_F(ScreenShapeTest, AScreenOfTheReferenceShapeLeavesEveryRecordAndSetsTheMultiplierToOne) {
    Screen::SetSize(1920, 1080);
    auto thing = Thing({10, 0, 0});
    BuildSetUp({{thing, Property::POSITION, Axis3::X, 0.5f}}, {1280, 720});
    EXPECT_EQ(thing->GetTransform().Position().x, 10);
    EXPECT_EQ(UIResolutionSet::newPosX(3), 3);
    EXPECT_EQ(UIResolutionSet::checkScale({2, 2, 2}), Vector3(2, 2, 2));
}

TEST_F(ScreenShapeTest, WithoutAUsableCameraNothingIsAdjustedAndTheEarlierMultiplierStays) {
    Screen::SetSize(1024, 768);
    // Sets a known multiplier of about 0.75 at 4:3. The records are empty because only that value
    // is wanted.
    BuildSetUp({});
    float earlier = UIResolutionSet::newPosX(1);
    // A new scene: no camera tagged MainCamera at all, then a perspective one.
    Scenes::Add("Next", [] {});
    Scenes::Load("Next");
    Runtime::Frame();
    // A third shape, 2.222 against 1.778, would give about 1.25. Any rewrite of the multiplier in
    // the failing set-ups below would therefore show against the earlier 0.75.
    Screen::SetSize(2400, 1080);

    auto thing = Thing({10, 0, 0});
    {
        BuildScope scope;
        Build("Resolution").With<UIResolutionSet>([&](UIResolutionSet& r) {
            r.DefaultRes = {16, 9};
            r.UIObjects = {{thing}};
        });
    }
    EXPECT_TRUE(log.HasError("No Camera found with the tag MainCamera")) << log.Dump();
    BuildSetUp({{thing}}, {16, 9}, Projection::Perspective);
    EXPECT_TRUE(log.HasError("It works for only OrthoGraphic Cameras")) << log.Dump();
    {
        BuildScope scope;
        // A viewport this narrow brings the camera's ratio down to about 0.0002, which is 0 at
        // three decimals.
        auto sliver = Build("Sliver").Add<Camera>(
            CameraSettings{.projection = Projection::Orthographic, .viewport = {.width = 0.0001f}});
        Build("Resolution").With<UIResolutionSet>([&](UIResolutionSet& r) {
            // The camera is handed over directly, since the one tagged MainCamera in this scene is
            // the perspective one from the step before.
            r.UICamera = sliver.Get<Camera>();
            r.DefaultRes = {16, 9};
            r.UIObjects = {{thing}};
        });
    }
    EXPECT_TRUE(log.HasError("ratio rounds to 0")) << log.Dump();
    // Checked after all three failures, so none of them may have touched the object.
    EXPECT_EQ(thing->GetTransform().Position().x, 10);
    EXPECT_EQ(UIResolutionSet::newPosX(1), earlier);
}

// With a height of 0 the reference ratio would be a division by zero, so the set-up must stop
// before it changes an object or the multiplier.
TEST_F(ScreenShapeTest, AReferenceWithASideOfZeroIsReportedAndAdjustsNothing) {
    Screen::SetSize(1024, 768);
    auto thing = Thing({10, 0, 0});
    float earlier = UIResolutionSet::newPosX(1);
    BuildSetUp({{thing}}, {1280, 0});
    EXPECT_TRUE(log.HasError("DefaultRes must be positive")) << log.Dump();
    EXPECT_EQ(thing->GetTransform().Position().x, 10);
    EXPECT_EQ(UIResolutionSet::newPosX(1), earlier) << "the multiplier is not rewritten";
}

TEST_F(ScreenShapeTest, ARecordWithoutItsObjectIsSkippedAndTheOthersAreAdjusted) {
    Screen::SetSize(1024, 768);
    auto before = Thing({10, 0, 0});
    auto after = Thing({20, 0, 0});
    // The empty braces make a record with a null object. Records are counted from 0, so the
    // message names this middle one as record 1. The neighbours go from 10 to 7.497 and from 20 to
    // 14.994.
    BuildSetUp({{before}, {}, {after}});
    EXPECT_TRUE(log.HasError("record 1 of UIObjects has no MainObject")) << log.Dump();
    EXPECT_NEAR(before->GetTransform().Position().x, 10 * FourThirds, 1e-3f);
    EXPECT_NEAR(after->GetTransform().Position().x, 20 * FourThirds, 1e-3f);
}

// Position x always takes the multiplier, while y and z stay. For the scale the two flags decide:
// a width of 2 becomes 1.4994, and the height follows only when scalexy is set without
// ShouldScale.
TEST_F(ScreenShapeTest,
       AdjustToScreenReadsTheMultiplierSetInTheSameSceneAndScalesOnlyWhatItIsTold) {
    Screen::SetSize(1024, 768);
    struct Case {
        bool shouldScale, scalexy;
        Vector3 expectedScale;
    } cases[] = {
        {true, true, {2 * FourThirds, 2, 2}},  // ShouldScale wins: the width only
        {false, true, {2 * FourThirds, 2 * FourThirds, 2}},
        {false, false, {2, 2, 2}},
    };
    std::vector<Ref<SceneObject>> things;
    {
        BuildScope scope;  // the adjusters are created before the set-up, yet start after it
        for (const Case& c : cases) {
            auto b = Build("Control").At({10, 3, 7}).Scale({2, 2, 2});
            b.With<adjustToScreen>([&](adjustToScreen& a) {
                a.ShouldScale = c.shouldScale;
                a.scalexy = c.scalexy;
            });
            things.push_back(b.Object());
        }
        // No records are passed, so the changes seen below come from the adjusters alone.
        BuildSetUp({});
    }
    // The adjusters do their work at start, which this frame brings about.
    Runtime::Frame();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Transform& t = things[i]->GetTransform();
        EXPECT_NEAR(t.Position().x, 10 * FourThirds, 1e-3f) << "case " << i;
        EXPECT_EQ(t.Position().y, 3);
        EXPECT_EQ(t.Position().z, 7);
        EXPECT_NEAR(t.LocalScale().x, cases[i].expectedScale.x, 1e-3f) << "case " << i;
        EXPECT_NEAR(t.LocalScale().y, cases[i].expectedScale.y, 1e-3f) << "case " << i;
        EXPECT_EQ(t.LocalScale().z, 2);
    }
}

// Taken literally, the unset multiplier (0) would collapse the control's x and width to 0. The
// multiplier lives for the process, so this needs one of its own, as every test here gets.
TEST_F(ScreenShapeTest, AdjustToScreenWithoutAnySetUpKeepsItsObjectAndSaysWhy) {
    auto control = Build("Control").At({10, 3, 7}).Scale({2, 2, 2});
    control.With<adjustToScreen>([](adjustToScreen& a) { a.scalexy = true; });
    // Gives the adjuster its start. Without this frame the checks would pass before it had done
    // anything.
    Runtime::Frame();
    EXPECT_EQ(control.GetTransform().Position(), Vector3(10, 3, 7));
    EXPECT_EQ(control.GetTransform().LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no set-up has computed the screen multiplier"))
        << log.Dump();
}
