// A player's road through the menu scene and a level and back, all by taps: the train page
// from the menu, train 2 bought and selected, level 2 started from its tile on the level grid,
// played to its end by the autopilot, and "Next" back to the menu scene, which opens on the
// train page with train 2 still shown and selected. Also the level page's rewarded video, seen on
// both coin labels of the real scene.
#include "frontend/Levelselction.h"
#include "frontend/Levelstatus.h"
#include "frontend/Setlevelvalues.h"
#include "frontend/Upgradepage.h"
#include "platform/core/Log.h"
#include "platform/services/VideoAds.h"
#include "promo/QuorvelSdk.h"
#include "tests/e2e/Autopilot.h"

using namespace e2e;

namespace {

class MenuJourneyTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }

    // A tap on a screen control that must be showing now.
    void Press(const std::string& name) {
        ASSERT_TRUE(SceneObject::Find(name)) << name << " is not shown";
        play.TapUi(name);
    }
    static bool Shown(const std::string& name) { return SceneObject::Find(name) != nullptr; }

    PlayDriver play;
};

}  // namespace

TEST_F(MenuJourneyTest, ATrainBoughtAndSelectedDrivesLevelTwoAndTheMenuComesBackToIt) {
    LogCapture log;
    Levelselction::Initializedata();
    Prefs::SetString(Upgradepage::Totallevelsunlocked, "11" + std::string(98, '0'));
    Prefs::SetString(Upgradepage::Leveltutorialcheck, "true");
    Scenes::Load("Menupage");
    play.Frames(3);
    ASSERT_TRUE(Upgradepage::Obj) << log.Dump();
    const int price = Upgradepage::Obj->_AllTrainPrices.at(2);
    Prefs::SetInt(Upgradepage::TotalCash, price + 300);

    Press("Playbtn");  // the menu page hands over to the train page
    play.Seconds(0.6f);
    Press("Nexttrainbtn");
    Press("Nexttrainbtn");
    EXPECT_EQ(Upgradepage::Currenttrainnum, 2);
    Press("Buytrainbtn");
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), 300);
    Press("Selecttrainbtn");
    EXPECT_EQ(UIcontrols::Engineselected, 3);
    play.Seconds(0.5f);
    ASSERT_TRUE(Levelselction::Obj && Levelselction::Obj->Object().ActiveInHierarchy());

    Press("Level2");
    play.Frames(2);
    ASSERT_EQ(Scenes::Active().name, content::ContentData::Levels().snm.LevelName);
    ASSERT_TRUE(Engine::Obj && UIcontrols::Obj) << log.Dump();
    EXPECT_EQ(UIcontrols::LevelNumber, 2);
    const int reward = Levelselction::Rewardvalue;
    EXPECT_EQ(reward, 4000) << "level 2 costs 5000 on the route map";
    Autopilot pilot(play, content::ContentData::Levels().routes[1]);
    AutopilotResult r = pilot.Run(static_cast<float>(UIcontrols::Obj->Targetseconds) + 30);
    ASSERT_TRUE(r.completed) << r.failure << "\n" << log.Dump();
    play.Seconds(1);
    play.TapHud("Next");
    ASSERT_TRUE(play.Until([] { return Scenes::Active().name == "Menupage"; }, 3));
    play.Seconds(1);

    EXPECT_TRUE(Shown("Upgradepage")) << "a return from a level opens the train page";
    EXPECT_EQ(Upgradepage::Currenttrainnum, 2);
    EXPECT_TRUE(Shown("Selecttrainbtn")) << "train 2 is shown as owned";
    EXPECT_EQ(UIcontrols::Engineselected, 3);
    EXPECT_EQ(Levelselction::GetLevelStatus(3), 1) << "level 3 has opened";
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), 300 + reward);
    EXPECT_FALSE(log.HasError("")) << log.Dump();
}

TEST_F(MenuJourneyTest, TheLevelPagesVideoRaisesBothCoinLabelsBy5000) {
    Levelselction::Initializedata();
    Scenes::Load("Menupage");
    play.Frames(3);
    Press("Levelsbtn");
    play.Seconds(0.8f);
    const int before = Prefs::GetInt(Upgradepage::TotalCash, 0);
    ASSERT_TRUE(play.Until([] { return QuorvelSdk::IsReady(); }, 10)) << "no video ready";
    Press("WatchADButton");
    ASSERT_TRUE(VideoAds::IsShowing());
    VideoAds::Finish();
    play.Frames(3);
    const std::string after = std::to_string(before + 5000);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), before + 5000);
    EXPECT_EQ(Levelselction::Obj->Availabelcashtext->GetText(), after);
    EXPECT_EQ(Upgradepage::Obj->_Storetext->GetText(), after) << "the train page's label too";
}
