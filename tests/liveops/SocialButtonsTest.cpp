// The social panel's rotation, played by taps on the menu's social corner, and the one-button
// handlers: which network shows after which, the stored position, rewards, and the share link.
#include <climits>
#include <string>
#include <vector>

#include "content/scenes/menu/SocialPanelContent.h"
#include "content/ui/Kit.h"
#include "liveops/ShowAchHandler.h"
#include "liveops/ShowLBHandler.h"
#include "liveops/SocialBtnsController.h"
#include "liveops/TwitterFollowHandler.h"
#include "liveops/YoutubeSubscribeHandler.h"
#include "platform/present/Text.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

using content::SocialPanelContent;

// In rotation order. Showing a network stores its place counted from 1, so Facebook leaves 1
// behind and Instagram 4.
constexpr const char* Networks[] = {"FacebookBtn", "YoutubeBtn", "TwitterBtn", "InstagramBtn"};

// The restart gives the tests their manager and pop-ups, but the menu's corner is built only when
// a test calls MakeCorner. Tests can therefore write the stored position and the used flags first,
// which the panel reads when it is built.
class SocialButtonsTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();
        HostBridge::ClearCalls();
    }
    // The menu's social corner, built as the menu scene builds it, on a canvas of its own.
    void MakeCorner() {
        BuildScope scope;
        auto root = Build("SocialCanvas");
        // Kept so that a test can destroy the whole corner and build another with different stored
        // values.
        corner = root;
        auto screen = content::kit::Screen(root, "Screen", 0);
        SocialPanelContent::Panel(screen, {-520, 170, 0});
        handlers = SocialPanelContent::Handlers(screen, {520, 170, 0});
    }
    static SocialBtnsController& Panel() { return *SocialBtnsController::instance; }
    // The network whose button shows, or "" when none does.
    static std::string Shown() {
        // If two buttons showed at once the names would be joined, as in "FacebookBtn+YoutubeBtn",
        // and the comparison with a single name would fail. That way the check also covers that
        // the others are hidden.
        std::string shown;
        for (const char* n : Networks) {
            Transform* t = Panel().GetTransform().Find(std::string("Slot/") + n);
            if (t && t->Object().ActiveInHierarchy())
                shown += (shown.empty() ? "" : "+") + std::string(n);
        }
        return shown;
    }
    // Needs exactly one button showing, because the text from Shown() is used as the object's
    // path.
    static void TapShown() {
        Tap(Ref<SceneObject>(&Panel().GetTransform().Find("Slot/" + Shown())->Object()));
    }
    // The fallback of -99 lies outside the rotation, so an absent key cannot pass for a real
    // position.
    static int Stored() { return Prefs::GetInt("ScocialBtnType", -99); }
    Ref<SceneObject> Handler(const std::string& name) const {
        return Ref<SceneObject>(&handlers.GetTransform().Find(name)->Object());
    }
    Ref<SceneObject> corner;
    // Only a placeholder until MakeCorner assigns the real group, so Handler() may be used only
    // after that call.
    platform::ObjectBuilder handlers{"unused"};
};

}  // namespace

TEST_F(SocialButtonsTest, AFreshInstallShowsFacebookWithEachRewardOnItsLabel) {
    MakeCorner();
    EXPECT_EQ(Shown(), "FacebookBtn");
    EXPECT_EQ(Stored(), 1);
    EXPECT_EQ(Panel().FBCoinsTxt->GetText(), std::to_string(SocialPanelContent::FBRewardCoins));
    EXPECT_EQ(Panel().InstagramCoinsTxt->GetText(),
              std::to_string(SocialPanelContent::InstagramRewardCoins));
}

// Only Facebook and Instagram store a used flag when tapped, so after one round the rotation is
// left alternating between Youtube and Twitter. From position 4 the search wraps round to
// Facebook, finds it used and goes on to Youtube, storing 2.
TEST_F(SocialButtonsTest, EachClickShowsTheNextUnusedNetworkAndYoutubeAndTwitterNeverGetUsed) {
    MakeCorner();
    struct Step {
        const char* then;  // shown after tapping the shown one
        int stored;
    } steps[] = {
        {"YoutubeBtn", 2},  // Facebook used
        {"TwitterBtn", 3}, {"InstagramBtn", 4},
        {"YoutubeBtn", 2},  // Instagram used; Facebook is skipped from now on
        {"TwitterBtn", 3}, {"YoutubeBtn", 2},
        {"TwitterBtn", 3},
    };
    for (const Step& s : steps) {
        // Read before the tap, because the tap already moves the panel on to the next network.
        const std::string tapped = Shown();
        SCOPED_TRACE(tapped);
        TapShown();
        EXPECT_EQ(Shown(), s.then);
        EXPECT_EQ(Stored(), s.stored);
    }
    EXPECT_EQ(Prefs::GetString("FacebookUsed"), "true");
    EXPECT_EQ(Prefs::GetString("InstagramUsed"), "true");
    EXPECT_FALSE(Prefs::HasKey("YoutubeUsed"));
    EXPECT_FALSE(Prefs::HasKey("TwitterUsed"));
}

TEST_F(SocialButtonsTest, FacebookPaysItsRewardTwoSecondsAfterTheClick) {
    MakeCorner();
    const int before = Coins();
    TapShown();
    // The checks at 1.9 s and 2.1 s enclose the 2 s delay, as the click itself must not credit
    // anything yet.
    RunGameSeconds(1.9);
    EXPECT_EQ(Coins(), before);
    RunGameSeconds(0.2);
    EXPECT_EQ(Coins(), before + SocialPanelContent::FBRewardCoins);
    EXPECT_TRUE(CoinsShowing());
}

// A stored value is the place where the search begins, and 0 to 3 are the valid ones. So 3 shows
// Instagram and stores 4, while 4, a negative number or either end of the int range begins again
// at Facebook. With Facebook used, 4 gives Youtube and 2.
TEST_F(SocialButtonsTest, AStoredPositionOutsideTheRotationRestartsItAtFacebook) {
    struct Case {
        int stored;
        bool facebookUsed;
        const char* shown;
        int after;
    } cases[] = {
        {4, false, "FacebookBtn", 1},       {-5, false, "FacebookBtn", 1},
        {INT_MIN, false, "FacebookBtn", 1}, {INT_MAX, false, "FacebookBtn", 1},
        {4, true, "YoutubeBtn", 2},         {3, false, "InstagramBtn", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Prefs::SetInt("ScocialBtnType", c.stored);
        if (c.facebookUsed)
            Prefs::SetString("FacebookUsed", "true");
        else
            Prefs::DeleteKey("FacebookUsed");
        MakeCorner();
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Stored(), c.after);
        // The old panel must be gone before the next row builds its own, since the tests reach the
        // panel through a single static instance.
        SceneObject::Destroy(corner);
        Runtime::Frame();
    }
}

TEST_F(SocialButtonsTest, ARewardOfZeroMarksTheNetworkUsedAndPaysNothing) {
    MakeCorner();
    // Changed after the corner was built: the amount is read at the click, so the new value
    // applies.
    Panel().FBRewardCoins = 0;
    const int before = Coins();
    TapShown();
    EXPECT_EQ(Prefs::GetString("FacebookUsed"), "true");
    // Longer than the 2 s delay, so a payment of any size would have shown by now, as would the
    // pop-up.
    RunGameSeconds(3);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(CoinsShowing());
}

TEST_F(SocialButtonsTest, WithEveryNetworkUsedNoButtonShowsAndThePositionStays) {
    for (const char* key : {"FacebookUsed", "YoutubeUsed", "TwitterUsed", "InstagramUsed"})
        Prefs::SetString(key, "true");
    // With Instagram free this position would show it and move on to 4. With all four flags set
    // the search has to end without a match and leave the 3 untouched.
    Prefs::SetInt("ScocialBtnType", 3);
    MakeCorner();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Stored(), 3);
}

TEST_F(SocialButtonsTest, TheHandlersReachTheirOperationsByTap) {
    MakeCorner();
    Manager().ShareUrl = "https://example.invalid/game";
    Manager().ShareCoins = 99;  // the pop-up's reward; the share-link button pays its own
    struct Case {
        const char* button;
        const char* usedKey;  // null: nothing stored
        int paid;
    } cases[] = {
        {"ShareLinkbtn", nullptr, SocialPanelContent::ShareLinkCoins},
        {"Likebtn", "FacebookUsed", SocialPanelContent::LikeCoins},
        {"Instagrambtn", "InstagramUsed", SocialPanelContent::LikeCoins},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Cleared for each button, or the share made by the first row would be counted for the
        // other two.
        HostBridge::ClearCalls();
        const int before = Coins();
        RunGameSeconds(0.5);
        Tap(Handler(c.button));
        if (c.usedKey) {
            EXPECT_EQ(Prefs::GetString(c.usedKey), "true");
        }
        // Only a call with both the right name and the exact link counts. The share-link row is
        // the one without a used key, so that alone decides whether a share is expected.
        bool shared = false;
        for (const HostCall& call : HostBridge::Calls())
            shared |=
                call.member == "FBShare" && call.args == "string 'https://example.invalid/game'";
        EXPECT_EQ(shared, c.usedKey == nullptr);
        RunGameSeconds(1.9);
        EXPECT_EQ(Coins(), before);
        RunGameSeconds(0.2);
        EXPECT_EQ(Coins(), before + c.paid);
        // Closed again so that the pop-up from this payment is not in the way of the next button's
        // tap.
        CoinsAddedPopUp::instance->Close();
    }
}

TEST_F(SocialButtonsTest, YoutubeAndTwitterButtonsDoNothingAndTheGameServicesButtonsLog) {
    Ref<SceneObject> youtube, twitter, achievements, leaderboards;
    {
        // The scope ends before the frame below runs, so the objects are complete with their
        // fields set by then.
        BuildScope scope;
        auto screen = content::kit::Screen(Build("HandlerCanvas"), "Screen", 0);
        auto button = [&](const char* name, float x) {
            return content::kit::UiButton(screen, {.name = name, .label = name, .at = {x, 0, 0}});
        };
        // A reward other than 0 is set on both handlers; with 0 an unchanged balance would say
        // nothing about the button.
        youtube = button("Youtube", -450).With<YoutubeSubscribeHandler>([](auto& h) {
            h.RewardCoins = 40;
        });
        twitter =
            button("Twitter", -150).With<TwitterFollowHandler>([](auto& h) { h.RewardCoins = 40; });
        achievements = button("Achievements", 150).Add<ShowAchHandler>();
        leaderboards = button("Leaderboards", 450).Add<ShowLBHandler>();
    }
    Runtime::Frame();
    const int before = Coins();
    Tap(youtube);
    Tap(twitter);
    // Past the 2 s after which the paying buttons credit their coins, so a delayed reward would be
    // seen too.
    RunGameSeconds(3);
    EXPECT_EQ(Coins(), before);
    EXPECT_FALSE(Prefs::HasKey("YoutubeUsed"));
    EXPECT_FALSE(Prefs::HasKey("TwitterUsed"));
    Tap(achievements);
    EXPECT_EQ(CountLines("--- Show Achievements click"), 1);
    Tap(leaderboards);
    EXPECT_EQ(CountLines("--- Show Leaderboards click"), 1);
    // Doing nothing must also be quiet: no handler may have logged an error during the taps.
    EXPECT_FALSE(log.HasError("Handler")) << log.Dump();
}

TEST_F(SocialButtonsTest, AHandlerOnAnObjectWithoutAButtonSaysSo) {
    // The handler is added to an object that has no button. It reports this in the log with the
    // object's name, which helps to find the faulty object in a scene.
    Build("Bare").Add<ShowLBHandler>();
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("'Bare' carries no button")) << log.Dump();
}
