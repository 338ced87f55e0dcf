/*
 * Checks how the data folder is chosen and then made usable. Resolve takes the setting first, then
 * an absolute XDG_DATA_HOME, then .local/share under HOME, and adds the game's own folder name to
 * the last two. Ensure creates the folder and tries writing to it, reporting a failure by its
 * result and one logged error. The environment belongs to the whole process, so the tests change
 * it through a scoped helper that restores it.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Settings.h"
#include "tests/services/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's length and puts the old value back after.
class ScopedEnv {
  public:
    // The old value is copied before the change, because setenv may invalidate the pointer from
    // getenv. A null value removes the variable. The name is kept as a pointer, so it must outlive
    // this object; string literals do.
    ScopedEnv(const char* name, const char* value) : name(name) {
        if (const char* old = getenv(name)) previous = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set before, which differs from set but
        // empty.
        if (previous) {
            setenv(name, previous->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

class DataFolderTest : public ::testing::Test {
  protected:
    void SetUp() override { Settings::Reset(); }
    void TearDown() override { Settings::Reset(); }

    test::TempDir temp;
};

TEST_F(DataFolderTest, ResolveUsesTheSettingFirst) {
    Settings::Set("data.folder", temp.File("chosen"));
    EXPECT_EQ(DataFolder::Resolve(), temp.File("chosen"));
    ScopedEnv home("HOME", "/home/player");
    // A leading tilde is expanded from HOME, and no game folder name is added to a path the player
    // chose.
    Settings::Set("data.folder", "~/games/rail");
    EXPECT_EQ(DataFolder::Resolve(), "/home/player/games/rail");
}

TEST_F(DataFolderTest, ResolveFallsBackToXdgDataHomeThenHome) {
    Settings::Set("data.folder", "");
    ScopedEnv home("HOME", "/home/player");
    {
        // The inner braces end this override, so the next case starts from the original
        // environment.
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(DataFolder::Resolve(), "/xdg/data/railgame");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/is/ignored");
        EXPECT_EQ(DataFolder::Resolve(), "/home/player/.local/share/railgame");
    }
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::Resolve(), "/home/player/.local/share/railgame");
}

TEST_F(DataFolderTest, ResolveWithoutSettingsLoadedIsQuiet) {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    // Captures after the fixture's reset, so a complaint about the missing setting would be
    // caught.
    LogCapture log;
    EXPECT_EQ(DataFolder::Resolve(), "/xdg/data/railgame");
    EXPECT_TRUE(log.Entries().empty()) << log.Dump();
}

TEST_F(DataFolderTest, EnsureCreatesNestedFolders) {
    const std::string dir = temp.File("a/b/c");
    EXPECT_TRUE(DataFolder::Ensure(dir));
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_TRUE(DataFolder::Ensure(dir)) << "an existing folder is fine";
    EXPECT_TRUE(fs::is_empty(dir)) << "the write test must leave nothing behind";
}

TEST_F(DataFolderTest, EnsureFailsWithAFileInTheWay) {
    const std::string blocker = temp.File("blocker");
    test::WriteFile(blocker, "x");
    LogCapture log;
    // A folder cannot be created below a regular file; the second call names the file itself and
    // gets its own message.
    EXPECT_FALSE(DataFolder::Ensure(blocker + "/data"));
    EXPECT_TRUE(log.HasError("DATA: cannot use data folder '" + blocker + "/data'")) << log.Dump();
    EXPECT_FALSE(DataFolder::Ensure(blocker));
    EXPECT_TRUE(log.HasError("a file is in the way")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
}

TEST_F(DataFolderTest, EnsureRejectsAnEmptyPath) {
    LogCapture log;
    EXPECT_FALSE(DataFolder::Ensure(""));
    EXPECT_TRUE(log.HasError("the path is empty")) << log.Dump();
}

}  // namespace
}  // namespace platform
