// What the live-operations layer says to the Android host companion and what the host says back:
// toasts, the two web-view addresses, sharing, and the messages OpenLink, ExitApp and
// gamehideWebView, which arrive on the main thread from any thread.
#include <string>
#include <thread>
#include <vector>

#include "liveops/WebViewController.h"
#include "platform/services/App.h"
#include "platform/services/HostError.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

// HostBridge records the calls to the host, so the tests compare them as text. Messages the other
// way go through HostBridge::SendToGame to a named object and are delivered by the next
// Runtime::Frame. SetUp clears the record after Restart, so calls made while the game starts do
// not count.
class HostCompanionTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();
        HostBridge::ClearCalls();
    }
    // The companion's static calls, as "method(args)".
    static std::vector<std::string> CompanionCalls() {
        std::vector<std::string> out;
        // Calls to other classes and of other kinds are skipped, so a list compared in full holds
        // companion calls alone. A call that was made to fail is listed too, with " failed" after
        // it.
        for (const HostCall& c : HostBridge::Calls())
            if (c.kind == HostCall::Kind::CallStatic && c.className == Companion)
                out.push_back(c.member + "(" + c.args + ")" + (c.failed ? " failed" : ""));
        return out;
    }
    static WebViewController& Web() { return *WebViewController::instance; }
};

}  // namespace

TEST_F(HostCompanionTest, TheReceiverIsNamedByTheSettingAndKeptAlive) {
    ASSERT_TRUE(WebViewController::instance);
    // SendToGame addresses the receiver by this name, so an object named otherwise would miss the
    // host's messages.
    EXPECT_EQ(Web().Object().Name(), "WebViewController");
    Scenes::Load("Menupage");
    Runtime::RunFrames(2);
    EXPECT_TRUE(WebViewController::instance);
}

TEST_F(HostCompanionTest, TheWebViewAddressesGoExitFirstAndToastsGoThroughTheCompanion) {
    Manager().ExitLink = "https://example.invalid/exit";
    Manager().MgLink = "https://example.invalid/more";
    Web().LoadDummyUrls();
    Manager().ShowToast("hello");
    const std::vector<std::string> expected = {
        "LoadDummyExitView(string 'https://example.invalid/exit')",
        "LoadDummyMoreGamesView(string 'https://example.invalid/more')",
        "ShowToastMessage(string 'hello')",
    };
    // The whole list is compared, which pins the order and shows that no further companion call
    // was made.
    EXPECT_EQ(CompanionCalls(), expected);
    ASSERT_EQ(HostBridge::Toasts().size(), 1u);
    EXPECT_EQ(HostBridge::Toasts()[0].text, "hello");
    EXPECT_TRUE(log.Has(LogLevel::Info, "----------- callToShowToastMsg"));
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

TEST_F(HostCompanionTest, AFailingHostCallReleasesTheHandleAndReachesTheCaller) {
    // The exit address goes first, so its failure throws before the second one is sent, and the
    // handle has to be released although the call ends in an exception.
    HostBridge::SetFailing(Companion, "LoadDummyExitView", true);
    EXPECT_THROW(Web().LoadDummyUrls(), HostError);
    EXPECT_EQ(CompanionCalls(), std::vector<std::string>{"LoadDummyExitView(string '') failed"})
        << "the second address is not sent";
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

TEST_F(HostCompanionTest, TheHostsMessagesArriveOnTheMainThreadAtTheNextDelivery) {
    Web().ShowMoreGames();
    EXPECT_TRUE(Web().showWebView);
    std::thread host([] {
        HostBridge::SendToGame("WebViewController", "gamehideWebView", "");
        HostBridge::SendToGame("WebViewController", "OpenLink", "com.example.other");
    });
    // After the join both messages have been sent, so a flag that is still unchanged means they
    // are waiting for the main thread's frame.
    host.join();
    EXPECT_TRUE(Web().showWebView) << "nothing happens on the host's thread";
    Runtime::Frame();
    EXPECT_FALSE(Web().showWebView);
    EXPECT_FALSE(Web().showExitView);
    ASSERT_FALSE(App::OpenedUrls().empty());
    EXPECT_EQ(App::OpenedUrls().back(), "market://details?id=com.example.other");
    EXPECT_TRUE(log.Has(LogLevel::Info, "---------- OpenLink=com.example.other"));
    // Checked before ExitApp is sent, so it shows that neither of the first two messages asks the
    // game to quit.
    EXPECT_FALSE(Runtime::QuitRequested());

    HostBridge::SendToGame("WebViewController", "ExitApp", "");
    Runtime::Frame();
    EXPECT_TRUE(log.Has(LogLevel::Info, "----------ExitApp---"));
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(HostCompanionTest, SharingHandsTheLinkToTheHostAndPaysTwoSecondsLater) {
    struct Case {
        const char* name;
        bool failing;
        int reward;
        int paid;
    } cases[] = {
        {"a reward", false, 30, 30},
        {"no reward", false, 0, 0},
        {"the host call fails", true, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        HostBridge::SetFailing(Companion, "FBShare", c.failing);
        Manager().ShareUrl = "https://example.invalid/game";
        const int before = Coins();
        // The failure leaves FacebookShare as an exception and the reward of 30 is not paid
        // afterwards, yet the call itself is on record as failed.
        if (c.failing) {
            EXPECT_THROW(Manager().FacebookShare(c.reward), HostError);
        } else {
            Manager().FacebookShare(c.reward);
        }
        EXPECT_EQ(CompanionCalls().back(),
                  std::string("FBShare(string 'https://example.invalid/game')") +
                      (c.failing ? " failed" : ""));
        // 1.9 s and then 2.1 s in all lie on either side of the two-second delay, so a payment
        // that comes too early or too late is caught.
        RunGameSeconds(1.9);
        EXPECT_EQ(Coins(), before);
        RunGameSeconds(0.2);
        EXPECT_EQ(Coins(), before + c.paid);
        EXPECT_EQ(CoinsShowing(), c.paid > 0);
        EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
    }
    Manager().ShareIT();
    EXPECT_EQ(CompanionCalls().back(), "shareIt(int 2)");
}

TEST_F(HostCompanionTest, LikeAndFollowMarkTheirNetworkAndPayLaterTheOthersDoNothing) {
    struct Case {
        void (AdManager::*action)(int);
        const char* key;  // null: nothing stored
        int paid;
    } cases[] = {
        {&AdManager::FBLike, "FacebookUsed", 25},
        {&AdManager::InstagramFollow, "InstagramUsed", 25},
        {&AdManager::YoutubeSubscribe, nullptr, 0},
        {&AdManager::TwitterFollow, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? c.key : "no effect");
        const int before = Coins();
        (Manager().*c.action)(25);
        // Looked at before any time runs: the mark is stored during the call itself, while the
        // coins are checked 2.1 s later.
        if (c.key) {
            EXPECT_EQ(Prefs::GetString(c.key), "true");
        }
        RunGameSeconds(2.1);
        EXPECT_EQ(Coins(), before + c.paid);
    }
    EXPECT_FALSE(Prefs::HasKey("YoutubeUsed"));
    EXPECT_FALSE(Prefs::HasKey("TwitterUsed"));
    Manager().FBLike(0);
    RunGameSeconds(2.1);
    // 1000 at the start plus 25 each for FBLike and InstagramFollow makes 1050; the last call adds
    // nothing.
    EXPECT_EQ(Coins(), 1050) << "a reward of 0 is never scheduled";
}

TEST_F(HostCompanionTest, TheGameServicesAndMoreGamesForwardersReachTheirFacades) {
    Manager().ShowMoreGames();
    EXPECT_TRUE(Web().showWebView);
    Manager().UnlockAchievements(7);
    EXPECT_TRUE(log.Has(LogLevel::Info, "CheckUnlockAchievement 1111 lvlno=7"));
    // The facades do nothing, and say nothing either.
    const int errors = log.Count(LogLevel::Error);
    Manager().SubmitScore(120);
    Manager().ShowLeaderBoards();
    Manager().ShowAchievements();
    EXPECT_EQ(log.Count(LogLevel::Error), errors);
}
