// The library's screens as a player sees them in the window: the quit dialog opened with
// Escape (the Back key), the pop-ad carousel and the more-games list with their pictures. Each
// picture is checked by pixels and kept in the build tree (pictures/) for a person to look at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/window/WindowApp.h"
#include "promo/MoreGames.h"
#include "promo/QuitGameNormal.h"
#include "promo/QuorvelSdk.h"
#include "tests/support/Printers.h"
#include "tests/support/Shot.h"

using namespace platform;

namespace {

// Runs the real game content in a window and judges the library's screens by pixels read back from
// screenshots. SetUp opens the window and loads a level, whose library object builds the UI
// template; a test then opens a screen, lets frames pass, saves a picture with Take and samples it
// at points that On works out from the template's objects. The limits are loose on purpose of
// telling a picture from a flat panel or one button colour from another, not of matching exact
// colours. Sample offsets are in screen pixels and go with this window size.
constexpr int Width = 1280, Height = 720;
using test::Rgb;
using test::Shot;

class LibraryScreensTest : public ::testing::Test {
  protected:
    // Settings must be loaded before the content is registered and the window opened. The zero
    // passed to setenv keeps an audio driver chosen outside. A failed assertion or the skip ends
    // SetUp and the test body does not run, but TearDown still does.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        content::RegisterAll();
        if (!WindowApp::Open(Width, Height)) GTEST_SKIP() << "no display: run under Xvfb";
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
        Scenes::Load("LEVEL1");  // the game behind the library's screens
        Frames(3);               // the library object starts and makes its UI template
        ASSERT_TRUE(MoreGames::Instance()) << "the template carries MoreGames";
    }
    // Also runs after a skip, when no window was opened.
    void TearDown() override {
        WindowApp::Close();
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Events are polled before the frame, so a key pushed just before is seen in that same
            // frame.
            WindowApp::PollEvents();
            Runtime::Frame();
        }
    }
    // The release gets its own frame; without it the key would still count as held and a second
    // Escape would not be a new press. The call advances the game by two frames.
    static void Escape() {
        WindowApp::PushKey(Key::Back, true);  // Escape on the desktop
        Frames(1);
        WindowApp::PushKey(Key::Back, false);
        Frames(1);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The picture is
    // read back from the saved file, so the checks see what a person would see.
    static Shot Take(const std::string& name) {
        const std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name + ".png";
        EXPECT_TRUE(WindowApp::SaveScreenshot(path)) << path;
        return Shot::Read(path);
    }
    // The centre of a template object on the screen, found by its path under a panel.
    static Vector2 On(const Ref<SceneObject>& panel, const std::string& path) {
        Transform* t = path.empty() ? &panel->GetTransform() : panel->GetTransform().Find(path);
        EXPECT_TRUE(t) << path;
        if (!t) return {};
        auto corners = t->Object().GetComponent<UIRect>()->ScreenCorners();
        EXPECT_TRUE(corners) << path;
        if (!corners) return {};
        return ((*corners)[0] + (*corners)[2]) * 0.5f;
    }
    // Counts distinct coarse colours on a 9 by 9 grid around the centre. Each channel is cut into
    // 8 bands of 32, so 40 and 60 count as the same and 70 as another; small shading differences
    // are mostly ignored. A flat panel gives 1.
    static int Colours(const Shot& s, Vector2 centre, float half) {
        std::vector<std::uint32_t> seen;
        for (float dy = -half; dy <= half; dy += half / 4) {
            for (float dx = -half; dx <= half; dx += half / 4) {
                const Rgb c = s.At({centre.x + dx, centre.y + dy});
                const std::uint32_t key = (c.r / 32) << 16 | (c.g / 32) << 8 | (c.b / 32);
                if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
            }
        }
        return static_cast<int>(seen.size());
    }
};

TEST_F(LibraryScreensTest, EscapeOpensTheQuitDialogOverADimmedGame) {
    // Taken before the dialog opens, so the same corner can be compared with and without the dim
    // layer.
    const Shot before = Take("library-none");
    Ref<SceneObject> dialog = MoreGames::Instance()->quitGameObj;
    ASSERT_FALSE(dialog->ActiveSelf());
    Escape();
    ASSERT_TRUE(dialog->ActiveSelf()) << "Escape is the Back key";
    Frames(1);
    const Shot shot = Take("library-quit-dialog");
    const Vector2 corner{12, 12};
    const Rgb was = before.At(corner), now = shot.At(corner);
    // A brightness sum of 300 must fall below 300 * 0.6 + 3 = 183. The added 3 lets a corner that
    // was already black pass.
    EXPECT_LT(now.r + now.g + now.b, (was.r + was.g + was.b) * 0.6f + 3)
        << "the dim layer: " << Describe(was) << " -> " << Describe(now);
    const Vector2 beside{-90, 0};  // on the face, clear of the label
    const Rgb rate = shot.At(On(dialog, "Rate/Face") + beside);
    EXPECT_GT(rate.g, rate.r + 40) << "the rate button is the primary green: " << Describe(rate);
    const Rgb quit = shot.At(On(dialog, "Quit/Face") + beside);
    EXPECT_GT(quit.r, quit.g + 60) << "quit is the danger red: " << Describe(quit);

    // Escape again leaves it up; its close button takes it down.
    Escape();
    EXPECT_TRUE(dialog->ActiveSelf());
    QuitGameNormal::Instance()->UnShowUI();
    Frames(2);
    EXPECT_FALSE(MoreGames::Instance()->quitGameObj->ActiveSelf());
}

TEST_F(LibraryScreensTest, TheCarouselShowsTheFirstGamesBannerIconAndReviews) {
    Ref<MoreGames> games = MoreGames::Instance();
    games->ShowLocalAd();
    Frames(12);  // past the first wait of a showing
    const Shot shot = Take("library-carousel");
    Ref<SceneObject> popAd = games->popAdObj;
    EXPECT_GE(Colours(shot, On(popAd, "Banner"), 150), 4) << "a picture, not a plain panel";
    EXPECT_GE(Colours(shot, On(popAd, "Icon"), 40), 3) << "the icon of the game on show";
    // A point well to the right of the banner's centre must be dark, which shows that the strip is
    // covered outside the slide on show.
    const Rgb cover = shot.At(On(popAd, "Banner") + Vector2{560, 0});
    EXPECT_LT(cover.r + cover.g + cover.b, 150)
        << "the next slide stays hidden: " << Describe(cover);
}

TEST_F(LibraryScreensTest, TheMoreGamesListShowsATileWithItsPictureForEachGame) {
    Ref<MoreGames> games = MoreGames::Instance();
    games->moreGameObj->SetActive(true);
    Frames(2);
    const Shot shot = Take("library-more-games");
    // Tiles 0 to 3 have a game each. Tile4 exists in the template but must be switched off, so it
    // is found by path and its own flag is read.
    for (int i = 0; i < 4; ++i) {
        const std::string tile = "Tile" + std::to_string(i);
        EXPECT_GE(Colours(shot, On(games->moreGameObj, tile + "/Icon"), 50), 3) << tile;
    }
    EXPECT_FALSE(games->moreGameObj->GetTransform().Find("Tile4")->Object().ActiveSelf())
        << "four games, five tiles";
}

TEST_F(LibraryScreensTest, EscapeStillOpensTheDialogAfterASceneLoad) {
    Scenes::Load("Menupage");
    Frames(3);
    // The load replaces the scene, so both the dialog owner and MoreGames must have been kept
    // across it for Escape to work.
    ASSERT_TRUE(QuitGameNormal::Instance()) << "the dialog owner survived the load";
    ASSERT_FALSE(MoreGames::Instance()->quitGameObj->ActiveSelf());
    Escape();
    EXPECT_TRUE(MoreGames::Instance()->quitGameObj->ActiveSelf());
}

}  // namespace
