#pragma once
// The real first scene with a small "Menupage" stand-in at index 1, a temporary preferences
// store and an online network. Buttons are tapped through the input path at their place on the
// screen; Restart() is a second start of the game in this process, on the same store.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/FirstScene.h"
#include "frontend/Upgradepage.h"
#include "liveops/AdManager.h"
#include "liveops/CoinsAddedPopUp.h"
#include "liveops/WelcomeGiftPage.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/present/InputFeed.h"
#include "platform/present/PresentSystems.h"
#include "platform/present/Screen.h"
#include "platform/present/UIRect.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostUiThread.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/services/TempDir.h"
#include "tests/support/Printers.h"

namespace liveopstest {

using namespace platform;

class LiveOpsTest : public ::testing::Test {
  protected:
    static constexpr const char* Companion = "test.Companion";

    void SetUp() override {
        Log::SetEcho(false);
        Settings::Reset();
        Settings::Set("host.className", Companion);
        Settings::Set("host.receiverObject", "WebViewController");
        Settings::Set("reachability", "lan");
        Settings::Set("ads.sim.delaySeconds", 0.1f);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Boot();
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        HostUiThread::Stop();
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
    }

    // A fresh process on the same store: the first scene, built and started.
    void Restart() {
        Runtime::Reset();
        Boot();
    }

    // ---- Looking things up ----
    [[nodiscard]] static AdManager& Manager() { return *AdManager::instance; }
    // An object under the live-operations root by its path, inactive ones included.
    [[nodiscard]] static Ref<SceneObject> Part(const std::string& path) {
        Transform* t = Manager().GetTransform().Find(path);
        return t ? Ref<SceneObject>(&t->Object()) : Ref<SceneObject>();
    }
    [[nodiscard]] static bool On(const Ref<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    [[nodiscard]] static bool GiftShowing() {
        return WelcomeGiftPage::instance->Object().ActiveInHierarchy();
    }
    [[nodiscard]] static bool CoinsShowing() {
        return CoinsAddedPopUp::instance->Object().ActiveInHierarchy();
    }
    [[nodiscard]] static bool LoadingShown() { return On(Manager().Loading); }
    [[nodiscard]] static bool MenuLoaded() { return Scenes::Active().name == "Menupage"; }
    [[nodiscard]] static int Coins() { return Prefs::GetInt(Upgradepage::TotalCash, -1); }

    // ---- Playing ----
    // A finger tap at the centre of the UI element as it shows now.
    static void Tap(const Ref<SceneObject>& element) {
        ASSERT_TRUE(element) << "no such element";
        auto corners = element->GetComponent<UIRect>()->ScreenCorners();
        ASSERT_TRUE(corners) << element->Name() << " is not on the screen";
        Vector2 at{((*corners)[0].x + (*corners)[2].x) / 2,
                   ((*corners)[0].y + (*corners)[2].y) / 2};
        InputFeed::Touch(0, TouchPhase::Began, at);
        Runtime::Frame();
        InputFeed::Touch(0, TouchPhase::Ended, at);
        Runtime::Frame();
    }
    // Runs frames until `seconds` of game time have passed from now.
    static void RunGameSeconds(double seconds) {
        const double end = Time::Now() + seconds;
        Runtime::RunUntil([end] { return Time::Now() >= end - 1e-9; }, 1000000);
    }
    // Frames until the menu stand-in is loaded; the game time it took, or -1.
    static double SecondsUntilMenu(double limit = 20) {
        const double start = Time::Now();
        bool loaded = Runtime::RunUntil([] { return MenuLoaded(); },
                                        static_cast<int>(limit / Runtime::FrameTime()) + 2);
        return loaded ? Time::Now() - start : -1;
    }
    [[nodiscard]] int CountLines(const std::string& fragment) const {
        int n = 0;
        for (auto& e : log.Entries()) n += e.text.find(fragment) != std::string::npos;
        return n;
    }

    test::TempDir dir;
    LogCapture log;
    int menuBuilds = 0;

  private:
    void Boot() {
        PresentSystems::Ensure();
        Screen::SetSize(1280, 720);
        Scenes::Add(content::FirstScene::Name, content::FirstScene::Build);
        Scenes::Add("Menupage", [this] {
            ++menuBuilds;
            Build("MenuStandIn");
        });
        Scenes::Load(0);
        Runtime::Frame();
        ASSERT_TRUE(AdManager::instance) << log.Dump();
    }
};

}  // namespace liveopstest
