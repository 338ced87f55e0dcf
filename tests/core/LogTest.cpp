// The log file: lines from before it opened reach it, the last run's file is kept beside it,
// it is cut over at its size cap, and programs the game starts do not inherit it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "tests/services/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class LogFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetFile("");  // no file, and no lines kept from tests before this one
        Log::SetEcho(false);
    }
    void TearDown() override {
        Log::SetFile("");
        Log::SetEcho(true);
    }
    test::TempDir temp;
    std::string path = temp.File("railgame.log");
};

TEST_F(LogFileTest, LinesBeforeTheFileOpensReachItAndTheLastRunsFileIsKept) {
    test::WriteFile(path, "[info] the run before\n");
    Log::Error("APP: an error before the data folder is known");
    ASSERT_TRUE(Log::SetFile(path));
    Log::Info("after");
    EXPECT_EQ(test::ReadFile(path),
              "[error] APP: an error before the data folder is known\n[info] after\n");
    EXPECT_EQ(test::ReadFile(path + ".1"), "[info] the run before\n");
}

TEST_F(LogFileTest, AFilePastItsCapMovesAsideSoTheLogNeverGrowsWithoutLimit) {
    ASSERT_TRUE(Log::SetFile(path));
    const std::string line(1000, 'x');
    for (int i = 0; i < 9000; ++i) Log::Info(line);
    const auto cap = 4u * 1024 * 1024 + 2000;
    EXPECT_LE(fs::file_size(path), cap);
    EXPECT_LE(fs::file_size(path + ".1"), cap);
    EXPECT_GT(fs::file_size(path) + fs::file_size(path + ".1"), 4u * 1024 * 1024)
        << "the newest lines are kept";
}

TEST_F(LogFileTest, ProgramsTheGameStartsDoNotInheritTheFile) {
    ASSERT_TRUE(Log::SetFile(path));
    Log::Info("open");
    int found = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(entry.path(), ec) != fs::path(path)) continue;
        ++found;
        int fd = std::stoi(entry.path().filename().string());
        EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC) << "the log's descriptor lacks close-on-exec";
    }
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace platform
