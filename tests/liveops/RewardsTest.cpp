// Reward payment through the reward payer and the coins-added pop-up: which rewards announce
// themselves and with what texts, the late close button, the pop-in at time scale 0, delayed
// rewards across a scene change and a pause, and the watch-another-video offer.
#include <string>

#include "liveops/CallbacksController.h"
#include "platform/present/Text.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

using Desc = AdManager::RewardDescType;
using Kind = AdManager::RewardType;

// Payments enter here either at once through CallbacksController or through the manager's delayed
// routine, and the tests read the outcome back from the balance and from the texts of the one
// CoinsAddedPopUp instance. That pop-up is shared, so its texts stay as the last payment left them
// until something writes them again.
class RewardsTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();  // a later run: the balance starts at the default 1000
    }
    static Ref<SceneObject> Popup(const std::string& part) {
        return Part("PopUps/CoinsAddedPopUp/PopUp/" + part);
    }
    static std::string DescText() { return CoinsAddedPopUp::instance->Desc->GetText(); }
    static std::string AmountText() { return CoinsAddedPopUp::instance->RewardDesc->GetText(); }
    static void Pay(int coins, Desc desc, Kind kind) {
        CallbacksController::instance->AddCoins(coins, desc, kind);
    }
    // The routine is started on the manager, not on an object of the current scene, so it goes on
    // after a scene change. The second argument is the name under which an error inside the
    // routine is logged.
    static void StartDelayed(float wait, int coins, Desc desc) {
        Manager().StartRoutine(Manager().AddCoinsWithDelay(wait, coins, desc), "AddCoinsWithDelay");
    }
};

}  // namespace

// The two arguments work separately: the kind decides whether the pop-up opens and the reason
// picks the thank-you line. WelcomeGift as a kind stays silent, while WelcomeGift as a reason with
// kind Coins opens the pop-up.
TEST_F(RewardsTest, EachRewardIsCreditedAndOnlyTheAnnouncedOnesOpenThePopUp) {
    struct Case {
        const char* name;
        int coins;
        Desc desc;
        Kind kind;
        bool popUp;
        const char* line;  // the thank-you line after the previous one read "Before"
    } cases[] = {
        {"welcome gift", 500, Desc::WelcomeGift, Kind::WelcomeGift, false, "Before"},
        {"another video", 100, Desc::WatchVideo, Kind::WatchVideoAgain, false, "Before"},
        {"a video reward", 40, Desc::WatchVideo, Kind::Coins, true, "Thank you for Watching!"},
        {"sharing", 30, Desc::Sharing, Kind::Coins, true, "Thank you for Sharing!"},
        {"rating", 50, Desc::Rating, Kind::Coins, true, "Thank you for Rating!"},
        {"a notification", 20, Desc::Notification, Kind::Coins, true, ""},
        {"other", 10, Desc::Other, Kind::Coins, true, ""},
        {"the welcome reason leaves the line", 60, Desc::WelcomeGift, Kind::Coins, true, "Before"},
        {"a reason outside the list leaves it", 70, static_cast<Desc>(9), Kind::Coins, true,
         "Before"},
        {"zero coins still announce", 0, Desc::Rating, Kind::Coins, true, "Thank you for Rating!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Closed before each row, or a silent reward would seem to announce itself through the
        // pop-up left open by the row before.
        CoinsAddedPopUp::instance->Close();
        // The marker tells a line that was cleared from one that was left alone: a notification
        // must turn it into an empty text, while the welcome reason must leave "Before" standing.
        CoinsAddedPopUp::instance->Desc->SetText("Before");
        // The balance runs on through the rows (1000, 1500, 1600, 1640 and so on), so each row is
        // measured against its own start.
        const int before = Coins();
        Pay(c.coins, c.desc, c.kind);
        EXPECT_EQ(Coins(), before + c.coins);
        EXPECT_EQ(CoinsShowing(), c.popUp);
        if (!c.popUp) continue;
        EXPECT_EQ(DescText(), c.line);
        EXPECT_EQ(AmountText(), "Your reward " + std::to_string(c.coins) + " Coins");
    }
}

TEST_F(RewardsTest, TheCloseButtonIsOutOfReachForTwoAndAHalfSecondsOfEachOpening) {
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Pay(50, Desc::Rating, Kind::Coins);
        RunGameSeconds(1);
        EXPECT_EQ(Popup("CloseBtn")->GetTransform().LocalScale().x, 0);
        Tap(Popup("CloseBtn"));
        EXPECT_TRUE(CoinsShowing()) << "a tap on the hidden button does nothing";
        // Only the first opening is closed, at 3.2 s (1 + 2.2). The second is left open for the
        // reopening below.
        if (opening == 0) {
            RunGameSeconds(2.2);
            Tap(Popup("CloseBtn"));
            EXPECT_FALSE(CoinsShowing());
        }
    }
    // Opened again while open: the entrance starts over.
    RunGameSeconds(2);
    // The second opening is 3 s old here (1 + 2), past the 2.5 s for which the button is hidden. A
    // scale of 0 shortly after this payment therefore comes from the restarted entrance and not
    // from the old one.
    Pay(80, Desc::Sharing, Kind::Coins);
    RunGameSeconds(0.1);
    EXPECT_EQ(Popup("CloseBtn")->GetTransform().LocalScale().x, 0);
    EXPECT_EQ(AmountText(), "Your reward 80 Coins");
}

TEST_F(RewardsTest, APopUpOpenedDuringAPauseStillArrivesWhileDelayedRewardsWait) {
    Time::SetTimeScale(0);
    // Started while time stands still, so its whole wait of 2 s is still ahead when the time scale
    // returns to 1.
    StartDelayed(2, 50, Desc::Rating);
    Pay(20, Desc::Sharing, Kind::Coins);
    const Ref<SceneObject> panel = Part("PopUps/CoinsAddedPopUp/PopUp");
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 1000, 1e-3) << "it starts above";
    // Long enough for the panel and its close button to arrive, and also longer than the 2 s wait.
    // If that wait ignored the time scale, the balance would already be 1070 instead of 1020.
    Runtime::RunSeconds(3.5);
    EXPECT_NEAR(panel->GetTransform().LocalPosition().y, 0, 1e-3) << "the pop-in ignores the pause";
    EXPECT_EQ(Popup("CloseBtn")->GetTransform().LocalScale().x, 1);
    EXPECT_EQ(Coins(), 1020) << "the delayed reward stands still at time scale 0";

    Time::SetTimeScale(1);
    // The 1.9 s and then 0.2 s put the checks on both sides of the 2 s wait, counted from the end
    // of the pause. None of the 3.5 s spent at time scale 0 counts towards it.
    RunGameSeconds(1.9);
    EXPECT_EQ(Coins(), 1020);
    RunGameSeconds(0.2);
    EXPECT_EQ(Coins(), 1070);
    // The pop-up was still open with the sharing text, so the later payment must replace that
    // line.
    EXPECT_EQ(DescText(), "Thank you for Rating!");
}

TEST_F(RewardsTest, ADelayedRewardArrivesAfterTheSceneHasChanged) {
    StartDelayed(2, 50, Desc::Rating);
    Scenes::Load("Menupage");
    // The load is only requested by the call above, so frames have to run before the menu is there
    // to be tested.
    Runtime::RunFrames(2);
    ASSERT_TRUE(MenuLoaded());
    // The checks at 1.8 s and 2.1 s after the switch show that the wait is carried across the
    // scene change, neither cut short nor started again.
    RunGameSeconds(1.8);
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(CoinsShowing());
    RunGameSeconds(0.3);
    EXPECT_EQ(Coins(), 1050);
    EXPECT_TRUE(CoinsShowing());
    EXPECT_EQ(DescText(), "Thank you for Rating!");
    EXPECT_EQ(AmountText(), "Your reward 50 Coins");
}

TEST_F(RewardsTest, WatchingAnotherVideoOnlyMovesTheRotationOnUntilAResultArrives) {
    Pay(50, Desc::Rating, Kind::Coins);
    // Lets the panel finish its pop-in so that the tap lands on the button.
    RunGameSeconds(0.6);
    log.Clear();
    Tap(Popup("WatchVideoBtn"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "ShowRewardVideoWithCallback Ad")) << log.Dump();
    EXPECT_TRUE(log.Has(LogLevel::Info, "AdIndexAtVideoRAdsList=0"));
    // The tap stores a callback in RewardSuccessEvent and logs the request, but no result follows
    // by itself: the balance keeps the 1050 of the first payment and the callback stays waiting.
    RunGameSeconds(5);
    EXPECT_EQ(Coins(), 1050) << "no coins arrive";
    EXPECT_TRUE(CoinsShowing());
    EXPECT_TRUE(Manager().RewardSuccessEvent);

    // Were a result ever delivered: a silent credit, two toasts, and the pop-up closes.
    Manager().VideoWatchedSuccessfully(false);
    EXPECT_EQ(Coins(), 1050);
    // Tapped again after the failed result so that a callback is in place for the successful one,
    // whatever the failure did to the first.
    Tap(Popup("WatchVideoBtn"));
    Manager().VideoWatchedSuccessfully(true);
    EXPECT_EQ(Coins(), 1050 + content::FirstScene::RewardToWatchAnotherVideo);
    EXPECT_FALSE(CoinsShowing());
    EXPECT_FALSE(Manager().RewardSuccessEvent) << "the callback is used up";
    auto toasts = HostBridge::Toasts();
    // Both toasts belong to the one successful result. They differ only in the capital letter of
    // "Coins", so their order matters to the two comparisons below.
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0].text, "100 coins added successfully");
    EXPECT_EQ(toasts[1].text, "100 Coins added successfully");
}

// With no callback set, the result falls back on the amount and kind that ShowRewardVideo stored.
// Of the kinds tried only Coins pays the 40; two others just log their line, and WelcomeGift is
// expected to pay nothing.
TEST_F(RewardsTest, AVideoResultWithoutACallbackPaysByTheStoredKind) {
    struct Case {
        Kind kind;
        int paid;
        const char* line;
    } cases[] = {
        {Kind::Coins, 40, "------ Give coins as reward"},
        {Kind::DoubleCoins, 0, "----- Give Double coins as reward"},
        {Kind::Resume, 0, "----- Resume Game play"},
        {Kind::WelcomeGift, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        log.Clear();
        Manager().ShowRewardVideo(40, c.kind);
        const int before = Coins();
        // A failed result pays nothing and leaves the stored request usable, since the successful
        // result right after it still pays by the same kind.
        Manager().VideoWatchedSuccessfully(false);
        EXPECT_EQ(Coins(), before);
        Manager().VideoWatchedSuccessfully(true);
        EXPECT_EQ(Coins(), before + c.paid);
        if (c.line) {
            EXPECT_TRUE(log.Has(LogLevel::Info, c.line));
        }
    }
    // Written by the Coins row, the only one that paid; the later rows leave the text as it was.
    EXPECT_EQ(DescText(), "Thank you for Watching!");
}

TEST_F(RewardsTest, AMissingPopUpIsLoggedAndThePaymentStillCredits) {
    SceneObject::Destroy(Ref<SceneObject>(&CoinsAddedPopUp::instance->Object()));
    // The frame lets the destruction take effect before the delayed payment looks for the pop-up.
    Runtime::Frame();
    StartDelayed(0.5f, 30, Desc::Sharing);
    RunGameSeconds(1);
    EXPECT_EQ(Coins(), 1030);
    // The balance has risen although announcing the reward failed, so the credit has to come
    // before the pop-up is touched. The error ends up in the log under the routine's name and does
    // not stop the game.
    EXPECT_TRUE(log.HasError("AddCoinsWithDelay")) << log.Dump();
    RunGameSeconds(1);
    EXPECT_TRUE(AdManager::instance) << "the game goes on";
}
