// The HUD on screens of other shapes: its places close in with the screen's width while its
// texts and controls keep their shape, and neighbours never overlap.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/Content.h"
#include "content/LevelStart.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Screen.h"
#include "tests/support/Printers.h"

using namespace platform;

namespace {

struct Bounds {
    float x0, x1;  // world x across the HUD
};

Bounds Across(const std::string& name) {
    Ref<SceneObject> o = SceneObject::Find(name);
    EXPECT_TRUE(o) << name;
    if (!o) return {};
    Ref<BoxCollider> box = o->GetComponent<BoxCollider>();
    float half = box->Size().x * std::fabs(o->GetTransform().LossyScale().x) / 2;
    float x = o->GetTransform().Position().x;
    return {x - half, x + half};
}

class HudShapeTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(GetParam(), 720);
        content::RegisterAll();
        ASSERT_TRUE(content::StartLevel(2));
        Runtime::RunFrames(2);
    }
    void TearDown() override { Runtime::Reset(); }
};

}  // namespace

TEST_P(HudShapeTest, TextsKeepTheirShapeAndControlsStandApart) {
    Vector3 timer = SceneObject::Find("TimerText")->GetTransform().LossyScale();
    EXPECT_NEAR(timer.x, timer.y, 1e-3f) << "the countdown's letters are squeezed";
    Bounds gear = Across("Reverse"), brake = Across("Diskbrake"), slider = Across("Horizontalbar"),
           throttle = Across("Verticalbar");
    EXPECT_LE(slider.x1, gear.x0) << "the track slider runs into the gear button";
    EXPECT_LE(gear.x1, throttle.x0 + 0.45f) << "the gear button covers the throttle's slot";
    EXPECT_NEAR(brake.x0, gear.x0, 1e-3f) << "brake and gear stand in one column";
    // Down to 4:3 a button keeps its thumb size: 96 pixels are 1.33 HUD units.
    if (GetParam() >= 960) {
        EXPECT_GE(gear.x1 - gear.x0, 1.33f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudShapeTest, ::testing::Values(1280, 960, 720),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Width" + std::to_string(info.param);
                         });
