// The tutorial level played through from the first swipe to its end, by touches and cab-lever
// drags only: both tutorials step by step, level 1 gets three stars, level 2 opens, and the
// reward is paid once.
#include <cstdio>

#include "content/ContentData.h"
#include "frontend/Levelselction.h"
#include "frontend/Upgradepage.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "sim/CheckTrigger.h"
#include "sim/Controls3d.h"
#include "sim/Controlsdrag.h"
#include "tests/e2e/PlayDriver.h"

using namespace e2e;

namespace {

class TutorialPlaythroughTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }
    PlayDriver play;
};

int Step() {
    return Tutorial::Obj ? Tutorial::Obj->Count : -1;
}
int CabStep() {
    return TutorialControls3d::Obj ? TutorialControls3d::Obj->Count : -1;
}

}  // namespace

TEST_F(TutorialPlaythroughTest, FromTheFirstSwipeToBihar) {
    LogCapture log;
    Levelselction::Rewardvalue = 2000;
    play.Load("LEVEL1", 1);
    ASSERT_TRUE(Tutorial::Obj && Engine::Obj && UIcontrols::Obj) << log.Dump();
    const int cashBefore = Prefs::GetInt(Upgradepage::TotalCash, 0);

    play.Seconds(2.5f);  // the swipe prompt comes after 2 s
    play.Drag({400, 400}, {600, 420});
    EXPECT_EQ(Step(), 1) << "a swipe turns the camera";
    play.TapHud("Reverse");
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(Engine::Isreverse);
    play.Throttle(-2.12f);
    EXPECT_EQ(Step(), 3);
    ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 20))
        << "the engine never reached its coaches";
    EXPECT_EQ(Step(), 4);
    ASSERT_TRUE(play.Until([] { return Tutorial::Obj->Forwardnowtext->Object().ActiveSelf(); }, 8));
    play.TapHud("Reverse");
    EXPECT_EQ(Step(), 5);
    play.Seconds(0.5f);
    play.Throttle(-2.12f);
    EXPECT_EQ(Step(), 6);
    ASSERT_TRUE(play.Until([] { return Tutorial::Obj->Turntext->Object().ActiveSelf(); }, 40))
        << "HelpTurnTrigger";
    play.Slide(1.6f);
    EXPECT_EQ(Step(), 7) << "the slide switches the junction and lets the train go";
    ASSERT_TRUE(play.Until([] { return Time::TimeScale() == 0; }, 40))
        << "HelpFinishTrigger holds the game";
    play.Throttle(-4.5f);
    EXPECT_EQ(Step(), 8);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_NEAR(Engine::Obj->_Enginebodies[0]->GetTransform().Position().x, -4000 + 7.7f, 0.6f)
        << "the train took the junction to the right";
    ASSERT_TRUE(
        play.Until([] { return CabStep() == 0 && UIcontrols::Obj->Camerabtn->IsEnabled(); }, 10));
    play.TapHud("Camview");
    EXPECT_EQ(CabStep(), 1) << "entering the cab";
    play.Seconds(0.2f);
    play.Lever("Gear", {0, 300});
    EXPECT_EQ(CabStep(), 2) << "the gear lever pushed forward";
    play.Lever("Verticaldrag", {0, 300});
    EXPECT_EQ(CabStep(), 3) << "the throttle lever pushed up";
    ASSERT_TRUE(play.Until([] { return CabStep() == 4; }, 40)) << "HelpTurnTrigger2";
    play.Lever("RightorLeft", {-250, 0});
    EXPECT_EQ(CabStep(), 5) << "the track lever turned left";
    ASSERT_TRUE(play.Until([] { return CabStep() == 6; }, 40)) << "HelpFinishTriggerFinal";
    EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 3);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1) << "level 2 opens at the final trigger";
    play.Lever("Verticaldrag", {0, -300});
    EXPECT_EQ(CabStep(), 7);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Tutorialcheck, ""), "true");
    ASSERT_TRUE(play.Until([] { return UIcontrols::Obj->Levelcomplete->ActiveSelf(); }, 30))
        << "the train should stop at BIHAR and complete the level\n"
        << log.Dump();
    EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 3);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0) - cashBefore, 2000)
        << "the reward is paid once";
    std::printf("[ tutorial ] completed after %d s of level time\n",
                UIcontrols::Obj->TotaltimeSpendonLevel);
}

TEST_F(TutorialPlaythroughTest, TheTutorialCountsDownItsTableAllowance) {
    play.Load("LEVEL1", 1);
    ASSERT_TRUE(UIcontrols::Obj);
    play.Seconds(1.5f);
    const int allowance = content::ContentData::Levels().config->StationTimervalues[0];
    EXPECT_EQ(allowance, 600);
    EXPECT_EQ(UIcontrols::Obj->Targetseconds + UIcontrols::Obj->TotaltimeSpendonLevel, allowance);
    EXPECT_EQ(UIcontrols::Obj->TimerText->GetText(), "09:58");
}

// The brake's place on the HUD, tapped at each tutorial step where the train runs by itself:
// nothing there may stop the train, since no control that could start it again is live.
TEST_F(TutorialPlaythroughTest, TappingWhereTheBrakeIsDoesNotStrandTheTutorial) {
    play.Load(content::ContentData::Levels().snm.LevelName, 2);
    const Vector2 brake = PlayDriver::OnHud("Diskbrake");
    play.Load("LEVEL1", 1);
    ASSERT_TRUE(Tutorial::Obj);
    play.Seconds(2.5f);
    play.Drag({400, 400}, {600, 420});
    play.TapHud("Reverse");
    play.Throttle(-2.12f);
    ASSERT_EQ(Step(), 3);
    play.Tap(brake);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2) << "step 3";
    ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 20));
    ASSERT_TRUE(play.Until([] { return Tutorial::Obj->Forwardnowtext->Object().ActiveSelf(); }, 8));
    play.TapHud("Reverse");
    play.Seconds(0.5f);
    play.Throttle(-2.12f);
    ASSERT_EQ(Step(), 6);
    play.Seconds(1);
    play.Tap(brake);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2) << "step 6";
    EXPECT_TRUE(play.Until([] { return Tutorial::Obj->Turntext->Object().ActiveSelf(); }, 40))
        << "the train runs on to the junction";
}
