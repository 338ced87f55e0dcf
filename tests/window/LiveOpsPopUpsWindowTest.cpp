// The rate, share and exit pop-ups as a player sees them in the window, on a later run with no
// network: RATE US and SHARE clicked on the menu page, and Back pressed while the game is
// paused. Each picture is checked for what pixels can show and kept in the build tree
// (pictures/) for a person to look at.
#include <SDL2/SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/ContentData.h"
#include "content/ui/Kit.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace {

constexpr int W = 1280, H = 720;
constexpr Uint32 Pushed = 0x7e58;  // tags this test's clicks; others on the display are dropped

// Clicks tagged by this test, and keys pushed through the window's own path (no window id).
int OnlyPushed(void*, SDL_Event* e) {
    switch (e->type) {
        case SDL_MOUSEMOTION:
            return e->motion.which == Pushed;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return e->button.which == Pushed;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return e->key.windowID == 0;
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

std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}
bool Near(Rgb c, Color k, int tolerance = 40) {
    auto close = [&](int v, float want) {
        return std::abs(v - static_cast<int>(want * 255)) <= tolerance;
    };
    return close(c.r, k.r) && close(c.g, k.g) && close(c.b, k.b);
}
bool IsGold(Rgb c) {
    return c.r > 200 && c.g > 140 && c.b < 110;
}

class LiveOpsPopUpsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        Settings::Set("reachability", "none");
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Prefs::SetString("IsGotWelcomeGift", "true");  // a later run: the menu after the wait
        if (!WindowApp::Open(W, H)) GTEST_SKIP() << "no display: run under Xvfb";
        SDL_SetEventFilter(OnlyPushed, nullptr);
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
        content::RegisterAll();
        Scenes::Load(0);
        for (int i = 0; i < 60 * 12 && Scenes::Active().name != "Menupage"; ++i) Frames(1);
        ASSERT_EQ(Scenes::Active().name, "Menupage");
        Frames(60);  // the menu items drop in
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr, nullptr);
        Time::SetTimeScale(1);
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
    static Vector2 Centre(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        EXPECT_TRUE(o) << "no active control " << name;
        if (!o) return {};
        auto c = o->GetComponent<UIRect>()->ScreenCorners();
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
    static Rgb At(const windowtest::Png& p, Vector2 at) {
        int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        return {p.Red(x, y), p.Green(x, y), p.Blue(x, y)};
    }
    // A point on a button's face, above its label.
    static Vector2 Face(const std::string& name) { return Centre(name) + Vector2{0, 30}; }

    test::TempDir dir;
};

}  // namespace

TEST_F(LiveOpsPopUpsWindowTest, RateAndShareFromTheMenuAndTheExitDialogDuringAPause) {
    Click("Ratebtn");
    Frames(40);
    ASSERT_TRUE(SceneObject::Find("RatePage"));
    Click("Star4");
    Frames(2);
    windowtest::Png rate = Take("rate-popup");
    ASSERT_EQ(rate.width, W);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(IsGold(At(rate, Centre("Star" + std::to_string(n)))), n <= 4)
            << Describe(At(rate, Centre("Star" + std::to_string(n))));
    }
    EXPECT_TRUE(Near(At(rate, Face("RateBtn")), content::kit::colour::Primary))
        << "the rate button: " << Describe(At(rate, Face("RateBtn")));
    Click("CloseBtn");
    Frames(2);
    EXPECT_FALSE(SceneObject::Find("RatePage"));

    Click("Sharebtn");
    Frames(200);  // the close button grows in after 2.5 s
    ASSERT_TRUE(SceneObject::Find("SharePage"));
    windowtest::Png share = Take("share-popup");
    EXPECT_TRUE(Near(At(share, Face("ShareBtn")), content::kit::colour::Primary))
        << "the share button: " << Describe(At(share, Face("ShareBtn")));
    EXPECT_TRUE(Near(At(share, Centre("CloseBtn") + Vector2{0, 25}), content::kit::colour::Danger))
        << "the close button: " << Describe(At(share, Centre("CloseBtn") + Vector2{0, 25}));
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
    windowtest::Png exit = Take("exit-popup-paused");
    EXPECT_TRUE(Near(At(exit, Face("YesBtn")), content::kit::colour::Danger))
        << "Yes: " << Describe(At(exit, Face("YesBtn")));
    EXPECT_TRUE(Near(At(exit, Face("NoBtn")), content::kit::colour::Primary))
        << "No: " << Describe(At(exit, Face("NoBtn")));
    EXPECT_EQ(Time::Now(), paused) << "the game stays paused";
}
