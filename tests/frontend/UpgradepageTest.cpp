// The train page in the real menu scene, by taps: opening, browsing, buying, the share unlock,
// selecting, the camera glide and the way back to the menu.
#include <climits>
#include <string>

#include "content/scenes/menu/TrainPageContent.h"
#include "frontend/Levelselction.h"
#include "tests/frontend/MenuSceneFixture.h"

using namespace platform;

namespace {

class UpgradepageTest : public frontendtest::MenuSceneTest {
  protected:
    // The base set-up must run before the menu can be entered, and the train page opens from the
    // menu. Each test therefore begins on the open page with a fresh save.
    void SetUp() override {
        MenuSceneTest::SetUp();
        EnterMenu();
        OpenTrainPage();
    }
    static std::string Label(const Ref<Text>& t) { return t->GetText(); }
    // Which of the three action buttons shows: "select", "buy", "share" or "" (none or several).
    static std::string Action() {
        bool s = Shown("Selecttrainbtn"), b = Shown("Buytrainbtn"), h = Shown("Sharetrainbtn");
        // The flags add up as 0 or 1 each, so any sum but 1 means that no button or several
        // buttons show. The empty result then fails whatever action a test expects.
        if (s + b + h != 1) return "";
        return s ? "select" : b ? "buy" : "share";
    }
    // Taps the arrows as a player would, so the page refreshes at each step. The target must lie
    // between 0 and 4: browsing stops at both ends, and a loop towards any other number would not
    // finish.
    static void BrowseTo(int train) {
        while (Upgradepage::Currenttrainnum < train) Tap("Nexttrainbtn");
        while (Upgradepage::Currenttrainnum > train) Tap("Prevtrainbtn");
    }
    static float CameraDistance(int pose) {
        return Vector3::Distance(
            Page().Upgradecam->GetTransform().Position(),
            Page().AllCampos[static_cast<size_t>(pose)]->GetTransform().Position());
    }
    // Takes the price from the page's content, so a changed price needs no change in these tests.
    static int Price(int train) {
        return content::TrainPageContent::Prices()[static_cast<size_t>(train)];
    }
};

}  // namespace

TEST_F(UpgradepageTest, TheFirstOpeningShowsTrainZeroReadyToSelect) {
    EXPECT_EQ(Upgradepage::Currenttrainnum, 0);
    EXPECT_EQ(Page().CurrentTrainIndex, 0);
    EXPECT_EQ(Action(), "select");
    EXPECT_EQ(Label(Page()._Storetext), "1000");
    EXPECT_TRUE(Page()._Upgradecam->IsEnabled());
    EXPECT_TRUE(Page().Upgradeset->ActiveSelf());
    EXPECT_FALSE(Page().Menucam->ActiveSelf());
    EXPECT_FALSE(Page().Handanim->ActiveSelf());
    EXPECT_EQ(Prefs::GetString(Upgradepage::Handanimshown), "true");
    EXPECT_EQ(Upgradepage::Upgradepagecount, 1);
}

TEST_F(UpgradepageTest, BrowsingStopsAtBothEndsAndRefreshesTheButtons) {
    struct Step {
        const char* tap;
        int train;
        std::string action;
    };
    // The first tap finds train 0 already at the lower end, and the sixth finds train 4 at the
    // upper end; both must leave the train and its button as they are. Train 3 is the one offered
    // for sharing, met once from each side.
    const Step steps[] = {
        {"Prevtrainbtn", 0, "select"}, {"Nexttrainbtn", 1, "buy"}, {"Nexttrainbtn", 2, "buy"},
        {"Nexttrainbtn", 3, "share"},  {"Nexttrainbtn", 4, "buy"}, {"Nexttrainbtn", 4, "buy"},
        {"Prevtrainbtn", 3, "share"},
    };
    for (const Step& s : steps) {
        Tap(s.tap);
        EXPECT_EQ(Upgradepage::Currenttrainnum, s.train) << s.tap;
        EXPECT_EQ(Page().CurrentTrainIndex, s.train) << s.tap;
        EXPECT_EQ(Action(), s.action) << "train " << s.train;
        if (s.action == "buy") {
            EXPECT_EQ(Label(Page()._Pricetext), std::to_string(Price(s.train)));
        }
    }
}

TEST_F(UpgradepageTest, BuyingWithTheExactPriceOwnsTheTrainAndOneCoinShortChangesNothing) {
    struct Case {
        int shortBy;
        bool bought;
    };
    // The failed purchase has to come first: once train 1 is owned the buy button is gone, and the
    // short case could not be tried. Both passes use the same page, so the second one also shows
    // that a refusal does not block a later purchase.
    for (Case c : {Case{1, false}, Case{0, true}}) {
        LogCapture log;
        BrowseTo(1);
        Prefs::SetInt(Upgradepage::TotalCash, Price(1) - c.shortBy);
        // Silences the click of the browsing taps, so that a playing source can only come from the
        // press on the buy button.
        Menu().Buttonsound->Stop();
        Tap("Buytrainbtn");
        EXPECT_EQ(Coins(), c.bought ? 0 : Price(1) - 1);
        EXPECT_EQ(Owned()[1], c.bought ? '1' : '0');
        EXPECT_EQ(Action(), c.bought ? "select" : "buy");
        EXPECT_EQ(Label(Page()._Storetext), std::to_string(Coins())) << "the label is refreshed";
        EXPECT_EQ(log.Has(LogLevel::Info, "Not Enough Cash ...."), !c.bought);
        EXPECT_TRUE(Menu().Buttonsound->IsPlaying()) << "the click plays either way";
    }
}

TEST_F(UpgradepageTest, TwoSharePressesUnlockOnceThreeSecondsAfterTheSecond) {
    BrowseTo(3);
    Tap("Sharetrainbtn");
    Seconds(2);
    Tap("Sharetrainbtn");
    // The presses come at about 0 s and 2 s. This check falls at 4.9 s, past the 3 s at which the
    // first press alone would have unlocked the train but before the 5 s of the second. The next
    // check, at 5.1 s, is past both.
    Seconds(2.9f);
    EXPECT_EQ(Owned()[3], '0') << "the first press's wait was cancelled";
    Seconds(0.2f);
    EXPECT_EQ(Owned()[3], '1');
    EXPECT_EQ(Action(), "select");
    EXPECT_EQ(Coins(), 1000) << "no coins change";
}

// The unlock belongs to the train shown at the press; a coin-priced train browsed to during
// the wait stays locked, and the buttons keep showing that train.
TEST_F(UpgradepageTest, BrowsingDuringTheShareWaitUnlocksTheSharedTrainOnly) {
    BrowseTo(3);
    Tap("Sharetrainbtn");
    Tap("Nexttrainbtn");
    ASSERT_EQ(Upgradepage::Currenttrainnum, 4);
    Seconds(3.2f);
    // One character stands for each train: train 0 is owned from the start, train 3 by the share,
    // and train 4 is still locked.
    EXPECT_EQ(Owned().substr(0, 5), "10010");
    EXPECT_EQ(Action(), "buy") << "train 4 is still shown, still locked";
    EXPECT_EQ(Page().CurrentTrainIndex, 4);
}

TEST_F(UpgradepageTest, ReopeningShowsAndSelectsTheTrainLastShown) {
    LogCapture log;
    BrowseTo(2);
    Tap("Trainbackbtn");
    Seconds(0.5f);
    EXPECT_FALSE(Shown("Upgradepage"));
    EXPECT_TRUE(Page().Menucam->ActiveSelf());
    OpenTrainPage();
    EXPECT_EQ(Upgradepage::Currenttrainnum, 2);
    EXPECT_EQ(Page().CurrentTrainIndex, 2) << "the buttons show the train the camera shows";
    EXPECT_EQ(Action(), "buy");
    // A locked train is never driven unpaid, whatever calls the select action.
    Page().GotoIngame();
    EXPECT_TRUE(log.HasError("train 2 is not owned")) << log.Dump();
    // Engines count from 1, so a 3 here would mean that the refused call had recorded train 2
    // after all.
    EXPECT_EQ(UIcontrols::Engineselected, 1);
    Frames(2);
    EXPECT_TRUE(Shown("Upgradepage"));
}

TEST_F(UpgradepageTest, SelectingTrainTwoRecordsEngineThreeAndHandsOverToLevelSelection) {
    // Index 2 marks train 2 as owned without a purchase. It is stored before browsing, because the
    // action button is chosen when the train comes into view.
    Prefs::SetString(Upgradepage::AlltrainsStatus, "1010000000");
    BrowseTo(2);
    ASSERT_EQ(Action(), "select");
    Ref<SceneObject> select = SceneObject::Find("Selecttrainbtn");
    auto c = select->GetComponent<UIRect>()->ScreenCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the centre of the button.
    const Vector2 at = ((*c)[0] + (*c)[2]) * 0.5f;
    // The touch is sent by hand instead of through Tap, so that exactly one frame runs after the
    // release and the state at the end of that frame can be checked.
    InputFeed::Touch(0, TouchPhase::Began, at);
    Frames(1);
    InputFeed::Touch(0, TouchPhase::Ended, at);
    Frames(1);  // the release selects; the page's hide runs in this frame's timer pass
    EXPECT_EQ(UIcontrols::Engineselected, 3);
    EXPECT_EQ(Page().CurrentTrainIndex, 2);
    EXPECT_FALSE(Page()._Upgradecam->IsEnabled());
    EXPECT_FALSE(Page().Upgradeset->ActiveSelf());
    EXPECT_TRUE(Shown("Levelselection")) << "level selection opens at once";
    EXPECT_FALSE(Shown("Upgradepage")) << "the page goes without finishing its slide";
    EXPECT_FALSE(Page().Menucam->ActiveSelf()) << "leaving for level selection keeps it off";
    EXPECT_EQ(PageX(), 0) << "put back at its resting place";
}

TEST_F(UpgradepageTest, TheCameraGlidesToTheShownTrainWithoutOvershooting) {
    BrowseTo(3);
    float last = CameraDistance(3);
    // The camera must still be well away from its goal. If it jumped there at once, the loop below
    // would pass without testing any glide.
    ASSERT_GT(last, 1);
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        float d = CameraDistance(3);
        // Each distance may exceed the one before by no more than a small rounding allowance. A
        // camera that ran past its goal would see the distance grow again, and the assert stops at
        // the first such frame.
        ASSERT_LE(d, last + 1e-3f) << "frame " << frame;
        last = d;
    }
    EXPECT_LT(last, 0.01f);
    // The position alone could arrive with the camera still turned the wrong way, so the rotation
    // is compared with the pose as well.
    EXPECT_LT(Quaternion::Angle(Page().Upgradecam->GetTransform().Rotation(),
                                Page().AllCampos[3]->GetTransform().Rotation()),
              0.5f);
}

TEST_F(UpgradepageTest, AddedCoinsHoldAtTheLimit) {
    // A plain sum would pass the largest int by 4990. The balance must stop at that limit instead
    // of turning negative, and the label must show the same number.
    Prefs::SetInt(Upgradepage::TotalCash, INT_MAX - 10);
    Page().AddCash(5000);
    EXPECT_EQ(Coins(), INT_MAX);
    EXPECT_EQ(Label(Page()._Storetext), std::to_string(INT_MAX));
}

TEST_F(UpgradepageTest, CheckalltrainsLeavesTheLastTrainsButtons) {
    // The page opened on train 0 with the select button showing, so index 4 and the buy button can
    // only come from this call.
    Page().Checkalltrains();
    EXPECT_EQ(Page().CurrentTrainIndex, 4);
    EXPECT_EQ(Action(), "buy");
}
