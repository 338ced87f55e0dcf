#pragma once
// The game's content in a 1280×720 window, used with the mouse as a player would: the shipped
// settings, a save store of the test's own, clicks pushed through the window's event queue, and
// pictures kept in the build tree (pictures/) for a person to look at. Events the test did not
// push (others share the display) are dropped. Skipped when no window can be opened.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "content/ContentData.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/window/WindowApp.h"
#include "tests/services/TempDir.h"
#include "tests/support/Printers.h"
#include "tests/support/Shot.h"

namespace windowtest {

using platform::test::Shot;

class GameWindowTest : public ::testing::Test {
  protected:
    static constexpr int W = 1280, H = 720;
    static constexpr Uint32 Pushed = 0x7e57;  // tags the clicks this test pushes

    // The test's own settings and saved values, after the shipped settings and before the window
    // opens.
    virtual void Configure() {}

    void SetUp() override {
        platform::Runtime::Reset();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::Settings::Reset();
        ASSERT_TRUE(
            platform::Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        platform::Log::SetEcho(false);
        ASSERT_TRUE(platform::Prefs::Open(dir.File("prefs.db")));
        Configure();
        if (!platform::WindowApp::Open(W, H)) GTEST_SKIP() << "no display: run under Xvfb";
        SDL_SetEventFilter(OnlyPushed, nullptr);
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
    }
    void TearDown() override {
        SDL_SetEventFilter(nullptr, nullptr);
        platform::Time::SetTimeScale(1);
        platform::WindowApp::Close();
        platform::Runtime::Reset();
        platform::Prefs::Close();
        platform::Settings::Reset();
    }
    // Whether the fixture's set-up went through (a subclass's own set-up follows it).
    [[nodiscard]] bool Ready() const { return !IsSkipped() && !HasFatalFailure(); }

    // The game from its first scene to the menu page, its items dropped in. For a later run
    // without a network (the Configure of the test says so) that is the 8 s wait.
    static void StartToTheMenu() {
        content::RegisterAll();
        platform::Scenes::Load(0);
        for (int i = 0; i < 60 * 12 && platform::Scenes::Active().name != "Menupage"; ++i) {
            Frames(1);
        }
        ASSERT_EQ(platform::Scenes::Active().name, "Menupage");
        Frames(60);
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            platform::WindowApp::PollEvents();
            platform::Runtime::Frame();
        }
    }
    // Where a control shows on the screen, whether or not it is active now.
    static platform::Vector2 Centre(const std::string& name) {
        platform::Ref<platform::SceneObject> o = platform::SceneObject::Find(name);
        EXPECT_TRUE(o) << "no active control " << name;
        if (!o) return {};
        auto c = o->GetComponent<platform::UIRect>()->ScreenCorners();
        EXPECT_TRUE(c) << name;
        return c ? ((*c)[0] + (*c)[2]) * 0.5f : platform::Vector2{};
    }
    // A point on a button's face, above its label.
    static platform::Vector2 Face(const std::string& name) {
        return Centre(name) + platform::Vector2{0, 30};
    }
    static void Click(const std::string& name) {
        const platform::Vector2 at = Centre(name);
        PushButton(true, at);
        Frames(1);
        PushButton(false, at);
        Frames(1);
    }
    // The window's picture now, kept as pictures/NAME.png.
    static Shot Take(const std::string& name) {
        const std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name + ".png";
        EXPECT_TRUE(platform::WindowApp::SaveScreenshot(path)) << path;
        return Shot::Read(path);
    }

    platform::test::TempDir dir;

  private:
    // Clicks tagged by this test, and keys pushed through the window's own path (no window id).
    static int OnlyPushed(void*, SDL_Event* e) {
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
    static void PushButton(bool down, platform::Vector2 at) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.which = Pushed;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(at.x);
        e.button.y = H - 1 - static_cast<int>(at.y);  // the window counts rows from the top
        SDL_PushEvent(&e);
    }
};

}  // namespace windowtest
