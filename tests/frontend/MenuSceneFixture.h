#pragma once
// The real menu scene "Menupage" behind the real first scene, with empty stand-ins for the level
// scenes, a preferences store in a temporary folder and one fixed step per frame. The runtime's
// reset puts the process statics back, as a new process has them. Taps go through
// the input path onto the controls' rectangles on the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/ContentData.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/menu/MenuScene.h"
#include "frontend/Levelselction.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "frontend/Showcoins.h"
#include "frontend/Upgradepage.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "platform/present/InputFeed.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/services/TempDir.h"
#include "tests/support/Printers.h"

namespace frontendtest {

using namespace platform;

class MenuSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        Runtime::SetFrameTime(Physics::FixedStep);
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Scenes::Add(content::FirstScene::Name, content::FirstScene::Build);
        Scenes::Add(content::MenuScene::Name, content::MenuScene::Build);
        Scenes::Add("LEVEL1", [] {});
        Scenes::Add(content::ContentData::Levels().snm.LevelName, [] {});
    }
    void TearDown() override {
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
    }

    // The menu scene loaded by name, as a level's "Next" and "Home" load it.
    static void EnterMenu() {
        Scenes::Load(content::MenuScene::Name);
        Frames(2);
    }
    // A later run of the game: the first scene, its wait, then the menu scene.
    static void StartGame() {
        Prefs::SetString("IsGotWelcomeGift", "true");
        Scenes::Load(0);
        ASSERT_TRUE(Runtime::RunUntil(
            [] { return Scenes::Active().name == content::MenuScene::Name; }, 1000))
            << "the first scene never loaded the menu";
        Frames(2);
    }

    static void Frames(int n) { Runtime::RunFrames(n); }
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s / Physics::FixedStep))); }

    // A tap at the centre of an active control.
    static void Tap(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        ASSERT_TRUE(o) << "no active control named " << name;
        Ref<UIRect> rect = o->GetComponent<UIRect>();
        ASSERT_TRUE(rect) << name << " has no rect";
        auto corners = rect->ScreenCorners();
        ASSERT_TRUE(corners) << name << " is not on a live canvas";
        Vector2 at = ((*corners)[0] + (*corners)[2]) * 0.5f;
        InputFeed::Touch(0, TouchPhase::Began, at);
        Frames(1);
        InputFeed::Touch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    static void Key(platform::Key key) {
        InputFeed::PressKey(key);
        Frames(1);
        InputFeed::ReleaseKey(key);
        Frames(1);
    }
    [[nodiscard]] static bool Shown(const std::string& name) {
        return static_cast<bool>(SceneObject::Find(name));
    }
    [[nodiscard]] static Menupage& Menu() { return *Menupage::Obj; }
    [[nodiscard]] static Upgradepage& Page() { return *Upgradepage::Obj; }
    [[nodiscard]] static int Coins() { return Prefs::GetInt(Upgradepage::TotalCash); }
    [[nodiscard]] static std::string Owned() {
        return Prefs::GetString(Upgradepage::AlltrainsStatus);
    }
    // The train page's object, its local x while it slides, and its coin and price labels.
    [[nodiscard]] static SceneObject& PageObject() { return Page().Object(); }
    [[nodiscard]] static float PageX() { return PageObject().GetTransform().LocalPosition().x; }

    // From the menu onto the train page, the slide finished.
    static void OpenTrainPage() {
        Tap("Playbtn");
        Seconds(0.5f);
    }

    test::TempDir dir;
};

}  // namespace frontendtest
