// Controls the HUD hides while a finger holds them: the lift is never seen, so hiding a control
// must let go of it. Played on level 2 through the input path: the finger holds its control
// while the engine backs onto the coaches and lifts during the boarding, when the HUD is hidden.
#include "content/ContentData.h"
#include "level/Camrotate.h"
#include "sim/Controls3d.h"
#include "sim/Controlsdrag.h"
#include "tests/e2e/HandSelection.h"
#include "tests/e2e/PlayDriver.h"

using namespace e2e;

namespace {

constexpr float Full = -2.12f;

class HiddenControlsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayDriver::Begin();
        SelectByHand(2);
        play.Load(content::ContentData::Levels().snm.LevelName, 2);
        ASSERT_TRUE(Engine::Obj && UIcontrols::Obj);
        play.Seconds(0.5f);
    }
    void TearDown() override { PlayDriver::End(); }

    static Vector2 HudPoint(const std::string& name, Vector3 offset) {
        Ref<SceneObject> o = SceneObject::Find(name);
        Vector3 p = UIcontrols::Obj->Cam->WorldToScreenPoint(o->GetTransform().Position() + offset);
        return {p.x, p.y};
    }
    // The engine couples, the finger lifts while the HUD is hidden, and the boarding ends.
    void CoupleAndLift(int finger, Vector2 at) {
        ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 30));
        play.Seconds(1);
        InputFeed::Touch(finger, TouchPhase::Ended, at);
        play.Frames(1);
        ASSERT_TRUE(play.Until([] { return !UIcontrols::Obj->IsPassengersGettingIntoTrain; }, 8));
        play.Seconds(3);
    }
    static float Speed() { return Engine::Obj->_Enginebodies[0]->Velocity().Magnitude(); }

    PlayDriver play;
};

}  // namespace

TEST_F(HiddenControlsTest, AThrottleLetGoDuringTheBoardingStaysAtZero) {
    Vector2 knob = PlayDriver::OnHud("Verticalbutton");
    Vector2 top = HudPoint("Verticalbutton", {0, Full + 4.12f, 0});
    play.Drag(knob, top, 12, true);
    ASSERT_NEAR(Controlsdrag::Dragvalue, 2, 0.01f);
    CoupleAndLift(0, top);
    EXPECT_FALSE(Controlsdrag::Ishold1);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0) << "expected the throttle the coupling set";
    EXPECT_LT(Speed(), 1) << "the train must not drive off by itself";
}

TEST_F(HiddenControlsTest, ASliderLetGoDuringTheBoardingGoesHome) {
    play.Throttle(Full);
    Ref<Controlsdrag> slider =
        UIcontrols::Obj->Horizontalset->GetComponentInChildren<Controlsdrag>(true);
    ASSERT_TRUE(slider);
    Vector2 knob = PlayDriver::OnHud("Horizontaltrack");
    Vector2 right = HudPoint("Horizontaltrack", {1.6f, 0, 0});
    play.Drag(knob, right, 10, true, 1);
    ASSERT_TRUE(Controlsdrag::Ishold);
    CoupleAndLift(1, right);
    EXPECT_FALSE(Controlsdrag::Ishold);
    EXPECT_NEAR(slider->Button->GetTransform().Position().x, slider->Horizontalxvlaue, 0.01f)
        << "the knob goes home";
}

TEST_F(HiddenControlsTest, ACabThrottleLeverHeldAtTheCouplingLetsGo) {
    play.TapHud("Camview");
    play.Seconds(0.2f);
    Ref<SceneObject> lever = SceneObject::Find("Verticaldrag");
    ASSERT_TRUE(lever) << "the cab view shows its levers";
    const Camera& cam = *Engine::Obj->InteriorCamera->GetComponent<Camera>();
    Vector2 at = PlayDriver::On(*lever, cam);
    play.Drag(at, at + Vector2{0, 300}, 20, true);
    ASSERT_NEAR(Controlsdrag::Dragvalue, 2, 0.01f);
    ASSERT_TRUE(Camrotate::DontRotateNow);
    CoupleAndLift(0, at + Vector2{0, 300});
    EXPECT_EQ(Controlsdrag::Dragvalue, 0) << "the lever must not put the throttle back";
    EXPECT_LT(Speed(), 1) << "the train must not drive off by itself";
    EXPECT_FALSE(Camrotate::DontRotateNow) << "the look-around is free again";
}
