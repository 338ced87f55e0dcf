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
#include "tests/e2e/TutorialDrive.h"

using namespace e2e;

namespace {

class TutorialPlaythroughTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }
    PlayDriver play;
};

}  // namespace

TEST_F(TutorialPlaythroughTest, FromTheFirstSwipeToBihar) {
    LogCapture log;
    Levelselction::Rewardvalue = 2000;
    play.Load("LEVEL1", 1);
    const int cashBefore = Prefs::GetInt(Upgradepage::TotalCash, 0);
    DriveTheTutorial(play);
    ASSERT_FALSE(HasFatalFailure()) << log.Dump();
    EXPECT_EQ(Prefs::GetString(Upgradepage::Tutorialcheck, ""), "true");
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
    ASSERT_EQ(TutorialStep(), 3);
    play.Tap(brake);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2) << "step 3";
    ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 20));
    ASSERT_TRUE(play.Until([] { return Tutorial::Obj->Forwardnowtext->Object().ActiveSelf(); }, 8));
    play.TapHud("Reverse");
    play.Seconds(0.5f);
    play.Throttle(-2.12f);
    ASSERT_EQ(TutorialStep(), 6);
    play.Seconds(1);
    play.Tap(brake);
    EXPECT_EQ(Controlsdrag::Dragvalue, 2) << "step 6";
    EXPECT_TRUE(play.Until([] { return Tutorial::Obj->Turntext->Object().ActiveSelf(); }, 40))
        << "the train runs on to the junction";
}
