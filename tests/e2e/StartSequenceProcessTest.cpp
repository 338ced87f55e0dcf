// The start of the game as a phone sees it, in real processes on one data folder: the first run
// shows the welcome gift, the claim credits it and the menu scene loads 8 s after the page
// closes; a later run skips the gift and loads the menu after 8 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/scenes/FirstScene.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "tests/e2e/GameProcess.h"
#include "tests/services/TempDir.h"

namespace {

using e2e::GameRun;
using platform::test::TempDir;

constexpr int FramesPerSecond = 60;  // the default headless frame
constexpr const char* MenuLoaded = "------ OnSceneLoaded scene=Menupage";

// A tap on the gift's claim button one second in, when the pop-in has ended.
const char* const ClaimAtOneSecond =
    "1.00 touch 0 began 640 160\n"
    "1.05 touch 0 ended 640 160\n";

std::string Frames(double seconds) {
    return std::to_string(static_cast<int>(seconds * FramesPerSecond));
}

GameRun RunPhone(const TempDir& data, double seconds, const std::string& script = "") {
    std::string args = "--frames " + Frames(seconds) + " --data-dir " + data.path +
                       " --set screen.width=1280 --set screen.height=720"
                       // Offline: no menu-advert picture, which would cut the 8 s wait.
                       " --set reachability=none";
    if (!script.empty()) {
        platform::test::WriteFile(data.File("script.txt"), script);
        args += " --script " + data.File("script.txt");
    }
    return e2e::RunHeadless(args);
}

struct Stored {
    int cash = -1;
    int sessions = -1;
    std::string gotGift;
};

// Reads the store the game left behind, after it has ended.
Stored ReadStore(const TempDir& data) {
    platform::Log::SetEcho(false);
    Stored s;
    if (!platform::Prefs::Open(data.File("prefs.db"))) return s;
    s.cash = platform::Prefs::GetInt("TotalCash", -1);
    s.sessions = platform::Prefs::GetInt("SessionCount", -1);
    s.gotGift = platform::Prefs::GetString("IsGotWelcomeGift");
    platform::Prefs::Close();
    return s;
}

void CopyFolder(const TempDir& from, const TempDir& to) {
    namespace fs = std::filesystem;
    for (const char* f : {"prefs.db", "prefs.db-wal", "prefs.db-shm"}) {
        std::error_code ec;
        if (fs::exists(from.File(f)))
            fs::copy_file(from.File(f), to.File(f), fs::copy_options::overwrite_existing, ec);
    }
}

}  // namespace

TEST(StartSequenceProcessTest, AFirstRunGivesTheGiftThenTheMenuAndALaterRunGoesStraightToTheMenu) {
    // First run: the gift page, claimed at 1 s; the menu is due at 9 s.
    TempDir phone, twin;
    GameRun early = RunPhone(twin, 8.8, ClaimAtOneSecond);
    EXPECT_TRUE(early.Says("------Give welcome gift")) << early.output;
    EXPECT_FALSE(early.Says(MenuLoaded)) << "not before 8 s after the page closed\n"
                                         << early.output;

    GameRun first = RunPhone(phone, 9.3, ClaimAtOneSecond);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(first.Says("------Give welcome gift")) << first.output;
    EXPECT_TRUE(first.Says("-------- CallToOpenMenuScene IsFromXml=False")) << first.output;
    EXPECT_TRUE(first.Says(MenuLoaded)) << first.output;
    Stored afterFirst = ReadStore(phone);
    EXPECT_EQ(afterFirst.cash, 1000 + content::FirstScene::WelcomeGiftReward);
    EXPECT_EQ(afterFirst.sessions, 1);
    EXPECT_EQ(afterFirst.gotGift, "true");

    // Second run: no gift, the menu after 8 s.
    TempDir secondTwin;
    CopyFolder(phone, secondTwin);
    GameRun waiting = RunPhone(secondTwin, 7.9);
    EXPECT_FALSE(waiting.Says(MenuLoaded)) << waiting.output;

    GameRun second = RunPhone(phone, 8.3);
    EXPECT_EQ(second.exitCode, 0) << second.output;
    EXPECT_FALSE(second.Says("------Give welcome gift")) << second.output;
    EXPECT_TRUE(second.Says("------OpenMenuScene")) << second.output;
    EXPECT_TRUE(second.Says(MenuLoaded)) << second.output;
    Stored afterSecond = ReadStore(phone);
    EXPECT_EQ(afterSecond.sessions, 2);
    EXPECT_EQ(afterSecond.cash, 1000 + content::FirstScene::WelcomeGiftReward);
}
