// The share pop-up, played by taps: the share link to the host and ShareCoins two seconds
// later, a failing host call, closing without sharing, and the close button after a reopening
// while it still grows.
#include <string>
#include <vector>

#include "liveops/SharePage.h"
#include "platform/present/Text.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

// The tests open the page, tap its buttons and then look at three places: the stored IsFBShared
// flag, the calls recorded by the host bridge, and the balance. The bridge's record is cleared
// after the restart so that calls made during the start cannot be mistaken for a share.
class SharePageTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();
        Manager().ShareUrl = "https://example.invalid/game";
        HostBridge::ClearCalls();
    }
    static Ref<SceneObject> Popup(const std::string& part) {
        return Part("PopUps/SharePage/PopUp/" + part);
    }
    static bool Showing() { return SharePage::instance->Object().ActiveInHierarchy(); }
    static float CloseScale() { return Popup("CloseBtn")->GetTransform().LocalScale().x; }
    // Keeps only the static FBShare calls, in order, and marks those that failed. Comparing the
    // whole list checks the link and the number of calls at once, so a second share would show as
    // an extra entry.
    static std::vector<std::string> ShareCalls() {
        std::vector<std::string> out;
        for (const HostCall& c : HostBridge::Calls())
            if (c.kind == HostCall::Kind::CallStatic && c.member == "FBShare")
                out.push_back(c.args + (c.failed ? " failed" : ""));
        return out;
    }
};

}  // namespace

TEST_F(SharePageTest, SharingHandsTheLinkToTheHostAndPaysShareCoinsTwoSecondsLater) {
    struct Case {
        int shareCoins;
        int paid;
    } cases[] = {{40, 40}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shareCoins);
        // The flag is stored by each share, so without this the second row would find the "true"
        // of the first and prove nothing.
        Prefs::DeleteKey("IsFBShared");
        HostBridge::ClearCalls();
        CoinsAddedPopUp::instance->Close();
        Manager().ShareCoins = c.shareCoins;
        const int before = Coins();
        SharePage::instance->Open();
        RunGameSeconds(0.5);
        Tap(Popup("ShareBtn"));
        EXPECT_FALSE(Showing());
        EXPECT_EQ(Prefs::GetString("IsFBShared"), "true");
        EXPECT_EQ(ShareCalls(), std::vector<std::string>{"string 'https://example.invalid/game'"});
        // The checks at 1.9 s and 2.1 s after the tap enclose the 2 s delay.
        RunGameSeconds(1.9);
        EXPECT_EQ(Coins(), before);
        RunGameSeconds(0.2);
        EXPECT_EQ(Coins(), before + c.paid) << "paid once, by the pop-up, not by the share call";
        // With ShareCoins at 0 no payment is made at all, so the pop-up stays closed. This differs
        // from paying 0 coins through AddCoins, which still announces itself.
        EXPECT_EQ(CoinsShowing(), c.paid > 0);
        if (c.paid) {
            EXPECT_EQ(CoinsAddedPopUp::instance->Desc->GetText(), "Thank you for Sharing!");
        }
    }
}

// The result shows the order inside the click: the flag is written before the host is called,
// while closing the page and starting the payment come after it. A failing call therefore leaves
// the first done and the other two undone.
TEST_F(SharePageTest, AFailingHostCallEndsTheClickWithTheFlagStoredNoCoinsAndThePopUpOpen) {
    Manager().ShareCoins = 40;
    HostBridge::SetFailing(Companion, "FBShare", true);
    const int before = Coins();
    SharePage::instance->Open();
    RunGameSeconds(0.5);
    Tap(Popup("ShareBtn"));
    EXPECT_EQ(Prefs::GetString("IsFBShared"), "true");
    EXPECT_TRUE(Showing());
    EXPECT_TRUE(log.HasError("ShareClick")) << log.Dump();
    // Longer than the 2 s delay, so a payment that had been started would have arrived by now.
    RunGameSeconds(3);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(CoinsShowing());
    // The failed call must still give back the host handles it took.
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

TEST_F(SharePageTest, TheCloseButtonGrowsInAfterTwoAndAHalfSecondsAndStoresNothing) {
    SharePage::instance->Open();
    RunGameSeconds(2.4);
    EXPECT_EQ(CloseScale(), 0);
    Tap(Popup("CloseBtn"));
    EXPECT_TRUE(Showing()) << "a tap on the hidden button does nothing";
    // From 2.4 s to 3.1 s after opening, which covers the end of the 2.5 s wait and the growth
    // that follows.
    RunGameSeconds(0.7);
    EXPECT_FLOAT_EQ(CloseScale(), 1);
    Tap(Popup("CloseBtn"));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Prefs::HasKey("IsFBShared"));
    EXPECT_TRUE(ShareCalls().empty());
}

TEST_F(SharePageTest, ReopenedWhileTheCloseButtonIsHiddenOrGrowingItStillGrowsToFullSize) {
    // The two times hit different phases: at 1.0 s the button is still hidden, at 2.7 s it is 0.2
    // s into its growth. In both, the second Open must start the entrance afresh and not leave the
    // button at a partial size.
    for (double reopenAfter : {1.0, 2.7}) {
        SCOPED_TRACE(reopenAfter);
        SharePage::instance->Open();
        RunGameSeconds(reopenAfter);
        SharePage::instance->Open();
        // Counted from the second opening, so the full wait and growth fit in again.
        RunGameSeconds(3.1);
        EXPECT_FLOAT_EQ(CloseScale(), 1);
        Tap(Popup("CloseBtn"));
        EXPECT_FALSE(Showing()) << "the pop-up can be closed";
    }
}

TEST_F(SharePageTest, TheRemoteTextReplacesTheSceneWordingOnlyWhenThereIsOne) {
    SharePage::instance->Open();
    EXPECT_FALSE(SharePage::instance->Desc->GetText().empty());
    SharePage::instance->Close();
    // Set while the page is closed: the text is taken over when the page opens, so it shows from
    // the next Open on.
    Manager().ShareDesc = "Tell a friend about the trains";
    SharePage::instance->Open();
    EXPECT_EQ(SharePage::instance->Desc->GetText(), "Tell a friend about the trains");
}
