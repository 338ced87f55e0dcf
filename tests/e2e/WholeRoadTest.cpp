// A player's first two starts of the game from its first scene, with the bundled documents and
// pictures served on a loopback server, played by touches only. The first start: the welcome
// gift claimed, the menu and its advert closed, level 1 started from the level grid, the
// tutorial driven to its end, level 2 open and the reward credited, and "Next" back on the train
// page; one reminder is scheduled. The second start, 50 hours later on the same store: no gift,
// the advert's picture cuts the wait, and one reminder is scheduled again, the next message.
// A restart is a new start in this process (its process-lifetime state reset) on the same
// store, with the wall clock frozen again; the push stand-in forgets its posts as a new process
// would.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/FirstScene.h"
#include "frontend/Levelselction.h"
#include "frontend/Upgradepage.h"
#include "liveops/AdManager.h"
#include "liveops/MenuAdPage.h"
#include "liveops/NotificationController.h"
#include "liveops/WelcomeGiftPage.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/PushService.h"
#include "platform/services/WallClock.h"
#include "tests/e2e/ServedDocuments.h"
#include "tests/e2e/TutorialDrive.h"
#include "tests/services/TempDir.h"

using namespace e2e;

namespace {

class WholeRoadTest : public ::testing::Test {
  protected:
    void SetUp() override { StartAt(0); }
    void TearDown() override { PlayDriver::End(); }

    // A start of the game `hours` after the first one, on the same store: its first scene.
    void StartAt(double hours) {
        PlayDriver::Begin();
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        docs.Use();
        WallClock::Freeze(First().AddHours(hours), 120);
        log.Clear();
        Scenes::Load(0);
        play.Frames(1);
        ASSERT_TRUE(AdManager::instance && NotificationController::instance) << log.Dump();
    }
    static DateTime First() {
        return *DateTime::FromFields(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    }

    static bool Shown(const std::string& name) { return SceneObject::Find(name) != nullptr; }
    static bool MenuShown() { return Scenes::Active().name == "Menupage"; }
    static bool GiftShowing() {
        return WelcomeGiftPage::instance && WelcomeGiftPage::instance->Object().ActiveInHierarchy();
    }
    static bool AdShowing() {
        return MenuAdPage::instance && MenuAdPage::instance->Object().ActiveInHierarchy();
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(Shown(name)) << name << " is not shown\n" << log.Dump();
        play.TapUi(name);
    }
    // The advert shows a second after the menu opens; its X springs in 2.5 s later.
    void CloseTheAdvert() {
        ASSERT_TRUE(UntilServed([] { return AdShowing(); })) << log.Dump();
        play.Seconds(3.2f);
        Press("CloseBtn");
        ASSERT_FALSE(AdShowing());
    }
    // The one reminder the push service holds: its message and when it is due.
    void ExpectOneReminder(int message, double dueHours) {
        const auto& posts = PushService::Posts();
        ASSERT_EQ(posts.size(), 1u) << log.Dump();
        EXPECT_EQ(posts[0].post["contents"]["en"],
                  NotificationController::instance->LocalNotifications.at(message));
        EXPECT_EQ(posts[0].post["send_after"], First().AddHours(dueHours).UniversalFullText());
    }

    platform::test::TempDir dir;
    ServedDocuments docs;
    LogCapture log;
    PlayDriver play;
};

}  // namespace

TEST_F(WholeRoadTest, TheFirstStartPlaysTheTutorialAndTheSecondOpensOnTheAdvert) {
    // First start: the gift, claimed.
    play.Seconds(1);
    ASSERT_TRUE(GiftShowing()) << log.Dump();
    Press("ClaimBtn");
    ASSERT_TRUE(UntilServed([] { return MenuShown(); })) << log.Dump();
    const int gifted = 1000 + content::FirstScene::WelcomeGiftReward;
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), gifted);
    CloseTheAdvert();
    ASSERT_FALSE(HasFatalFailure());

    // Level 1 from the grid, past the train page.
    Press("Playbtn");
    play.Seconds(0.6f);
    Press("Selecttrainbtn");
    play.Seconds(0.5f);
    ASSERT_TRUE(Levelselction::Obj && Levelselction::Obj->Object().ActiveInHierarchy());
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 0) << "level 2 is locked on a first run";
    Press("Level1");
    play.Frames(2);
    ASSERT_EQ(Scenes::Active().name, "LEVEL1") << log.Dump();
    const int reward = Levelselction::Rewardvalue;
    EXPECT_EQ(reward, 2000) << "the tutorial's reward";

    DriveTheTutorial(play);
    ASSERT_FALSE(HasFatalFailure()) << log.Dump();
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1) << "level 2 is open";
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), gifted + reward) << "the reward";
    play.Seconds(1);
    play.TapHud("Next");
    ASSERT_TRUE(play.Until([] { return MenuShown(); }, 3)) << log.Dump();
    play.Seconds(1);
    EXPECT_TRUE(Shown("Upgradepage")) << "back on the train page";
    EXPECT_EQ(Upgradepage::Obj->_Storetext->GetText(), std::to_string(gifted + reward));
    EXPECT_FALSE(AdShowing()) << "the advert showed once in this start";
    ExpectOneReminder(0, 48);

    // Second start, 50 hours later: no gift, and the advert's picture opens the menu at once.
    StartAt(50);
    ASSERT_FALSE(HasFatalFailure());
    const double start = Time::Now();
    bool gift = false;
    ASSERT_TRUE(UntilServed([&gift] {
        gift = gift || GiftShowing();
        return MenuShown();
    })) << log.Dump();
    EXPECT_LT(Time::Now() - start, 2) << "the picture cut the 8 s wait";
    EXPECT_FALSE(gift) << "no gift on a second start";
    CloseTheAdvert();
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), gifted + reward);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1);
    // The first reminder's moment has passed: the next message, 48 hours from now.
    ExpectOneReminder(1, 98);
}
