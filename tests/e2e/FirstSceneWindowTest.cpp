// The first scene in the window, as a player sees it on a first run: the welcome gift over the
// dark start screen, then, after the claim and the wait, the menu. The game runs as its own
// process; the pictures stay in the build tree (pictures/) for a person to look at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/services/TempDir.h"
#include "tests/support/Shot.h"

namespace {

using platform::test::Rgb;
using platform::test::Shot;
using platform::test::TempDir;

bool IsGreen(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool IsRed(Rgb c) {
    return c.r > c.g + 60 && c.r > c.b + 60;
}

class FirstSceneWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no display: run under Xvfb";
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
    }
    // Plays `frames` frames in the window on the phone's data folder and keeps the last one.
    Shot Play(const TempDir& phone, const std::string& name, int frames,
              const std::string& script = "") {
        std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name;
        std::string args = "--frames " + std::to_string(frames) + " --data-dir " + phone.path +
                           " --set screen.width=1280 --set screen.height=720 --screenshot " + path;
        if (!script.empty()) {
            platform::test::WriteFile(phone.File("script.txt"), script);
            args += " --script " + phone.File("script.txt");
        }
        run = e2e::RunGame(args);
        return run.Says("saved the screenshot") ? Shot::Read(path) : Shot{};
    }

    e2e::GameRun run;
};

}  // namespace

TEST_F(FirstSceneWindowTest, AFirstRunShowsTheGiftAndAfterTheClaimTheMenu) {
    TempDir phone;
    Shot gift = Play(phone, "first-run-gift.png", 60);
    ASSERT_EQ(gift.width, 1280) << run.output;
    EXPECT_TRUE(IsGreen(gift.At({520, 160})))
        << "the claim button: " << Describe(gift.At({520, 160}));
    EXPECT_TRUE(IsRed(gift.At({915, 600})))
        << "the close button: " << Describe(gift.At({915, 600}));
    Rgb panel = gift.At({300, 440});
    EXPECT_TRUE(panel.r < 60 && panel.b > panel.r) << "the panel's dark blue: " << Describe(panel);
    EXPECT_TRUE(IsGold(gift.At({496, 360}))) << "the coin: " << Describe(gift.At({496, 360}));

    // Another phone's first run: the claim at 1 s, the menu 8 s after the page closed.
    TempDir other;
    Shot menu = Play(other, "first-run-menu.png", 60 * 10,
                     "1.00 touch 0 began 640 160\n1.05 touch 0 ended 640 160\n");
    ASSERT_EQ(menu.width, 1280) << run.output;
    EXPECT_TRUE(run.Says("------ OnSceneLoaded scene=Menupage")) << run.output;
    EXPECT_FALSE(IsGreen(menu.At({520, 160})) && IsRed(menu.At({915, 600})))
        << "the gift page is gone";
}
