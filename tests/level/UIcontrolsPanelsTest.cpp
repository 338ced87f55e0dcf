/*
 * Checks the panels that end or interrupt a level: the stars, figures and reward on completion,
 * the fail and resume panels, and the buttons back to the menu. Complete sets the elapsed and
 * remaining time and calls ShowLevelcomplete directly, so most cases need no playing time. Results
 * go to the saved preferences and build up within a case, so a later completion is judged against
 * the stars stored by an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/Levelselction.h"
#include "frontend/Upgradepage.h"
#include "level/UIcontrols.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "tests/level/HudScene.h"
#include "tests/services/PrefsTestTools.h"

using namespace platform;
using hudtest::HudTest;

namespace {

class UIcontrolsPanelsTest : public HudTest {
  protected:
    // Every save key with its stored value, as text.
    static std::vector<std::string> SaveModel() {
        // Absent keys read as "<missing>", and absent cash as -1, so a key that is newly created
        // shows up as a change as well.
        std::vector<std::string> out;
        for (const std::string* key :
             {&Upgradepage::AlltrainsStatus, &Upgradepage::Totallevelsunlocked,
              &Upgradepage::Totallevelsplayed, &Upgradepage::Levelsstarsunlocked,
              &Upgradepage::Tutorialcheck, &Upgradepage::Leveltutorialcheck,
              &Upgradepage::Handanimshown}) {
            out.push_back(*key + "=" + Prefs::GetString(*key, "<missing>"));
        }
        out.push_back("TotalCash=" + std::to_string(Prefs::GetInt(Upgradepage::TotalCash, -1)));
        return out;
    }
    void Complete(int elapsed, int remaining) {
        hud->TotaltimeSpendonLevel = elapsed;
        hud->Targetseconds = remaining;
        hud->ShowLevelcomplete();
    }
};

}  // namespace

// The limits belong to the better grade: with 150 s left, 150 s elapsed still gives three stars
// and 210 s still gives two, while one second more loses a star. With 0 on both sides the times
// are equal, which gives three.
TEST_F(UIcontrolsPanelsTest, StarsComeFromTheElapsedTimeAgainstTheTimeLeft) {
    BuildLevel();
    struct Case {
        int elapsed, remaining, stars;
    } cases[] = {{150, 150, 3}, {151, 150, 2}, {210, 150, 2}, {211, 150, 1}, {0, 0, 3}};
    for (const Case& c : cases) {
        Complete(c.elapsed, c.remaining);
        EXPECT_EQ(hud->Starscollected, c.stars)
            << c.elapsed << " s against " << c.remaining << " s left";
    }
}

TEST_F(UIcontrolsPanelsTest, FinishingHalfwayThroughTheCountdownGivesThreeStars) {
    BuildLevel({.level = 4, .levelSeconds = 300});
    RunGameSeconds(149.5);
    // After 149.5 s the counter already reads 150, half of the 300 s. That is the last value that
    // earns three stars, so one extra tick would fail the case.
    ASSERT_EQ(hud->TotaltimeSpendonLevel, 150);
    hud->ShowLevelcomplete();
    EXPECT_EQ(hud->Starscollected, 3);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(4), 3);
    EXPECT_TRUE(On(hud->Levelcomplete));
    EXPECT_TRUE(hud->Levelcomplete->GetComponent<AudioSource>()->IsPlaying()) << "the jingle";
    EXPECT_FALSE(hud->IsCalling("ShowTimer"));
    EXPECT_FALSE(On(hud->Verticalset) || On(hud->TimerText)) << "the driving HUD is hidden";
}

TEST_F(UIcontrolsPanelsTest, TheFiguresShowStopsTimeOnePassengerCountAndTheReward) {
    Levelselction::Rewardvalue = 750;
    BuildLevel();
    hud->Totalstops = 2;
    // 125 s are 2 minutes and 5 seconds, shown as "2 : 5" without a leading zero.
    Complete(125, 100);
    EXPECT_EQ(hud->NoofStopstext->GetText(), "2");
    EXPECT_EQ(hud->Totalstationtext->GetText(), "2");
    EXPECT_EQ(hud->Totaltimetext->GetText(), "2 : 5");
    EXPECT_EQ(hud->Totaltimetravelledtext->GetText(), "2 : 5");
    EXPECT_EQ(hud->Rewardtext->GetText(), "750");
    EXPECT_EQ(hud->Totalrewardtext->GetText(), "750");
    // The passenger count is drawn at random for each completion. Repeating it gives a wrong
    // range, or two separate draws for the two texts, more chances to show.
    for (int run = 0; run < 20; ++run) {
        Complete(125, 100);
        const std::string shown = hud->Noofpassengerstext->GetText();
        EXPECT_EQ(hud->Totalpassengertravelledtext->GetText(), shown)
            << "both sets show the same draw";
        const int n = std::stoi(shown);
        EXPECT_TRUE(n >= 70 && n <= 149) << n;
    }
}

TEST_F(UIcontrolsPanelsTest, CompletionOpensTheNextLevelAndPaysOnlyWhenTheStarsImprove) {
    Levelselction::Rewardvalue = 500;
    BuildLevel({.level = 5});
    // The cash starts at 1000 and each improvement pays the reward of 500: 1500 after the first
    // star, 2000 after the second. A worse or equal result pays nothing.
    Complete(400, 100);  // 1 star, first completion
    EXPECT_EQ(Levelselction::GetLevelStatus(6), 1);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 1);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 1500);
    Complete(120, 100);  // 2 stars: better, paid again
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 2);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 2000);
    Complete(400, 100);  // 1 star: worse, nothing changes
    Complete(120, 100);  // 2 stars: equal, nothing changes
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 2);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 2000);
}

// The coins write fails as a kill after the stars would stop it: the file must then hold
// neither the new stars nor the unlock, so the next start still pays the reward.
TEST_F(UIcontrolsPanelsTest, TheUnlockStarsAndCoinsReachTheFileTogetherOrNotAtAll) {
    Levelselction::Rewardvalue = 500;
    BuildLevel({.level = 5});
    const std::string store = dir.File("prefs.db");
    // Only the write of the cash is refused. The other two writes of the transaction, the unlock
    // and the stars, must be dropped with it.
    test::RefuseWrites(store, Upgradepage::TotalCash);
    Complete(400, 100);
    EXPECT_TRUE(log.HasError("PREFS: could not save a transaction of 3 write(s)")) << log.Dump();
    test::AllowWrites(store);
    // Closing and reopening makes the following reads come from the file instead of values still
    // held in memory.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 0) << "the stars were kept without the coins";
    EXPECT_EQ(Levelselction::GetLevelStatus(6), 0);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 1000);

    // With no stars stored, the same result counts as a first completion again and pays 1000 +
    // 500.
    Complete(400, 100);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 1);
    EXPECT_EQ(Levelselction::GetLevelStatus(6), 1);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 1500);
}

TEST_F(UIcontrolsPanelsTest, TheLastLevelOpensNothingAndAnOpenNextLevelIsLeftAsStored) {
    BuildLevel({.level = 90});
    const std::string before = Prefs::GetString(Upgradepage::Totallevelsunlocked);
    Complete(10, 100);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked), before);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(90), 3);

    // Any character but '0' reads as open; an open next level is not rewritten.
    std::string opened = Prefs::GetString(Upgradepage::Totallevelsunlocked);
    // Levels count from 1 and characters from 0, so level 90 is at index 89. Rewriting the entry
    // as '1' would lose the 'x' and show in the comparison.
    opened[89] = 'x';  // level 90
    Prefs::SetString(Upgradepage::Totallevelsunlocked, opened);
    UIcontrols::LevelNumber = 89;
    Complete(10, 100);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked), opened);
}

TEST_F(UIcontrolsPanelsTest, TheFailPanelStopsTheTrainAndLeavesEverySaveKeyUnchanged) {
    BuildLevel();
    // One hundred characters, with two stars for level 2, so that clearing or overwriting the
    // stars would be noticed.
    Prefs::SetString(Upgradepage::Levelsstarsunlocked,
                     "0" + std::string(1, '2') + std::string(98, '0'));
    const auto before = SaveModel();
    // Puts the train in a driving state first, otherwise the stop checked below could already have
    // been there.
    Controlsdrag::Dragvalue = 2;
    engine->Isbrake = false;
    hud->ShowLevelFail();
    EXPECT_EQ(SaveModel(), before);
    EXPECT_TRUE(On(hud->Levelfail));
    EXPECT_FALSE(On(hud->Levelcomplete) || On(resumeObject));
    EXPECT_TRUE(hud->Levelfail->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_EQ(Controlsdrag::Dragvalue, 0);
    EXPECT_TRUE(engine->Isbrake && engine->IsEngingIdle && body0->IsKinematic() &&
                body1->IsKinematic());
    EXPECT_FALSE(hud->IsCalling("ShowTimer"));
}

TEST_F(UIcontrolsPanelsTest, TheResumePageOpensOncePerStop) {
    BuildLevel();
    hud->Showsresumepagenow();
    hud->Showsresumepagenow();
    int lines = 0;
    // The comparison is made before the addition, so each matching entry adds 1.
    for (auto& e : log.Entries()) lines += e.text == "Exists in resumepage...";
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(On(resumeObject));
    EXPECT_TRUE(page->_Thiscanvas->IsEnabled() && page->_Thisgraphicraycaster->IsEnabled());
    EXPECT_TRUE(On(page->Watchvideobtn));
}

// Two handlers are called through a member pointer and two are reached by tapping their button. In
// either case the menu must be loaded with time running normally.
TEST_F(UIcontrolsPanelsTest, PanelButtonsReturnToTheMenu) {
    struct Case {
        const char* name;
        void (UIcontrols::*bound)();
        const char* tap;
    } cases[] = {{"Next", nullptr, "Next"},
                 {"LevelfailRetryFunc", &UIcontrols::LevelfailRetryFunc, nullptr},
                 {"LevelCompleteNextfunc", &UIcontrols::LevelCompleteNextfunc, nullptr},
                 {"LevelfailHome", nullptr, "LevelfailHome"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case needs a fresh level, since the one before has left for the menu. The calls
        // stay paired: this TearDown closes GoogleTest's own SetUp, and its final TearDown closes
        // the last SetUp made here.
        TearDown();
        SetUp();
        BuildLevel();
        if (c.bound) {
            (hud.Get().*c.bound)();
        } else {
            // The panel that holds the button must be open before the tap. The std::string makes
            // this a comparison of text, not of pointers, and tap is not null in this branch
            // because the cases without one have bound set.
            c.tap == std::string("Next") ? hud->ShowLevelcomplete() : hud->ShowLevelFail();
            Tap(c.tap);
        }
        Runtime::Frame();
        EXPECT_EQ(Scenes::Active().name, "Menupage");
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

TEST_F(UIcontrolsPanelsTest, PauseHomeClickedShowsTheFailPanel) {
    BuildLevel();
    Tap("Pause");
    hud->PauseHomeClicked();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(On(hud->Pauseset));
    EXPECT_TRUE(On(hud->Levelfail));
    // The frame gives a scene change the chance to happen, so the check proves that the level is
    // still active behind the fail panel.
    Runtime::Frame();
    EXPECT_EQ(Scenes::Active().name, "LevelScene");
}
