// The live-operations demo scenes played through their buttons: each screen's report, the
// demo coin balance, the in-game buttons' wake-up, the level-complete pop-up's Next and its
// doubling video, and the samples started without the first scene.
#include <string>

#include "content/scenes/SampleScenes.h"
#include "liveops/InGameSample.h"
#include "liveops/LevelCompleteSample.h"
#include "liveops/PreLFPage.h"
#include "platform/present/Text.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

using Page = AdManager::PageType;

// The samples run on top of the live-operations objects that the first scene created, so each test
// starts after the normal start sequence has finished. Scenes are then changed by loading or by
// tapping, and the results are read from labels found by name and from the lines each page writes
// to the log.
class SamplesTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();  // a later run: no welcome gift
        content::SampleScenes::Register();
        // The start sequence loads the menu on its own timer. Without waiting for it here, that
        // load could replace a sample scene in the middle of a test.
        ASSERT_GT(SecondsUntilMenu(), 0) << "the start sequence hands over first";
    }
    static void Go(const std::string& scene) {
        Scenes::Load(scene);
        Runtime::RunFrames(2);
    }
    static Ref<SceneObject> Obj(const std::string& name) { return SceneObject::Find(name); }
    // Many of these buttons change the scene, and a scene change needs frames to take effect, so
    // they are run after each tap.
    static void TapName(const std::string& name) {
        Tap(Obj(name));
        Runtime::RunFrames(2);
    }
    static std::string TextOf(const std::string& name) {
        return Obj(name)->GetComponent<Text>()->GetText();
    }
    // Counts since the last log.Clear(), so a test that expects one report has to clear the log
    // before the step it measures.
    [[nodiscard]] int Reports(Page page) const {
        return CountLines("----- RunActions pageType=" + PageTypeName(page));
    }
    static std::string Scene() { return Scenes::Active().name; }
    // An object that cannot be found counts as not showing, which lets a test ask about a pop-up
    // whatever scene is active.
    static bool Showing(const std::string& name) {
        Ref<SceneObject> o = Obj(name);
        return o && o->ActiveInHierarchy();
    }
    // Taps a button that opens a pop-up, and waits for its panel to arrive.
    static void Open(const std::string& button) {
        TapName(button);
        RunGameSeconds(0.5);
    }
    // Past the in-game buttons' 3 s wake-up.
    static void PlayLevel() {
        Go("InGameSample");
        RunGameSeconds(3.1);
    }
};

}  // namespace

// Each row starts on the screen the row before it ended on, so the order of the rows is part of
// the test. Upgrade, for example, is left once by BackBtn and entered again by Level3 before Car2
// starts the game.
TEST_F(SamplesTest, EachScreenReportsItselfOnceAndTheButtonsWalkTheDemo) {
    struct Step {
        const char* tap;  // "" to load `scene` directly
        const char* scene;
        Page page;
    } steps[] = {
        {"", "MenuSample", Page::Menu},
        {"PlayClickBtn", "LevelSelectionSample", Page::LvlSelection},
        {"BackBtn", "MenuSample", Page::Menu},
        {"PlayClickBtn", "LevelSelectionSample", Page::LvlSelection},
        {"Level3", "UpgradeSample", Page::Upgrade},
        {"BackBtn", "LevelSelectionSample", Page::LvlSelection},
        {"Level3", "UpgradeSample", Page::Upgrade},
        {"Car2", "InGameSample", Page::InGame},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.scene) + " by " + s.tap);
        // Cleared for each step so that the count of 1 belongs to this visit; the menu and the
        // level selection are entered more than once.
        log.Clear();
        if (*s.tap == '\0')
            Go(s.scene);
        else
            TapName(s.tap);
        EXPECT_EQ(Scene(), s.scene);
        EXPECT_EQ(Reports(s.page), 1) << log.Dump();
    }
    // The number comes from the Level3 button two screens earlier and has to survive the upgrade
    // screen.
    EXPECT_EQ(InGameSample::CurrentLvl, 3);
    EXPECT_EQ(TextOf("LvlNo"), "Level3");

    // The pop-ups report when they open, not before.
    RunGameSeconds(3.1);
    // The log was last cleared before the tap on Car2, so this covers the whole time since the
    // level was entered.
    EXPECT_EQ(Reports(Page::LC) + Reports(Page::LF) + Reports(Page::PreLF), 0);
    Open("LCBtn");
    EXPECT_TRUE(Showing("LevelCompleteSample"));
    EXPECT_EQ(Reports(Page::LC), 1);
    TapName("RetryBtn");
    EXPECT_EQ(Scene(), "InGameSample");
    EXPECT_EQ(TextOf("LvlNo"), "Level3") << "Retry keeps the level";

    // Retry entered the scene anew, so the buttons' wake-up runs again and has to be waited out a
    // second time.
    RunGameSeconds(3.1);
    log.Clear();
    Open("LFBtn");
    EXPECT_EQ(Reports(Page::PreLF), 1);
    EXPECT_EQ(PreLFPage::instance->Desc->GetText(), "You Crashed");
    EXPECT_TRUE(Showing("WatchToContinueBtn"));
    EXPECT_FALSE(Showing("ContinueBtn"));
    RunGameSeconds(1.1);  // the close button grows after 0.5 s over 0.5 s
    Tap(PreLFPage::instance->CloseBtn);
    Runtime::RunFrames(2);
    EXPECT_FALSE(Showing("PreLFPage"));
    // The level-fail pop-up follows the closing of this page with a short wait, so it is looked
    // for only after half a second.
    RunGameSeconds(0.5);
    EXPECT_TRUE(Showing("LevelFailSample"));
    EXPECT_EQ(Reports(Page::LF), 1);
    TapName("CloseBtn");
    EXPECT_EQ(Scene(), "MenuSample");
}

TEST_F(SamplesTest, TheMenuShowsTheDemoBalanceAndARewardedVideoAddsAThousand) {
    Go("MenuSample");
    EXPECT_EQ(TextOf("CoinsTxt"), "Coins:100");
    // The 100 on the label is a default used when the key is absent; showing it must not store it.
    EXPECT_FALSE(Prefs::HasKey("MyCoins")) << "only a reward path writes it";

    TapName("WatchVideoBtn");
    Manager().VideoWatchedSuccessfully(false);
    EXPECT_EQ(TextOf("CoinsTxt"), "Coins:100");
    EXPECT_FALSE(Prefs::HasKey("MyCoins"));

    // The successful result adds 1000 to that default, giving 1100, and this is the moment the key
    // is first written.
    TapName("WatchVideoBtn");
    Manager().VideoWatchedSuccessfully(true);
    EXPECT_EQ(TextOf("CoinsTxt"), "Coins:1100");
    EXPECT_EQ(Prefs::GetInt("MyCoins"), 1100);
    EXPECT_TRUE(CoinsShowing());
    EXPECT_EQ(CoinsAddedPopUp::instance->Desc->GetText(), "Thank you for Watching!");

    Go("LevelSelectionSample");
    EXPECT_EQ(TextOf("CoinsTxt"), "Coins:1100") << "the balance stays across screens";
}

TEST_F(SamplesTest, TheInGameButtonsWakeAfterThreeSecondsAndTheLevelStartsAtZero) {
    Go("InGameSample");
    EXPECT_EQ(TextOf("LvlNo"), "Level0") << "straight after a start";
    // The taps come at about 2.8 s and must open nothing. The 0.3 s after them passes the 3 s
    // mark, and the same LCBtn then works.
    RunGameSeconds(2.8);
    TapName("LCBtn");
    TapName("LFBtn");
    EXPECT_FALSE(Showing("LevelCompleteSample"));
    EXPECT_FALSE(Showing("PreLFPage"));
    RunGameSeconds(0.3);
    TapName("LCBtn");
    EXPECT_TRUE(Showing("LevelCompleteSample"));
}

TEST_F(SamplesTest, NextPlaysTheNextLevelAndTheDoublingVideoDoublesTheShownCoins) {
    // Set before the scene is loaded, since the level takes its number from this static. Next then
    // raises it by one, from 4 to 5.
    InGameSample::CurrentLvl = 4;
    PlayLevel();
    Open("LCBtn");
    EXPECT_EQ(LevelCompleteSample::instance->CoinsTxt->GetText(), "1000");
    TapName("DoubleRewardBtn");
    Manager().VideoWatchedSuccessfully(false);
    EXPECT_EQ(LevelCompleteSample::instance->CoinsTxt->GetText(), "1000");
    // Each video doubles the number on the label, not the original reward: 1000 becomes 2000 and
    // then 4000, where adding 1000 each time would give 3000.
    for (const char* shown : {"2000", "4000"}) {
        TapName("DoubleRewardBtn");
        Manager().VideoWatchedSuccessfully(true);
        EXPECT_EQ(LevelCompleteSample::instance->CoinsTxt->GetText(), shown);
    }
    EXPECT_FALSE(Prefs::HasKey("MyCoins")) << "the doubled coins are only shown";

    TapName("NextBtn");
    EXPECT_EQ(Scene(), "InGameSample");
    EXPECT_EQ(TextOf("LvlNo"), "Level5");
    RunGameSeconds(3.1);
    Open("LCBtn");
    // The doubling belonged to the finished level, so the next pop-up starts from 1000 again.
    EXPECT_EQ(LevelCompleteSample::instance->CoinsTxt->GetText(), "1000");
}

TEST_F(SamplesTest, WithoutTheFirstSceneTheReportsAndCallsAreSkippedWithAnError) {
    // The reset drops the objects that SetUp created through the first scene. The systems and the
    // sample scenes are then set up by hand, and the first scene is left out on purpose.
    Runtime::Reset();
    PresentSystems::Ensure();
    content::SampleScenes::Register();
    Go("MenuSample");
    EXPECT_EQ(TextOf("CoinsTxt"), "Coins:100");
    EXPECT_TRUE(log.Has(LogLevel::Error, "no live-operations objects")) << log.Dump();
    log.Clear();
    TapName("WatchVideoBtn");
    TapName("LBClickBtn");
    // One error for each of the two taps: a call that finds no manager is logged once and skipped.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
    TapName("PlayClickBtn");
    EXPECT_EQ(Scene(), "LevelSelectionSample") << "the demo itself goes on";
}
