// The railgame executable from the outside: command line, settings and data folder.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/GameProcess.h"
#include "tests/services/TempDir.h"

using e2e::GameRun;

namespace {

// Every call is a process of its own. The exit code is -1 if it could not be started or was ended
// by a signal, so expecting 0 or 2 also rules out a crash.
GameRun RunGame(const std::string& args) {
    return e2e::RunHeadless(args);
}

}  // namespace

TEST(AppTest, RunsTheFirstSceneForTheGivenFramesAndStops) {
    platform::test::TempDir dir;
    // A fresh data folder keeps settings and saved state of other runs out of this one.
    GameRun r = RunGame("--frames 130 --data-dir " + dir.path);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("APP: stopped at frame 130"), std::string::npos) << r.output;
    // The same message must reach the log file in the data folder as well as the console.
    EXPECT_NE(platform::test::ReadFile(dir.File("railgame.log")).find("stopped at frame 130"),
              std::string::npos);
}

TEST(AppTest, BadArgumentsAreRefusedWithTheUsage) {
    // In turn: a missing value, a negative one, one that is not a number, and an unknown option.
    for (const char* args : {"--frames", "--frames -3", "--frames ten", "--bogus"}) {
        GameRun r = RunGame(args);
        // Code 2 means the command line was refused. Problems met after that are reported in the
        // output, and the run still ends with 0.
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
    EXPECT_NE(r.output.find("\"LEVEL1\", \"TOTAL SCENES\""), std::string::npos)
        << "the error names the scenes there are:\n"
        << r.output;
    // Printed by the first scene, which shows that the game fell back to it rather than merely
    // staying alive.
    EXPECT_NE(r.output.find("------Give welcome gift"), std::string::npos) << r.output;
}

TEST(AppTest, AnUnwritableDataFolderIsAnErrorAndTheGameStillRuns) {
    platform::test::TempDir dir;
    platform::test::WriteFile(dir.File("file"), "x");
    // A regular file stands where a parent folder is needed, so the folder cannot be created
    // whatever rights the user has; permission bits would not stop root.
    GameRun r = RunGame("--frames 3 --data-dir " + dir.File("file") + "/sub");
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("[error]"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("APP: stopped at frame 3"), std::string::npos) << r.output;
}

TEST(AppTest, HelpListsTheScenesAndHowToReachALevel) {
    platform::test::TempDir dir;
    GameRun r = RunGame("--help --data-dir " + dir.path);
    // Help that was asked for is a success, while the usage text after a bad argument comes with
    // code 2.
    EXPECT_EQ(r.exitCode, 0) << r.output;
    for (const char* part :
         {"usage: railgame", "--level N", "1 is the tutorial", "LEVEL1", "TOTAL SCENES"}) {
        EXPECT_NE(r.output.find(part), std::string::npos) << part << " missing in:\n" << r.output;
    }
}

TEST(AppTest, AMistypedSetKeyIsWarnedOnceAndAKnownKeyIsNot) {
    platform::test::TempDir dir;
    // The misspelt key comes twice with different values, so a warning given per option instead of
    // per key would appear twice. The correct key after them must raise none.
    GameRun r = RunGame(
        "--frames 2 --set scren.width=800 --set scren.width=900 --set "
        "screen.height=600 --data-dir " +
        dir.path);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string warning = "--set 'scren.width': no setting has this key";
    std::size_t first = r.output.find(warning);
    ASSERT_NE(first, std::string::npos) << r.output;
    // Searching from one past the first match finds any repeat.
    EXPECT_EQ(r.output.find(warning, first + 1), std::string::npos) << "warned twice:\n"
                                                                    << r.output;
    EXPECT_EQ(r.output.find("'screen.height': no setting"), std::string::npos) << r.output;
}

TEST(AppTest, AScriptThatIsNotAReadableFileIsRefused) {
    platform::test::TempDir dir;
    // The folder exists but is not a file, and the second path was never written; both must be
    // refused before the game runs.
    for (const std::string& script : {dir.path, dir.File("missing.txt")}) {
        GameRun r = RunGame("--frames 2 --script " + script + " --data-dir " + dir.path);
        EXPECT_EQ(r.exitCode, 2) << script << "\n" << r.output;
        EXPECT_NE(r.output.find("--script '" + script + "' is not a readable file"),
                  std::string::npos)
            << r.output;
    }
}

TEST(AppTest, LevelStartsThatLevelAndRefusesOnesThatAreNotThere) {
    platform::test::TempDir dir;
    // Level 2 is in the tables, so the run must be free of errors and not just end with 0.
    GameRun ok = RunGame("--frames 5 --level 2 --data-dir " + dir.path);
    EXPECT_EQ(ok.exitCode, 0) << ok.output;
    EXPECT_EQ(ok.output.find("[error]"), std::string::npos) << ok.output;
    // A well-formed number beyond the tables is no usage error: it is logged and the game runs on.
    GameRun far = RunGame("--frames 5 --level 500 --data-dir " + dir.path);
    EXPECT_EQ(far.exitCode, 0) << far.output;
    // The text stops before the upper bound, so adding levels does not break the test.
    EXPECT_NE(far.output.find("level 500 is outside the level tables (1.."), std::string::npos)
        << far.output;
    // Zero lies below the first level, "two" is not a number, and a level together with a scene is
    // a conflict; all three are refused as bad arguments.
    for (const char* bad : {"--level 0", "--level two", "--level 3 --scene LEVEL1"}) {
        GameRun r = RunGame(std::string(bad) + " --frames 1 --data-dir " + dir.path);
        EXPECT_EQ(r.exitCode, 2) << bad << "\n" << r.output;
    }
}
