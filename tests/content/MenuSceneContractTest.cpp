// The menu scene against what its pages read: its place in the scene list, and every reference
// and table the menu page, the settings panel and the train page use.
#include <string>

#include "content/Content.h"
#include "content/scenes/menu/TrainPageContent.h"
#include "frontend/Levelselction.h"
#include "frontend/Menumove.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "frontend/Showcoins.h"
#include "frontend/Upgradepage.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/physics/RigidBody.h"
#include "platform/services/Prefs.h"
#include "promo/QuorvelSdk.h"
#include "tests/content/ContentFixture.h"
#include "tests/services/TempDir.h"

using namespace platform;

namespace {

// Loads the registered menu scene and checks the references its pages hold, along with the order
// of the scene list and the train prices. Every test gets its own preferences database in a
// temporary directory, opened after the base set-up. The scene test reaches the pages through
// their static Obj references, which is why it runs two frames after loading and asserts each one
// before using it.
class MenuSceneContractTest : public contenttest::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // open preferences.
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    }
    void TearDown() override {
        // The database is closed while its directory still exists, since dir is destroyed with the
        // fixture, after TearDown.
        Prefs::Close();
        ContentTest::TearDown();
    }
    test::TempDir dir;
};

}  // namespace

TEST_F(MenuSceneContractTest, TheMenuSceneIsSecondThenTheTutorialAndTheLevelScene) {
    content::RegisterAll();
    // Scene numbers count from 0, so the menu at 1 is the second entry.
    EXPECT_EQ(Scenes::NameOf(1), "Menupage");
    EXPECT_EQ(Scenes::NameOf(2), "LEVEL1");
    EXPECT_EQ(Scenes::NameOf(3), content::ContentData::Levels().snm.LevelName);
}

TEST_F(MenuSceneContractTest, EveryFieldThePagesReadIsSet) {
    LogCapture log;
    // Registration comes before Load, which looks the scene up by name, and the capture above
    // covers both.
    content::RegisterAll();
    Scenes::Load("Menupage");
    Runtime::RunFrames(2);
    EXPECT_FALSE(log.HasError("")) << log.Dump();
    ASSERT_TRUE(Menupage::Obj);
    const Menupage& m = *Menupage::Obj;
    EXPECT_TRUE(m.Upgradepage && m.Upgradepage->GetComponent<Upgradepage>());
    EXPECT_TRUE(m.Levelselection && m.Levelselection->GetComponent<Levelselction>());
    EXPECT_TRUE(m._Settingspageref && m.LoadinSet);
    for (const Ref<AudioSource>& s : m.Sources()) EXPECT_TRUE(s) << "a menu sound is missing";
    EXPECT_TRUE(m.Bgsound->IsLooping());
    EXPECT_TRUE(m.Bgsound->IsPlaying());
    EXPECT_GE(m.Allobjs.size(), 3u);
    for (const Ref<SceneObject>& item : m.Allobjs) EXPECT_TRUE(item);
    EXPECT_TRUE(QuorvelSdk::Instance()) << "the scene can be the first of a process";

    const Settingspage& s = *m._Settingspageref;
    EXPECT_TRUE(s._Menupage == Menupage::Obj && s.Mutetex && s.Unmutetex);

    ASSERT_TRUE(Upgradepage::Obj);
    const Upgradepage& u = *Upgradepage::Obj;
    EXPECT_TRUE(u._Upgradecam && u.Buybtn && u.Selectbtn && u.Sharebuttontounlock);
    EXPECT_TRUE(u._Pricetext && u._Storetext && u.Handanim);
    EXPECT_TRUE(u._Menupageobj == Menupage::Obj && u._Levelselectionobj);
    EXPECT_TRUE(u.Upgradecam && u.Menucam && u.Upgradeset);
    // The three tables run in parallel, with one entry per train at the same index. A sixth train
    // would need an entry in each of them.
    ASSERT_EQ(u._AllTrainPrices.size(), 5u);
    ASSERT_EQ(u.Shareunlocktrains.size(), 5u);
    ASSERT_EQ(u.AllCampos.size(), 5u);
    for (const Ref<SceneObject>& pose : u.AllCampos) EXPECT_TRUE(pose);
    EXPECT_EQ(u._AllTrainPrices[0], 0) << "train 0 is free";
    int marked = 0;
    // Any non-zero mark counts as one, whatever its value.
    for (int mark : u.Shareunlocktrains) marked += mark != 0;
    EXPECT_EQ(marked, 1) << "one train is offered for sharing";
    EXPECT_FALSE(u.Upgradeset->ActiveSelf()) << "the trains show with the page only";
    EXPECT_FALSE(u._Upgradecam->IsEnabled());

    Ref<Menumove> backdrop = SceneObject::FindFirstOfType<Menumove>();
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->Object().Layer(), Menumove::BackdropLayer);
    EXPECT_TRUE(backdrop->GetComponent<RigidBody>());
    EXPECT_TRUE(SceneObject::FindFirstOfType<Showcoins>());
}

// Rewards of 2000 a level and the starting 1000 buy a coin-priced train within a few levels.
TEST_F(MenuSceneContractTest, ACoinPricedTrainIsAffordableAfterAFewLevels) {
    const auto& prices = content::TrainPageContent::Prices();
    const auto& marks = content::TrainPageContent::ShareMarks();
    // -1 means that no train has been found yet. The loop starts at 1 because train 0 is free, and
    // skips trains marked for sharing; if none is left, the value stays -1 and the ASSERT below
    // fails.
    int cheapest = -1;
    for (size_t i = 1; i < prices.size(); ++i)
        if (marks[i] == 0 && (cheapest < 0 || prices[i] < cheapest)) cheapest = prices[i];
    ASSERT_GT(cheapest, 0);
    // The limit is 1000 + 3 * 2000 = 7000 coins, so a cheapest train at 7000 passes and one at
    // 7500 does not.
    EXPECT_LE(cheapest, 1000 + 3 * 2000);
}
