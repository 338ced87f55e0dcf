// The live-operations demo scenes as a player sees them in the window, walked by clicks after
// the first scene on a later run without a network: the menu sample with its demo balance, the
// level selection, the upgrade screen, the in-game screen whose buttons show dead for their
// first 3 seconds, and its level-complete, pre-level-fail and level-fail pop-ups. Each picture
// is checked for what pixels can show and kept in the build tree (pictures/) for a person to
// look at.
#include <string>

#include "content/ui/Kit.h"
#include "platform/core/Scenes.h"
#include "platform/present/Text.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/window/GameWindowFixture.h"

using namespace platform;
using platform::test::Rgb;
using windowtest::Shot;

namespace {

namespace colour = content::kit::colour;

class SampleScenesWindowTest : public windowtest::GameWindowTest {
  protected:
    void Configure() override {
        Settings::Set("reachability", "none");
        Prefs::SetString("IsGotWelcomeGift", "true");
    }
    void SetUp() override {
        GameWindowTest::SetUp();
        if (!Ready()) return;
        StartToTheMenu();
    }

    static std::string TextOf(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        EXPECT_TRUE(o) << name;
        return o ? o->GetComponent<Text>()->GetText() : "";
    }
    // Bright pixels (drawn text, on the dark screens) in the rect of a label.
    static int Ink(const Shot& shot, const std::string& label) {
        Ref<SceneObject> o = SceneObject::Find(label);
        EXPECT_TRUE(o) << label;
        if (!o) return 0;
        auto c = o->GetComponent<UIRect>()->ScreenCorners();
        if (!c) return 0;
        int n = 0;
        for (float y = (*c)[0].y; y <= (*c)[2].y; y += 2) {
            for (float x = (*c)[0].x; x <= (*c)[2].x; x += 2) {
                const Rgb p = shot.At({x, y});
                n += p.r + p.g + p.b > 3 * 150;
            }
        }
        return n;
    }
    static void ExpectFace(const Shot& shot, const std::string& button, Color role) {
        const Rgb face = shot.At(Face(button));
        EXPECT_TRUE(Near(face, role)) << button << "'s face: " << Describe(face);
    }
};

}  // namespace

TEST_F(SampleScenesWindowTest, TheDemoScreensAndPopUpsAreDrawnAndWalkedByClicks) {
    Scenes::Load("MenuSample");
    Frames(10);
    Shot menu = Take("sample-menu");
    ASSERT_EQ(menu.width, W);
    ExpectFace(menu, "PlayClickBtn", colour::Primary);
    ExpectFace(menu, "WatchVideoBtn", colour::Secondary);
    ExpectFace(menu, "FBShareClickBtn", colour::Secondary);
    EXPECT_EQ(TextOf("CoinsTxt"), "Coins:100");
    EXPECT_GT(Ink(menu, "CoinsTxt"), 20) << "the demo balance is drawn";

    Click("PlayClickBtn");
    Frames(10);
    ASSERT_EQ(Scenes::Active().name, "LevelSelectionSample");
    Shot levels = Take("sample-level-selection");
    ExpectFace(levels, "Level1", colour::Primary);
    ExpectFace(levels, "WatchVideoBtn", colour::Primary);
    ExpectFace(levels, "BackBtn", colour::Danger);

    Click("Level3");
    Frames(10);
    ASSERT_EQ(Scenes::Active().name, "UpgradeSample");
    Shot upgrade = Take("sample-upgrade");
    ExpectFace(upgrade, "Car2", colour::Primary);
    ExpectFace(upgrade, "BackBtn", colour::Danger);

    // The in-game buttons show dead until they wake 3 s after the scene opens.
    Click("Car2");
    Frames(10);
    ASSERT_EQ(Scenes::Active().name, "InGameSample");
    Shot waking = Take("sample-in-game-waking");
    EXPECT_EQ(TextOf("LvlNo"), "Level3");
    EXPECT_GT(Ink(waking, "LvlNo"), 20) << "the level label is drawn";
    for (const char* b : {"LCBtn", "LFBtn"}) {
        EXPECT_LT(waking.Brightness(Face(b)), 50)
            << b << " shows live: " << Describe(waking.At(Face(b)));
    }
    Frames(190);
    Shot awake = Take("sample-in-game");
    ExpectFace(awake, "LCBtn", colour::Primary);
    ExpectFace(awake, "LFBtn", colour::Danger);

    Click("LCBtn");
    Frames(40);  // the panel springs in
    ASSERT_TRUE(SceneObject::Find("LevelCompleteSample"));
    Shot complete = Take("sample-level-complete");
    ExpectFace(complete, "NextBtn", colour::Primary);
    ExpectFace(complete, "RetryBtn", colour::Secondary);
    ExpectFace(complete, "DoubleRewardBtn", colour::Primary);
    EXPECT_GT(Ink(complete, "CoinsTxt"), 20) << "the 1000 coins are drawn";
    EXPECT_LT(Ink(complete, "Title") * 4, Ink(awake, "Title"))
        << "the screen's title dims behind the panel";

    Click("RetryBtn");
    Frames(200);
    Click("LFBtn");
    Frames(80);  // the panel, then the close button growing after 0.5 s over 0.5 s
    ASSERT_TRUE(SceneObject::Find("PreLFPage"));
    Shot crashed = Take("sample-pre-level-fail");
    EXPECT_EQ(TextOf("Desc"), "You Crashed");
    EXPECT_GT(Ink(crashed, "Desc"), 20) << "the description is drawn";
    const Rgb watch =
        crashed.At(Face("WatchToContinueBtn") + Vector2{-125, 0});  // beside its label
    EXPECT_TRUE(Near(watch, colour::Primary)) << "the watch button: " << Describe(watch);
    const Rgb close = crashed.At(Centre("CloseBtn") + Vector2{0, 25});
    EXPECT_TRUE(Near(close, colour::Danger)) << "the close button: " << Describe(close);

    Click("CloseBtn");
    Frames(40);
    ASSERT_TRUE(SceneObject::Find("LevelFailSample"));
    Shot failed = Take("sample-level-fail");
    ExpectFace(failed, "RetryBtn", colour::Primary);
    Click("CloseBtn");
    Frames(5);
    EXPECT_EQ(Scenes::Active().name, "MenuSample");
}
