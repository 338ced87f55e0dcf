// The start sequence on the real first scene: the welcome gift on a first run, the wait for the
// menu scene (8 s, or the next frame when the menu-advert picture is there), the menu loaded once
// per process, the loading panel on every menu entry, the session count and its label.
#include <string>

#include "liveops/MenuAdPage.h"
#include "liveops/Session_N_PageNav_CountDisplay.h"
#include "platform/present/Button.h"
#include "platform/present/Text.h"
#include "platform/present/Texture.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

class StartSequenceTest : public LiveOpsTest {
  protected:
    static Ref<SceneObject> Gift(const std::string& part) {
        return Part("PopUps/WelcomeGiftPage/PopUp/" + part);
    }
    // Lets the pop-in finish so the buttons sit where the player sees them.
    static void SettleEntrance() { RunGameSeconds(0.6); }
    static Sprite APicture() {
        return Sprite::FromTexture(
            Texture::Create("advert", 4, 4, std::vector<std::uint8_t>(64, 255)));
    }
};

}  // namespace

TEST_F(StartSequenceTest, AFirstRunShowsTheGiftWithTheKeyStoredAndTheLoadingPanelHidden) {
    EXPECT_TRUE(GiftShowing());
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Prefs::GetString("IsGotWelcomeGift"), "true") << "stored before the page shows";
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 1);
    EXPECT_EQ(Manager().Object().Name(), "AdManager");
    EXPECT_TRUE(log.Has(LogLevel::Info, "------Give welcome gift"));
    EXPECT_FALSE(CoinsShowing());
    EXPECT_EQ(Coins(), 1000) << "the save defaults exist before any reward";
    RunGameSeconds(20);
    EXPECT_FALSE(MenuLoaded()) << "the menu waits for the gift page";
}

TEST_F(StartSequenceTest, ClosingTheGiftPageLoadsTheMenuEightSecondsLaterClaimedOrNot) {
    struct Case {
        const char* name;
        const char* button;
        int coins;
    } cases[] = {
        {"claim", "ClaimBtn", 1000 + content::FirstScene::WelcomeGiftReward},
        {"close without claiming", "CloseBtn", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Restart();
        SettleEntrance();
        ASSERT_TRUE(GiftShowing());
        Tap(Gift(c.button));
        EXPECT_FALSE(GiftShowing());
        EXPECT_FALSE(CoinsShowing()) << "the gift is credited silently";
        EXPECT_EQ(Coins(), c.coins);
        EXPECT_TRUE(LoadingShown());
        EXPECT_NEAR(SecondsUntilMenu(), 8, 0.05);
        EXPECT_FALSE(LoadingShown()) << "the menu's entry hides the loading panel";
    }
}

TEST_F(StartSequenceTest, TheClaimButtonDisablesItselfSoTheGiftIsPaidOnce) {
    SettleEntrance();
    Tap(Gift("ClaimBtn"));
    EXPECT_FALSE(Gift("ClaimBtn")->GetComponent<Button>()->IsInteractable());
    WelcomeGiftPage::instance->Open();
    SettleEntrance();
    Tap(Gift("ClaimBtn"));
    EXPECT_EQ(Coins(), 1000 + content::FirstScene::WelcomeGiftReward);
    EXPECT_TRUE(GiftShowing()) << "a disabled claim button takes no tap";
}

TEST_F(StartSequenceTest, WithTheAdvertPictureThereTheMenuLoadsAtTheNextFrameAfterTheGift) {
    Manager().menuAdImg = APicture();
    SettleEntrance();
    Tap(Gift("CloseBtn"));
    EXPECT_FALSE(MenuLoaded());
    Runtime::Frame();  // the routine's zero wait ends here and asks for the switch
    Runtime::Frame();  // the switch
    EXPECT_TRUE(MenuLoaded());
}

TEST_F(StartSequenceTest, LaterRunsSkipTheGiftAndLoadTheMenuAfterEightSeconds) {
    // The first run ends on the gift page: the key is stored, so the gift is never offered again.
    Restart();
    EXPECT_FALSE(GiftShowing());
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 2);
    EXPECT_TRUE(log.Has(LogLevel::Info, "------OpenMenuScene"));
    EXPECT_NEAR(SecondsUntilMenu(), 8, 0.05);
    EXPECT_TRUE(log.Has(LogLevel::Info, "-------- CallToOpenMenuScene IsFromXml=False"));
}

TEST_F(StartSequenceTest, TheMenuIsLoadedOncePerProcessWhicheverRoutineComesFirst) {
    Restart();
    RunGameSeconds(2);
    // The document reader's routine when the picture arrives.
    Manager().StartRoutine(Manager().OpenMenuScene(0, true), "OpenMenuScene");
    Runtime::RunFrames(2);
    EXPECT_TRUE(MenuLoaded());
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "-------- CallToOpenMenuScene IsFromXml=True"));
    RunGameSeconds(10);  // the timed routine ends at its test
    EXPECT_EQ(CountLines("CallToOpenMenuScene"), 1);
    EXPECT_EQ(menuBuilds, 1);
    Manager().LoadFirstScene();  // once the menu is up nothing more happens
    RunGameSeconds(10);
    EXPECT_EQ(menuBuilds, 1);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(StartSequenceTest, TheRootSurvivesTheMenuAndEveryMenuEntryHidesTheLoadingPanel) {
    Restart();
    ASSERT_GT(SecondsUntilMenu(), 0);
    EXPECT_TRUE(AdManager::instance);
    EXPECT_TRUE(WelcomeGiftPage::instance && CoinsAddedPopUp::instance);
    // A return from a level: the panel was shown again meanwhile.
    Manager().Loading->SetActive(true);
    Scenes::Load("Menupage");
    Runtime::RunFrames(2);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(menuBuilds, 2);
}

TEST_F(StartSequenceTest, TheFirstScenesOwnLoadedEventChangesNothing) {
    Restart();
    ASSERT_TRUE(LoadingShown());
    Manager().OnSceneLoaded({content::FirstScene::Name, 0}, LoadMode::Single);
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(MenuLoaded());
}

TEST_F(StartSequenceTest, TheMenuAdvertOpensOnceAndOnlyWhenSwitchedOnWithAPicture) {
    struct Case {
        const char* name;
        int switchValue;
        bool picture;
        bool opens;
    } cases[] = {
        {"switched on, with a picture", 1, true, true},
        {"switched off", 0, true, false},
        {"no picture", 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Build("MenuAdPage", &Manager().GetTransform()).Add<MenuAdPage>();  // on the root
        Runtime::Frame();
        Manager().AdInPages[0] = c.switchValue;
        if (c.picture) Manager().menuAdImg = APicture();
        Manager().LoadFirstScene();
        ASSERT_GT(SecondsUntilMenu(), 0);
        EXPECT_EQ(MenuAdPage::instance->IsCalling("showMenuAd"), c.opens);
        RunGameSeconds(2);
        EXPECT_EQ(MenuAdPage::instance->Object().ActiveInHierarchy(), c.opens);
        MenuAdPage::instance->Object().SetActive(false);
        Scenes::Load("Menupage");
        Runtime::RunFrames(2);
        EXPECT_FALSE(MenuAdPage::instance->IsCalling("showMenuAd")) << "never twice a process";
    }
}

TEST_F(StartSequenceTest, TheLaunchCountLabelShowsTheStoredCountHalfASecondAfterStart) {
    Restart();
    Ref<Text> label = Part("Loading/SessionCount")->GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "");
    RunGameSeconds(0.55);
    EXPECT_EQ(label->GetText(), "SessionCount=2");

    Prefs::DeleteKey("SessionCount");
    Part("Loading/SessionCount")
        ->GetComponent<Session_N_PageNav_CountDisplay>()
        ->SetNavigationCountDisplay();
    EXPECT_EQ(label->GetText(), "SessionCount=1") << "an absent count reads as 1";
}

TEST_F(StartSequenceTest, AFirstLaunchCountsOne) {
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 1);
    Prefs::SetInt("SessionCount", 41);
    Restart();
    EXPECT_EQ(Prefs::GetInt("SessionCount"), 42);
}
