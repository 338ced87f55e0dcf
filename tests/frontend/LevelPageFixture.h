#pragma once
// A small menu scene with the real level-selection page: a menu page with its loading panel and
// click sound, a train page, the library object and the page itself; the level scenes are empty
// stand-ins. Taps go through the input path onto the page's controls.
#include <gtest/gtest.h>

#include <string>

#include "content/ContentData.h"
#include "content/scenes/LevelSelectionPage.h"
#include "content/scenes/LibraryObject.h"
#include "frontend/Levelselction.h"
#include "frontend/Menupage.h"
#include "frontend/Upgradepage.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "platform/present/AudioSource.h"
#include "platform/present/InputFeed.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "sim/AllstationsContainer.h"
#include "tests/support/Printers.h"

namespace frontendtest {

using namespace platform;

class LevelPageTest : public ::testing::Test {
  public:
    void SetUp() override {
        Runtime::Reset();
        Runtime::SetFrameTime(Physics::FixedStep);
        Prefs::Close();
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        Log::SetEcho(false);
        Scenes::Add("MenuTest", [this] { BuildMenu(); });
        Scenes::Add("LEVEL1", [] {});
        Scenes::Add(content::ContentData::Levels().snm.LevelName, [] {});
    }
    void TearDown() override {
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
    }

    // The selection of a process that chose nothing, between the cases of one test.
    static void ResetSelection() { Levelselction::ClearSelection(); }

    void BuildMenu() {
        content::LibraryObject::Build();
        auto menu = Build("Menupage");
        auto loading = menu.Child("LoadinSet").Active(false);
        menu.Add<AudioSource>();
        menu.With<Menupage>([&](Menupage& m) {
            m.LoadinSet = loading;
            m.Buttonsound = menu.Get<AudioSource>();
        });
        auto trains = Build("Upgradepage");
        trains.Add<Upgradepage>();
        page =
            content::LevelSelectionPage::Build({menu.Get<Menupage>(), trains.Get<Upgradepage>()});
        loadingPanel = loading;
    }

    // The menu scene built and started, the save model made, the page opened and slid in.
    void Open() {
        Levelselction::Initializedata();
        Scenes::Load("MenuTest");
        Frames(2);
        ASSERT_TRUE(page) << "the page was not built";
        page->ShowLevelSelection();
        Seconds(0.5f);
    }

    static void Frames(int n) { Runtime::RunFrames(n); }
    static void Seconds(float s) { Frames(static_cast<int>(s / Physics::FixedStep + 0.5f)); }

    // The open levels, "1" for the first `open` characters.
    static void OpenLevels(int open) {
        Prefs::SetString(Upgradepage::Totallevelsunlocked,
                         std::string(static_cast<size_t>(open), '1') +
                             std::string(static_cast<size_t>(100 - open), '0'));
    }

    // A tap on a screen control, at the centre of its rectangle, as a finger gives it.
    static void Tap(const Ref<SceneObject>& o) {
        ASSERT_TRUE(o && o->ActiveInHierarchy()) << "the control is not shown";
        auto corners = o->GetComponent<UIRect>()->ScreenCorners();
        ASSERT_TRUE(corners) << o->Name() << " is not on a live canvas";
        Vector2 at = ((*corners)[0] + (*corners)[2]) * 0.5f;
        InputFeed::Touch(0, TouchPhase::Began, at);
        Frames(1);
        InputFeed::Touch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    static Ref<SceneObject> Named(const std::string& name) { return SceneObject::Find(name); }

    Ref<Levelselction> page;
    Ref<SceneObject> loadingPanel;
};

}  // namespace frontendtest
