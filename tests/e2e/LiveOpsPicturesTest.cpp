// The live-operations pictures a player sees in the window, with the bundled documents and
// pictures served on a loopback server: on a later run the menu advert shows its downloaded
// picture (the red train) over the dimmed menu with its close button, and over a completed
// level the more-games panel shows one tile at a time with the downloaded pictures in turn (the
// yellow night train, then the blue one). The pictures stay in the build tree (pictures/) for a
// person to look at. The game runs without the window, which opens for each picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/LevelStart.h"
#include "content/ui/Kit.h"
#include "liveops/AdManager.h"
#include "liveops/LCMoreGames.h"
#include "liveops/MenuAdPage.h"
#include "platform/core/Log.h"
#include "platform/present/Screen.h"
#include "platform/services/Downloads.h"
#include "platform/window/WindowApp.h"
#include "tests/e2e/Autopilot.h"
#include "tests/e2e/ServedDocuments.h"
#include "tests/support/Shot.h"

using namespace e2e;
using platform::test::Rgb;
using platform::test::Shot;

namespace {

constexpr int Width = 1280, Height = 720;

bool IsRed(Rgb c) {
    return c.r > 150 && c.g < 80 && c.b < 80;
}
bool IsYellow(Rgb c) {
    return c.r > 200 && c.g > 150 && c.b < 140;
}
bool IsBlue(Rgb c) {
    return c.b > 170 && c.b > c.r + 100 && c.g < c.b;
}
bool IsNightSky(Rgb c) {
    return c.b > c.r && c.b > c.g && c.r + c.g + c.b < 300;
}
bool IsDaySky(Rgb c) {
    return c.b > 200 && c.g > 150 && c.r < c.b;
}

class LiveOpsPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayDriver::Begin();
        Screen::SetSize(Width, Height);
        if (!WindowApp::Open(Width, Height)) GTEST_SKIP() << "no display: run under Xvfb";
        WindowApp::Close();
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
        Log::SetEcho(false);
        docs.Use();
        Prefs::SetString("IsGotWelcomeGift", "true");  // a later run
    }
    void TearDown() override {
        WindowApp::Close();
        PlayDriver::End();
    }

    // One frame drawn in the window, saved as pictures/NAME.png and read back.
    static Shot Take(const std::string& name) {
        EXPECT_TRUE(WindowApp::Open(Width, Height));
        WindowApp::PollEvents();
        Runtime::Frame();
        const std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name + ".png";
        EXPECT_TRUE(WindowApp::SaveScreenshot(path)) << path;
        WindowApp::Close();
        return Shot::Read(path);
    }
    // The screen point of a point of a picture shown on a screen-UI object, the picture's point
    // given as a share of its width from the left and of its height from the top.
    static Vector2 OnPicture(const std::string& name, float across, float down) {
        Ref<SceneObject> o = SceneObject::Find(name);
        EXPECT_TRUE(o) << "no active object " << name;
        if (!o) return {};
        auto c = o->GetComponent<UIRect>()->ScreenCorners();
        EXPECT_TRUE(c) << name;
        if (!c) return {};
        const Vector2 low = (*c)[0], high = (*c)[2];  // bottom-left, top-right
        return {low.x + (high.x - low.x) * across, high.y - (high.y - low.y) * down};
    }
    static bool AdShowing() {
        return MenuAdPage::instance && MenuAdPage::instance->Object().ActiveInHierarchy();
    }

    ServedDocuments docs;
    PlayDriver play;
    LogCapture log;
};

}  // namespace

TEST_F(LiveOpsPicturesTest, TheMenuAdvertAndTheMoreGamesTilesShowTheirDownloadedPictures) {
    Scenes::Load(0);
    play.Frames(1);
    ASSERT_TRUE(UntilServed([] {
        return Scenes::Active().name == "Menupage" && Downloads::ActiveCount() == 0 &&
               LCMoreGames::instance && LCMoreGames::instance->IsCreatedMGList;
    })) << log.Dump();
    ASSERT_TRUE(UntilServed([] { return AdShowing(); }));
    play.Seconds(3.2f);  // the picture faded in, the close button grown

    Shot advert = Take("menu-advert");
    ASSERT_EQ(advert.width, Width) << log.Dump();
    // The picture's red coaches, its sun and its blue sky where the picture puts them.
    const Rgb coach = advert.At(OnPicture("MenuAdImg", 0.21f, 0.58f));
    EXPECT_TRUE(IsRed(coach)) << "the advert's red coach: " << Describe(coach);
    const Rgb sun = advert.At(OnPicture("MenuAdImg", 0.80f, 0.25f));
    EXPECT_TRUE(IsYellow(sun)) << "the advert's sun: " << Describe(sun);
    const Rgb sky = advert.At(OnPicture("MenuAdImg", 0.30f, 0.05f));
    EXPECT_TRUE(sky.b > 150 && sky.b > sky.r + 80) << "the advert's sky: " << Describe(sky);
    const Rgb close = advert.At(OnPicture("CloseBtn", 0.5f, 0.15f));
    EXPECT_TRUE(Near(close, content::kit::colour::Danger))
        << "the close button: " << Describe(close);
    play.TapUi("CloseBtn");
    ASSERT_FALSE(AdShowing());

    // A level played to its end; the more-games panel opened over its result panel, as an
    // editor binding to AdManager.ShowLCMoreGames would (nothing in the game opens it).
    ASSERT_TRUE(content::StartLevel(2));
    play.Frames(2);
    ASSERT_TRUE(Engine::Obj && UIcontrols::Obj);
    Autopilot pilot(play, content::ContentData::Levels().routes[1]);
    ASSERT_TRUE(pilot.Run(static_cast<float>(UIcontrols::Obj->Targetseconds) + 30).completed);
    play.Seconds(2);  // the result panel has arrived
    const char* tiles[] = {"level-complete-more-games-1", "level-complete-more-games-2",
                           "level-complete-more-games-3"};
    for (int open = 0; open < 3; ++open) {
        SCOPED_TRACE(open);
        AdManager::instance->ShowLCMoreGames();
        play.Frames(2);
        const std::string tile = "Tile" + std::to_string(open);
        ASSERT_TRUE(SceneObject::Find(tile)) << "tile " << open << " shows";
        Shot p = Take(tiles[open]);
        // Pictures 1 and 3 are the one night picture (yellow coaches), picture 2 the day one.
        const Rgb body = p.At(OnPicture(tile, 0.40f, 0.60f));
        const Rgb above = p.At(OnPicture(tile, 0.30f, 0.12f));
        if (open == 1) {
            EXPECT_TRUE(IsBlue(body)) << "the blue coach: " << Describe(body);
            EXPECT_TRUE(IsDaySky(above)) << "the day sky: " << Describe(above);
        } else {
            EXPECT_TRUE(IsYellow(body)) << "the yellow coach: " << Describe(body);
            EXPECT_TRUE(IsNightSky(above)) << "the night sky: " << Describe(above);
        }
        AdManager::instance->HideLCMoreGames();
        play.Frames(1);
    }
    EXPECT_EQ(Prefs::GetInt("LastShownMGIndex", -1), 2);
}
