// Page reports and the ad books: the network rotations (read back from the turn's own log
// lines), the interstitial spacing by game time, the per-page switches and delays, and the
// level-complete prompt.
#include <array>
#include <string>
#include <vector>

#include "liveops/PlayServicesController.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

using Page = AdManager::PageType;

class AdBookkeepingTest : public LiveOpsTest {
  protected:
    // A later run, so no gift page is in the way; the books start from the scene's values.
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();
        // Cleared last, so that lines written during the two starts cannot satisfy a check in a
        // test.
        log.Clear();
    }
    // The slot each of `turns` interstitial turns reports, with the spacing off.
    std::vector<int> InterstitialSlots(int turns) {
        // With no spacing every turn is due at once. The 0 stays in the manager after the call, so
        // a test that needs the spacing again has to set AdDelay itself.
        Manager().AdDelay = 0;
        std::vector<int> slots;
        for (int i = 0; i < turns; ++i) {
            // Clearing before each turn ties the number to that turn. It also drops earlier lines,
            // so a test must check those before it calls this helper.
            log.Clear();
            Manager().ShowAd();
            slots.push_back(LastNumberAfter("AdIndexAtRAdsList="));
        }
        return slots;
    }
    std::vector<int> VideoSlots(int turns) {
        std::vector<int> slots;
        for (int i = 0; i < turns; ++i) {
            log.Clear();
            // The arguments are stored by the manager, so calling this helper replaces any reward
            // a test has set with 10 and Coins.
            Manager().ShowRewardVideo(10, AdManager::RewardType::Coins);
            slots.push_back(LastNumberAfter("AdIndexAtVideoRAdsList="));
        }
        return slots;
    }
    [[nodiscard]] int LastNumberAfter(const std::string& label) const {
        // This value comes back when no line holds the label. It differs from every slot number
        // and from the -1 reported for an empty list.
        int value = -99;
        for (auto& e : log.Entries()) {
            auto at = e.text.find(label);
            // Later matches overwrite earlier ones, so the last line wins. std::stoi stops at the
            // first character that is not part of the number, so text after it does no harm, but
            // it throws if no number follows the label.
            if (at != std::string::npos) value = std::stoi(e.text.substr(at + label.size()));
        }
        return value;
    }
    // The line covers more than the spacing: a turn whose slot has no entry in the list logs it
    // too, even with AdDelay at 0.
    [[nodiscard]] bool Waited() const {
        return log.HasError("------- Wait for addelay or Ads Not Activated");
    }
};

}  // namespace

TEST_F(AdBookkeepingTest, TheRotationsVisitTheirListsAsTheTablesSay) {
    struct Case {
        const char* name;
        std::vector<int> list;
        // A step moves on until it finds a code other than 0, but looks at no more than three
        // slots. With {0, 0, 0, 0, 2} the start looks at 0, 1 and 2 and stays on 2. The next step
        // looks at 3 and finds the code in 4, and the one after looks at 0, 1 and 2 again.
        std::vector<int> slots;  // reported by successive turns after SetInitialAdIndex
    } cases[] = {
        {"the defaults cycle", {1, 2, 3}, {0, 1, 2, 0, 1}},
        {"zero slots are skipped", {0, 2, 0}, {1, 1, 1}},
        {"a step visits at most three slots", {0, 0, 0, 0, 2}, {2, 4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Manager().RotationAdsList = c.list;
        Manager().RotationVideoAdsList = c.list;
        // Assigning a list does not move the slot, so both rotations must be started again before
        // their turns are counted.
        Manager().SetInitialAdIndex();
        EXPECT_EQ(InterstitialSlots(static_cast<int>(c.slots.size())), c.slots);
        EXPECT_EQ(VideoSlots(static_cast<int>(c.slots.size())), c.slots);
    }
}

TEST_F(AdBookkeepingTest, AZeroCodeTurnIsNotActivatedYetStillCounts) {
    Manager().RotationAdsList = {0, 0, 0, 0, 2};
    Manager().SetInitialAdIndex();  // stops on slot 2, a zero code
    Manager().AdDelay = 0;
    // The clock moves on by a second, so a stamp taken at the start would miss the 1e-3 tolerance
    // below.
    RunGameSeconds(1);
    Manager().ShowAd();
    EXPECT_TRUE(log.HasError("----------- Ads Not Activated"));
    EXPECT_FALSE(Waited());
    EXPECT_NEAR(Manager().LastAdShownTime, Time::Now(), 1e-3) << "the turn is stamped";
}

TEST_F(AdBookkeepingTest, AListShorterThanItsSlotIsNeverReadPastItsEnd) {
    Manager().SetInitialAdIndex();
    // Two turns take the slot from 0 over 1 to 2, and the helper leaves the spacing at 0. The
    // waiting line checked below therefore comes from the short list and not from the time.
    InterstitialSlots(2);  // the slot is now 2
    VideoSlots(2);
    // A failed document read leaves shorter lists without a new SetInitialAdIndex.
    Manager().RotationAdsList = {3};
    Manager().RotationVideoAdsList = {3};
    log.Clear();
    Manager().ShowAd();
    EXPECT_TRUE(Waited()) << log.Dump();
    // Slot 2 does not exist in a list of one, so the code is reported as -1 instead of being read.
    EXPECT_TRUE(log.Has(LogLevel::Info, ":::Adindex=2:::AdType=-1:::count=1")) << log.Dump();
    EXPECT_EQ(InterstitialSlots(1), std::vector<int>{2}) << "the slot stays";

    Manager().ShowRewardVideo(25, AdManager::RewardType::DoubleCoins);
    // This has to be checked before VideoSlots runs, since that call stores its own reward.
    EXPECT_EQ(Manager().VideoRewardCoins, 25) << "the arguments are stored before the turn ends";
    EXPECT_EQ(Manager().VideoRewardType, AdManager::RewardType::DoubleCoins);
    EXPECT_EQ(VideoSlots(1), std::vector<int>{2});

    // The next rotation step wraps into the list.
    Manager().setNextInterstitialAdIndex();
    // From slot 2 the step wraps to 0, the only slot there is, so every later turn reports 0
    // again.
    EXPECT_EQ(InterstitialSlots(2), (std::vector<int>{0, 0}));
}

TEST_F(AdBookkeepingTest, EmptyListsEndTheirTurnsWithoutAStep) {
    Manager().RotationAdsList.clear();
    Manager().RotationVideoAdsList.clear();
    // With nothing to choose from the slot becomes -1, and the turn below reports it together with
    // a count of 0.
    Manager().SetInitialAdIndex();
    Manager().ShowAd();
    EXPECT_TRUE(Waited());
    EXPECT_TRUE(log.Has(LogLevel::Info, ":::Adindex=-1:::AdType=-1:::count=0")) << log.Dump();
    Manager().ShowRewardVideo(5, AdManager::RewardType::Coins);
    EXPECT_EQ(Manager().VideoRewardCoins, 5);
    // The video turn ends before its own log line, but the reward arguments are stored by then.
    EXPECT_FALSE(log.Has(LogLevel::Info, "Rewarded video turn"));
}

TEST_F(AdBookkeepingTest, InterstitialTurnsAreSpacedByGameTimeAndAPauseDoesNotCount) {
    // A level-complete report 30 s after launch: due at once, network 1, the slot moves to 1.
    RunGameSeconds(30 - Time::Now());
    // RunActions only schedules the turn, so a frame has to run before its log lines can be
    // checked.
    Manager().RunActions(Page::LC, 3, 0);
    Runtime::Frame();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Interstitial turn: the third ad network")) << log.Dump();
    EXPECT_NEAR(Manager().LastAdShownTime, 30, 0.05);
    EXPECT_FALSE(Waited());

    // 60 s later a level-fail report waits: 90 s have not passed.
    RunGameSeconds(60);
    log.Clear();
    Manager().RunActions(Page::LF, 3, 0);
    Runtime::Frame();
    EXPECT_TRUE(Waited());
    EXPECT_TRUE(log.Has(LogLevel::Info, "AdIndexAtRAdsList=1")) << "the slot stays";

    // A long pause brings the next turn no nearer.
    Time::SetTimeScale(0);
    // These 2400 frames add no game time, so the clock is still at about 90 s.
    Runtime::RunFrames(60 * 40);
    Time::SetTimeScale(1);
    log.Clear();
    Manager().RunActions(Page::LF, 3, 0);
    Runtime::Frame();
    EXPECT_TRUE(Waited());

    // This brings the clock to 120 s, 90 s after the stamp. The turn uses slot 1, which neither of
    // the waiting turns moved.
    RunGameSeconds(30);
    log.Clear();
    Manager().RunActions(Page::LF, 3, 0);
    Runtime::Frame();
    EXPECT_TRUE(log.Has(LogLevel::Info, "Interstitial turn: the mobile-ads network")) << log.Dump();
}

TEST_F(AdBookkeepingTest, EachPageTakesItsTurnByItsSwitchAndItsDelay) {
    struct Case {
        const char* name;
        Page page;
        // In these cases a switch that is on holds its position counted from 1, and one that is
        // off holds 0. {1, 2, 0, 4, 0, 6} differs from the defaults only in the second switch,
        // which turns on level selection.
        std::array<int, 6> switches;
        bool requests;  // an interstitial pre-request
        float turnAt;   // seconds to its "ShowAd" turn; < 0 none
    } cases[] = {
        {"menu, defaults: only the video request", Page::Menu, {1, 0, 0, 4, 0, 6}, false, -1},
        {"menu, level selection on", Page::Menu, {1, 2, 0, 4, 0, 6}, true, -1},
        {"in game, defaults", Page::InGame, {1, 0, 0, 4, 0, 6}, true, -1},
        {"in game, all off", Page::InGame, {1, 0, 0, 0, 0, 0}, false, -1},
        {"level selection, off by default", Page::LvlSelection, {1, 0, 0, 4, 0, 6}, false, -1},
        {"level selection, on", Page::LvlSelection, {1, 2, 0, 4, 0, 6}, false, 4},
        {"upgrade waits the level selection delay", Page::Upgrade, {1, 0, 3, 4, 0, 6}, false, 4},
        {"level complete waits its delay", Page::LC, {1, 0, 0, 4, 0, 6}, false, 2},
        {"level fail waits its delay", Page::LF, {1, 0, 0, 4, 0, 6}, false, 6},
        {"pre-level-fail, off by default", Page::PreLF, {1, 0, 0, 4, 0, 6}, false, -1},
        {"pre-level-fail, on", Page::PreLF, {1, 0, 0, 4, 5, 6}, false, 8},
        {"a page type out of range only logs", static_cast<Page>(9), {1, 2, 3, 4, 5, 6}, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new run for each case keeps a turn scheduled by one case from being counted in the
        // next.
        Restart();
        Manager().AdInPages = c.switches;
        // All the delays differ, so the second at which a turn comes shows which of them was read.
        // The upgrade page comes at 4 s, which is the level selection delay.
        Manager().LsAdDelay = 4;
        Manager().LcAdDelay = 2;
        Manager().LfAdDelay = 6;
        Manager().PreLfAdDelay = 8;
        Manager().UpgradeAdDelay = 99;  // read by nothing
        log.Clear();
        Manager().RunActions(c.page, 1, 0);
        // The pre-request is checked before any game time runs, so it must come from RunActions
        // itself.
        EXPECT_EQ(log.Has(LogLevel::Info, "-------Gameconcontroller RequestAd"), c.requests);
        EXPECT_TRUE(log.Has(LogLevel::Info, "----- RunActions pageType=" + PageTypeName(c.page)));
        if (c.turnAt < 0) {
            // Ten seconds are longer than the longest delay in use, 8 s, so a turn scheduled by
            // mistake would show up.
            RunGameSeconds(10);
            EXPECT_EQ(CountLines("------------ Show Ad"), 0);
            continue;
        }
        // The two runs bracket the delay: for 4 s there is no turn at 3.95 s and exactly one at
        // 4.05 s.
        RunGameSeconds(c.turnAt - 0.05);
        EXPECT_EQ(CountLines("------------ Show Ad"), 0);
        RunGameSeconds(0.1);
        EXPECT_EQ(CountLines("------------ Show Ad"), 1);
    }
    EXPECT_EQ(PageTypeName(static_cast<Page>(9)), "9");
}

TEST_F(AdBookkeepingTest, APreRequestBeforeTheSpacingEndsWaitsHalfTheRest) {
    Manager().AdDelay = 0;
    Manager().ShowAd();  // stamps now
    // The delay is raised only after the turn is stamped, so the full 90 s are left. Half of that
    // is 45 s: the call is still pending at 44.9 s and gone at 45.1 s.
    Manager().AdDelay = 90;
    Manager().RequestAd();
    EXPECT_TRUE(Manager().IsCalling("RequestAdWithDelay"));
    RunGameSeconds(44.9);
    EXPECT_TRUE(Manager().IsCalling("RequestAdWithDelay"));
    RunGameSeconds(0.2);
    EXPECT_FALSE(Manager().IsCalling("RequestAdWithDelay"));

    // About 45 s of the spacing are still left, so it is the missing network that keeps a new wait
    // from being scheduled.
    Settings::Set("reachability", "none");
    log.Clear();
    Manager().RequestAd();
    EXPECT_TRUE(log.Has(LogLevel::Info, "-------Gameconcontroller RequestAd"));
    EXPECT_FALSE(Manager().IsCalling("RequestAdWithDelay")) << "offline it ends after its log";
}

TEST_F(AdBookkeepingTest, TheLevelCompletePromptPrefersRatingAndNeedsTheNetwork) {
    struct Case {
        const char* name;
        const char* reachability;
        const char* isRated;  // null: absent
        const char* isShared;
        int level;
        const char* scheduled;  // null: nothing
    } cases[] = {
        {"not yet rated: rating first", "lan", nullptr, nullptr, 5, "ShowRatePopUp"},
        {"rated: sharing", "lan", "true", nullptr, 5, "ShowSharePopUp"},
        {"rated and shared", "lan", "true", "true", 5, nullptr},
        {"only in the sharing list", "carrier", nullptr, nullptr, 7, "ShowSharePopUp"},
        {"in neither list", "lan", nullptr, nullptr, 6, nullptr},
        {"offline", "none", nullptr, nullptr, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Settings::Set("reachability", c.reachability);
        // The keys are removed rather than set to a value, because an absent key is a case of its
        // own.
        Prefs::DeleteKey("IsRated");
        Prefs::DeleteKey("IsFBShared");
        if (c.isRated) Prefs::SetString("IsRated", c.isRated);
        if (c.isShared) Prefs::SetString("IsFBShared", c.isShared);
        // Level 5 is in both lists, 7 only in the sharing list and 6 in neither. Rating is tried
        // first, so level 5 reaches sharing only once it is rated.
        Manager().RatingPopInLevels = {5};
        Manager().SharingPopInLevels = {5, 7};
        // The return value has to agree with the schedule: true exactly when one of the two
        // prompts is pending.
        EXPECT_EQ(Manager().CheckAndDisplayPopUp(c.level), c.scheduled != nullptr);
        EXPECT_EQ(Manager().IsCalling("ShowRatePopUp"),
                  c.scheduled && std::string(c.scheduled) == "ShowRatePopUp");
        EXPECT_EQ(Manager().IsCalling("ShowSharePopUp"),
                  c.scheduled && std::string(c.scheduled) == "ShowSharePopUp");
        RunGameSeconds(1.05);
        EXPECT_FALSE(Manager().IsCalling()) << "the prompt comes after one second";
    }
}

TEST_F(AdBookkeepingTest, ALevelCompleteReportsTheAchievementLevelAtItsFirstListing) {
    // Level 4 stands at index 1 and again at index 2, and only the first is reported. Level 3 is
    // not listed, so its report gives no index line.
    PlayServicesController::instance->UnlockAchievementsInLvls = {2, 4, 4};
    Manager().RunActions(Page::LC, 4, 0);
    EXPECT_TRUE(log.Has(LogLevel::Info, "--------------- CheckUnlockAchievement 1111 lvlno=4"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "--------------- CheckUnlockAchievement 22222222 indx=1"));
    log.Clear();
    Manager().RunActions(Page::LC, 3, 0);
    EXPECT_FALSE(log.Has(LogLevel::Info, "22222222"));

    // The level-complete reports above leave the sign-in check undone; the menu report is what
    // carries it out.
    EXPECT_FALSE(PlayServicesController::instance->IsCheckedSignIn);
    Manager().RunActions(Page::Menu, 1, 0);
    EXPECT_TRUE(PlayServicesController::instance->IsCheckedSignIn);
}
