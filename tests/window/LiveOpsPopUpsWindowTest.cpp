// The rate, share and exit pop-ups as a player sees them in the window, on a later run with no
// network: RATE US and SHARE clicked on the menu page, and Back pressed while the game is
// paused. Each picture is checked for what pixels can show and kept in the build tree
// (pictures/) for a person to look at.
#include <string>

#include "content/ui/Kit.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/window/GameWindowFixture.h"

using namespace platform;
using windowtest::Shot;

namespace {

class LiveOpsPopUpsWindowTest : public windowtest::GameWindowTest {
  protected:
    void Configure() override {
        Settings::Set("reachability", "none");
        Prefs::SetString("IsGotWelcomeGift", "true");  // a later run: the menu after the wait
    }
    void SetUp() override {
        GameWindowTest::SetUp();
        if (!Ready()) return;
        StartToTheMenu();
    }
};

}  // namespace

TEST_F(LiveOpsPopUpsWindowTest, RateAndShareFromTheMenuAndTheExitDialogDuringAPause) {
    Click("Ratebtn");
    Frames(40);
    ASSERT_TRUE(SceneObject::Find("RatePage"));
    Click("Star4");
    Frames(2);
    Shot rate = Take("rate-popup");
    ASSERT_EQ(rate.width, W);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(IsGold(rate.At(Centre("Star" + std::to_string(n)))), n <= 4)
            << Describe(rate.At(Centre("Star" + std::to_string(n))));
    }
    EXPECT_TRUE(Near(rate.At(Face("RateBtn")), content::kit::colour::Primary))
        << "the rate button: " << Describe(rate.At(Face("RateBtn")));
    Click("CloseBtn");
    Frames(2);
    EXPECT_FALSE(SceneObject::Find("RatePage"));

    Click("Sharebtn");
    Frames(200);  // the close button grows in after 2.5 s
    ASSERT_TRUE(SceneObject::Find("SharePage"));
    Shot share = Take("share-popup");
    EXPECT_TRUE(Near(share.At(Face("ShareBtn")), content::kit::colour::Primary))
        << "the share button: " << Describe(share.At(Face("ShareBtn")));
    EXPECT_TRUE(Near(share.At(Centre("CloseBtn") + Vector2{0, 25}), content::kit::colour::Danger))
        << "the close button: " << Describe(share.At(Centre("CloseBtn") + Vector2{0, 25}));
    Click("CloseBtn");
    Frames(2);

    Time::SetTimeScale(0);
    const double paused = Time::Now();
    WindowApp::PushKey(Key::Back, true);
    Frames(1);
    WindowApp::PushKey(Key::Back, false);
    Frames(70);  // the panel and both buttons arrive on real time
    ASSERT_TRUE(SceneObject::Find("ExitInNoNet"));
    // Offline, one Back opens the library's quit dialog too, over this one: the two do not
    // know of each other. Its close button leaves the game's own dialog.
    ASSERT_TRUE(SceneObject::Find("QuitPanel")) << "the library's quit dialog";
    Take("exit-popup-paused-under-library-quit");
    Click("Close");
    Frames(5);
    ASSERT_FALSE(SceneObject::Find("QuitPanel"));
    ASSERT_TRUE(SceneObject::Find("ExitInNoNet"));
    Shot exit = Take("exit-popup-paused");
    EXPECT_TRUE(Near(exit.At(Face("YesBtn")), content::kit::colour::Danger))
        << "Yes: " << Describe(exit.At(Face("YesBtn")));
    EXPECT_TRUE(Near(exit.At(Face("NoBtn")), content::kit::colour::Primary))
        << "No: " << Describe(exit.At(Face("NoBtn")));
    EXPECT_EQ(Time::Now(), paused) << "the game stays paused";
}
