// The Back-key exit dialog: the state table offline and online, with a web view showing, the
// Yes and No buttons growing in one after the other, and the live-operations pop-ups arriving
// while the game is paused.
#include <functional>
#include <string>

#include "liveops/ExitPopUp.h"
#include "liveops/RatePage.h"
#include "liveops/SharePage.h"
#include "liveops/WebViewController.h"
#include "platform/present/Key.h"
#include "platform/services/App.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

// Each test starts offline, since a closed dialog opens at Back only then; a test about the online
// case switches the setting itself. Back is fed as key input and the dialog's state is read from
// its scene objects, while running game time carries the arrival of the panel and its two buttons
// forward.
class ExitPopUpTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();
        Offline(true);
    }
    static void Offline(bool off) { Settings::Set("reachability", off ? "none" : "lan"); }
    // One frame with the key down and one with it up, so that calling this again is a new press
    // and not a held key.
    static void Back() {
        InputFeed::PressKey(Key::Back);
        Runtime::Frame();
        InputFeed::ReleaseKey(Key::Back);
        Runtime::Frame();
    }
    // Without a part this is the dialog root, whose active state tells whether the dialog shows;
    // with "NoBtn" it is ExitInNoNet/PopUp/NoBtn, inside the panel that slides in.
    static Ref<SceneObject> Dialog(const std::string& part = "") {
        return Part("PopUps/ExitPopUp/ExitInNoNet" + (part.empty() ? "" : "/PopUp/" + part));
    }
    static bool Showing() { return On(Dialog()); }
    static float Scale(const std::string& button) {
        return Dialog(button)->GetTransform().LocalScale().x;
    }
};

}  // namespace

TEST_F(ExitPopUpTest, OfflineBackOpensClosesAndOpensAgain) {
    EXPECT_FALSE(Showing()) << "hidden at creation";
    for (bool open : {true, false, true}) {
        Back();
        EXPECT_EQ(Showing(), open);
        EXPECT_EQ(ExitPopUp::instance->IsOpen(), open);
    }
}

TEST_F(ExitPopUpTest, NoClosesTheDialogAndYesQuits) {
    Back();
    // Both buttons start at scale 0 and are full size by 1.05 s, so the wait gives the tap a grown
    // button.
    RunGameSeconds(1.1);
    Tap(Dialog("NoBtn"));
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(App::IsQuitting());
    Back();
    EXPECT_TRUE(Showing()) << "No leaves it closed, so the next Back opens it";
    RunGameSeconds(1.1);
    Tap(Dialog("YesBtn"));
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(ExitPopUpTest, OnlineBackIsPassedOnAndChangesNothing) {
    Offline(false);
    Back();
    Back();
    EXPECT_FALSE(Showing());
}

// An open dialog takes precedence over reachability: the first Back online closes it, and the key
// is passed on once the dialog is closed.
TEST_F(ExitPopUpTest, ADialogOpenedOfflineClosesAtTheNextBackOnceOnline) {
    Back();
    ASSERT_TRUE(Showing());
    Offline(false);
    Back();
    EXPECT_FALSE(Showing());
    Back();
    EXPECT_FALSE(Showing()) << "online again: passed on";
}

TEST_F(ExitPopUpTest, AShowingWebViewTakesTheKeyUntilTheHostHidesIt) {
    WebViewController::instance->ShowMoreGames();
    Back();
    EXPECT_FALSE(Showing());
    // The message takes effect at the next frame, so that frame must run before the flag is read.
    HostBridge::SendToGame("WebViewController", "gamehideWebView", "");
    Runtime::Frame();
    EXPECT_FALSE(WebViewController::instance->showWebView);
    Back();
    EXPECT_TRUE(Showing());
    WebViewController::instance->showExitView = true;
    Back();
    EXPECT_FALSE(Showing()) << "an open dialog closes whatever shows";
}

TEST_F(ExitPopUpTest, YesGrowsInAfterTheFirstFourTenthsAndNoAfterHalfASecond) {
    struct Sample {
        double at;  // seconds after the press
        bool yesGrowing, noGrowing;
    } samples[] = {{0.35, false, false}, {0.47, true, false}, {0.6, true, true}};
    InputFeed::PressKey(Key::Back);
    Runtime::Frame();
    const double pressed = Time::Now();
    InputFeed::ReleaseKey(Key::Back);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.at);
        // Runs only the time still missing, so frames that overshoot one sample do not add up: if
        // 0.36 s have passed, the step to 0.47 runs 0.11 s.
        RunGameSeconds(pressed + s.at - Time::Now());
        EXPECT_EQ(Scale("YesBtn") > 0, s.yesGrowing) << "Yes at " << Scale("YesBtn");
        EXPECT_EQ(Scale("NoBtn") > 0, s.noGrowing) << "No at " << Scale("NoBtn");
    }
    RunGameSeconds(pressed + 1.05 - Time::Now());
    EXPECT_FLOAT_EQ(Scale("YesBtn"), 1);
    EXPECT_FLOAT_EQ(Scale("NoBtn"), 1);
    EXPECT_FLOAT_EQ(Dialog("")->GetTransform().Find("PopUp")->LocalPosition().y, 0);
}

TEST_F(ExitPopUpTest, AnOpenDialogStaysOpenAcrossASceneLoad) {
    Back();
    Scenes::Load("Menupage");
    Runtime::RunFrames(2);
    // Makes sure the load took place, since otherwise a dialog still showing would prove nothing.
    ASSERT_TRUE(MenuLoaded());
    EXPECT_TRUE(Showing());
    Back();
    EXPECT_FALSE(Showing());
}

TEST_F(ExitPopUpTest, ThePopUpsArriveWhileTheGameIsPaused) {
    struct Case {
        const char* name;
        std::function<void()> open;
        const char* panel;
        const char* button;  // grows in late
    } cases[] = {
        {"exit", [] { Back(); }, "PopUps/ExitPopUp/ExitInNoNet/PopUp", "NoBtn"},
        {"rate", [] { RatePage::instance->Open(); }, "PopUps/RatePage/PopUp", nullptr},
        {"share", [] { SharePage::instance->Open(); }, "PopUps/SharePage/PopUp", "CloseBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stopped before the pop-up opens, so its whole arrival has to run on a clock that the
        // time scale does not touch.
        Time::SetTimeScale(0);
        const double gameTime = Time::Now();
        c.open();
        Runtime::RunFrames(3);
        EXPECT_GT(Part(c.panel)->GetTransform().LocalPosition().y, 100) << "on its way in";
        // Counted in frames because game time does not move at scale 0; with a frame of 0.02 s,
        // for example, this is about 160 frames.
        Runtime::RunFrames(static_cast<int>(3.2 / Runtime::FrameTime()));
        EXPECT_FLOAT_EQ(Part(c.panel)->GetTransform().LocalPosition().y, 0);
        if (c.button) {
            EXPECT_FLOAT_EQ(
                Part(std::string(c.panel) + "/" + c.button)->GetTransform().LocalScale().x, 1);
        }
        EXPECT_EQ(Time::Now(), gameTime) << "game time stands still";
        Time::SetTimeScale(1);
    }
}
