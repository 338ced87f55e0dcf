// The menu scene as a player sees it in the window and uses it with the mouse: the menu page,
// the settings panel and the train page, and a purchase by clicks. Each picture is checked for
// what pixels can show and kept in the build tree (pictures/) for a person to look at.
#include <SDL2/SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/ContentData.h"
#include "content/scenes/menu/MenuScene.h"
#include "content/scenes/menu/TrainPageContent.h"
#include "content/ui/Kit.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "frontend/Upgradepage.h"
#include "level/UIcontrols.h"
#include "platform/core/Scenes.h"
#include "platform/present/Screen.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace {

constexpr int W = 1280, H = 720;
constexpr Uint32 Pushed = 0x7e57;  // tags this test's events; others on the display are dropped

int OnlyPushed(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION:
            return e->motion.which == Pushed;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e->button.which == Pushed;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return e->key.windowID == Pushed;
        case SDL_WINDOWEVENT:
            return e->window.windowID == Pushed;
        default:
            return 1;
    }
}

void PushButton(bool down, Vector2 at) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = Pushed;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(at.x);
    e.button.y = H - 1 - static_cast<int>(at.y);  // the window counts rows from the top
    SDL_PushEvent(&e);
}

struct Rgb {
    int r, g, b;
};

Rgb At(const windowtest::Png& p, Vector2 at) {
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    return {p.Red(x, y), p.Green(x, y), p.Blue(x, y)};
}

std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// Near a kit colour (drawn as it is, or a little darker as the press shows it).
bool Near(Rgb c, Color k, int tolerance = 40) {
    auto close = [&](int v, float want) {
        return std::abs(v - static_cast<int>(want * 255)) <= tolerance;
    };
    return close(c.r, k.r) && close(c.g, k.g) && close(c.b, k.b);
}

bool IsGold(Rgb c) {
    return c.r > 200 && c.g > 140 && c.b < 110;
}

class MenuWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        if (!WindowApp::Open(W, H)) GTEST_SKIP() << "no display: run under Xvfb";
        SDL_SetEventFilter(OnlyPushed, nullptr);
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
        Scenes::Add(content::MenuScene::Name, content::MenuScene::Build);
        Scenes::Add("LEVEL1", [] {});
        Scenes::Load(content::MenuScene::Name);
        Frames(30);
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr, nullptr);
        WindowApp::Close();
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            WindowApp::PollEvents();
            Runtime::Frame();
        }
    }
    // Where a control shows on the screen, whether or not it is active now.
    static Vector2 Centre(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        EXPECT_TRUE(o) << "no active control " << name;
        if (!o) return {};
        auto c = o->GetComponent<UIRect>()->ScreenCorners();
        EXPECT_TRUE(c) << name;
        return c ? ((*c)[0] + (*c)[2]) * 0.5f : Vector2{};
    }
    static void Click(const std::string& name) {
        Vector2 at = Centre(name);
        PushButton(true, at);
        Frames(1);
        PushButton(false, at);
        Frames(1);
    }
    windowtest::Png Take(const std::string& name) {
        std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name + ".png";
        EXPECT_TRUE(WindowApp::SaveScreenshot(path)) << path;
        return windowtest::ReadPng(path);
    }
    // The screen point where a world point of the trains' set shows through the page's camera.
    static Vector2 OnTrainCamera(Vector3 world) {
        Vector3 p = Upgradepage::Obj->_Upgradecam->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    test::TempDir dir;
};

}  // namespace

TEST_F(MenuWindowTest, TheMenuSettingsAndTrainPageAreDrawnAndAPurchaseWorksByClicks) {
    windowtest::Png menu = Take("menu-page");
    ASSERT_EQ(menu.width, W);
    Vector2 play = Centre("Playbtn");
    EXPECT_TRUE(Near(At(menu, play + Vector2{0, 30}), content::kit::colour::Primary))
        << "the play button: " << Describe(At(menu, play + Vector2{0, 30}));
    Vector2 coin = Centre("Icon");
    EXPECT_TRUE(IsGold(At(menu, coin))) << "the coin icon: " << Describe(At(menu, coin));

    const Vector2 settingsButton = Centre("Settingsbtn");
    Click("Settingsbtn");
    Frames(15);
    windowtest::Png settings = Take("settings-panel");
    Vector2 mute = Centre("Mutetex");
    EXPECT_TRUE(Near(At(settings, mute + Vector2{0, 30}), content::kit::colour::Primary))
        << "the mute control: " << Describe(At(settings, mute + Vector2{0, 30}));
    Rgb dimmed = At(settings, settingsButton), lit = At(menu, settingsButton);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (lit.r + lit.g + lit.b) * 2 / 3)
        << "the menu dims behind the panel: " << Describe(lit) << " became " << Describe(dimmed);
    Click("Closebtn");
    Frames(15);
    EXPECT_FALSE(SceneObject::Find("Settingspage"));

    Click("Playbtn");
    Frames(120);  // the page slides in and the camera glides to train 0
    windowtest::Png trains = Take("train-page");
    Vector3 nose = content::TrainPageContent::TrainAt(0) + Vector3{0, 0, 3};
    Rgb red = At(trains, OnTrainCamera(nose));
    EXPECT_TRUE(red.r > 80 && red.r > 3 * red.g && red.r > 3 * red.b)
        << "train 0, red, on its stand: " << Describe(red);
    Vector2 select = Centre("Selecttrainbtn");
    EXPECT_TRUE(Near(At(trains, select + Vector2{0, 30}), content::kit::colour::Primary))
        << "the select button: " << Describe(At(trains, select + Vector2{0, 30}));
    EXPECT_TRUE(IsGold(At(trains, Centre("Icon")))) << "the page's coin label";

    Click("Nexttrainbtn");
    Frames(120);
    Prefs::SetInt(Upgradepage::TotalCash, content::TrainPageContent::Prices()[1]);
    windowtest::Png locked = Take("train-page-locked");
    Rgb blue = At(locked, OnTrainCamera(content::TrainPageContent::TrainAt(1) + Vector3{0, 0, 3}));
    EXPECT_TRUE(blue.b > 80 && blue.b > 2 * blue.r) << "train 1, blue: " << Describe(blue);
    ASSERT_TRUE(SceneObject::Find("Buytrainbtn"));
    Click("Buytrainbtn");
    Frames(5);
    EXPECT_EQ(Prefs::GetString(Upgradepage::AlltrainsStatus).substr(0, 2), "11");
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 0);
    windowtest::Png bought = Take("train-page-bought");
    EXPECT_TRUE(
        Near(At(bought, Centre("Selecttrainbtn") + Vector2{0, 30}), content::kit::colour::Primary));
    Click("Selecttrainbtn");
    Frames(2);
    EXPECT_EQ(UIcontrols::Engineselected, 2);
}
