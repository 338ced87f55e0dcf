// The railgame executable from the outside: command line, settings and data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "tests/services/TempDir.h"

namespace {

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    std::string cmd = std::string(RAILGAME_BINARY) + " --headless " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(AppTest, RunsTheFirstSceneForTheGivenFramesAndStops) {
    platform::test::TempDir dir;
    GameRun r = RunGame("--frames 130 --data-dir " + dir.path);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("APP: stopped at frame 130"), std::string::npos) << r.output;
    EXPECT_NE(platform::test::ReadFile(dir.File("railgame.log")).find("stopped at frame 130"),
              std::string::npos);
}

TEST(AppTest, BadArgumentsAreRefusedWithTheUsage) {
    for (const char* args : {"--frames", "--frames -3", "--frames ten", "--bogus"}) {
        GameRun r = RunGame(args);
        EXPECT_EQ(r.exitCode, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("usage: railgame"), std::string::npos) << args;
    }
}

TEST(AppTest, AMalformedSettingsFileIsNamedWithItsLineAndTheDefaultsStay) {
    platform::test::TempDir dir;
    platform::test::WriteFile(dir.File("settings.json"),
                              "{\n  \"screen.width\": 800,\n  oops\n}\n");
    GameRun r = RunGame("--frames 2 --data-dir " + dir.path);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(dir.File("settings.json")), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;
}

TEST(AppTest, AnUnknownStartSceneIsAnErrorAndTheFirstSceneRuns) {
    platform::test::TempDir dir;
    GameRun r = RunGame("--frames 70 --scene Nowhere --data-dir " + dir.path);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("--scene 'Nowhere' is not in the scene list"), std::string::npos)
        << r.output;
    EXPECT_NE(r.output.find("demo:"), std::string::npos) << r.output;
}

TEST(AppTest, AnUnwritableDataFolderIsAnErrorAndTheGameStillRuns) {
    platform::test::TempDir dir;
    platform::test::WriteFile(dir.File("file"), "x");
    GameRun r = RunGame("--frames 3 --data-dir " + dir.File("file") + "/sub");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("APP: stopped at frame 3"), std::string::npos) << r.output;
}
