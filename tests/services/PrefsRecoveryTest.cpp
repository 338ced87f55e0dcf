// Stores the game cannot simply write: another game process on the same data folder, a
// read-only file or folder, an empty file, a file with a damaged page. The saved progress must
// show whenever it can be read, and nothing of the first writer may be lost.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "tests/services/PrefsTestTools.h"
#include "tests/services/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::Child;
using test::KillAndReap;
using test::ReadFully;
using test::StartChild;

class PrefsRecoveryTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override {
        Prefs::Close();
        fs::permissions(temp.path, fs::perms::owner_all);  // so that TempDir can remove it
    }

    test::TempDir temp;
    std::string path = temp.File("prefs.db");
};

// ---- Two processes ----

// The first game writes its coins and keeps the store open until it is killed.
[[noreturn]] void HoldTheStore(const std::string& path, int fd) {
    if (!Prefs::Open(path)) _exit(2);
    Prefs::SetInt("coins", 5000);
    char ready = 'r';
    if (write(fd, &ready, 1) != 1) _exit(3);
    for (;;) pause();
}

TEST_F(PrefsRecoveryTest, ASecondProcessReadsTheStoreAndNeverOverwritesTheFirst) {
    Child first = StartChild([&](int fd) { HoldTheStore(path, fd); });
    ASSERT_GE(first.pid, 0);
    char ready = 0;
    ASSERT_TRUE(ReadFully(first.fd, &ready, 1)) << "the first process never wrote";

    LogCapture log;
    EXPECT_FALSE(Prefs::Open(path)) << "the second process must not write";
    EXPECT_TRUE(log.HasError("PREFS: another game process is using this data folder"))
        << log.Dump();
    EXPECT_TRUE(log.HasError("is open for reading only")) << log.Dump();
    EXPECT_EQ(Prefs::GetInt("coins"), 5000) << "the saved progress shows";
    Prefs::SetInt("coins", 3000);
    EXPECT_EQ(Prefs::GetInt("coins"), 3000) << "changes stay in memory for the run";
    Prefs::Close();
    close(first.fd);
    KillAndReap(first.pid);

    ASSERT_TRUE(Prefs::Open(path)) << "the lock goes with the process that held it";
    EXPECT_EQ(Prefs::GetInt("coins"), 5000);
}

// ---- Read-only places ----

// What a process that may not write the store saw: the coins it read, whether Open promised
// to save, whether it said that changes are not kept.
struct ReadOnlyRun {
    int coins = -1, opened = -1, said = -1;
};

// The reader runs in a child: as root (which may write anything) it first becomes 'nobody'.
ReadOnlyRun OpenAsAnotherUser(const std::string& path) {
    Child child = StartChild([&](int fd) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(4);
        LogCapture log;
        bool opened = Prefs::Open(path);
        std::array<int, 3> out = {
            Prefs::GetInt("coins", -1), opened ? 1 : 0,
            log.HasError("changes made in this run will not be kept") ? 1 : 0};
        Prefs::SetInt("coins", 1);
        Prefs::Close();
        _exit(write(fd, out.data(), sizeof out) == sizeof out ? 0 : 3);
    });
    ReadOnlyRun run;
    std::array<int, 3> got{};
    if (child.pid >= 0 && ReadFully(child.fd, got.data(), sizeof got))
        run = {got[0], got[1], got[2]};
    close(child.fd);
    int status = 0;
    waitpid(child.pid, &status, 0);
    return run;
}

TEST_F(PrefsRecoveryTest, AReadOnlyFileOrFolderShowsTheSavedProgressAndKeepsNoChange) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("coins", 5000);
    Prefs::Close();
    struct Case {
        const char* name;
        fs::perms folder, file;
    } cases[] = {
        {"read-only file", fs::perms::all,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
        {"read-only folder",
         fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec,
         fs::perms::all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::permissions(path, c.file);
        fs::permissions(temp.path, c.folder);
        ReadOnlyRun run = OpenAsAnotherUser(path);
        fs::permissions(temp.path, fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(run.coins, 5000) << "expected the saved coins, got " << run.coins;
        EXPECT_EQ(run.opened, 0) << "Open must say that nothing will be saved";
        EXPECT_EQ(run.said, 1) << "one error must say that changes are not kept";
        ASSERT_TRUE(Prefs::Open(path));
        EXPECT_EQ(Prefs::GetInt("coins"), 5000);
        Prefs::Close();
    }
}

// ---- Damaged files ----

TEST_F(PrefsRecoveryTest, AnEmptyFileIsReportedAndMovedAside) {
    test::WriteFile(path, "");
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_TRUE(log.HasError("store file '" + path + "' is damaged (the file is empty (0 bytes))"))
        << log.Dump();
    EXPECT_TRUE(fs::exists(path + ".damaged-1"));
    Prefs::SetInt("a", 1);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

std::string ValueOf(int i) {
    return "value-" + std::to_string(i) + "-" + std::string(180, 'v');
}

// One page of the many is overwritten: the keys on every other page must come back.
TEST_F(PrefsRecoveryTest, TheKeysOnIntactPagesAreSalvagedFromADamagedFile) {
    constexpr int kKeys = 300;
    ASSERT_TRUE(Prefs::Open(path));
    {
        Prefs::Transaction all;
        for (int i = 0; i < kKeys; ++i) Prefs::SetString(std::to_string(i) + ".k", ValueOf(i));
    }
    Prefs::Close();
    // The WAL kept at close repeats the pages the close wrote into the file; without it, the
    // file's own broken page is read.
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    std::string bytes = test::ReadFile(path);
    std::size_t at = bytes.find("value-150-");
    ASSERT_NE(at, std::string::npos);
    const std::size_t page = test::PageSizeOf(bytes);
    ASSERT_GT(page, 0u);
    for (std::size_t i = at / page * page; i < (at / page + 1) * page; ++i)
        bytes[i] = static_cast<char>(i * 31 + 7);
    test::WriteFile(path, bytes);

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(path)) << log.Dump();
    EXPECT_TRUE(log.HasError("is damaged")) << log.Dump();
    EXPECT_TRUE(log.HasError("key(s) from the damaged store")) << log.Dump();
    EXPECT_TRUE(log.HasError("could not be read and are lost")) << log.Dump();
    EXPECT_FALSE(Prefs::HasKey("150.k")) << "the key on the broken page is lost";
    int kept = 0;
    for (int i = 0; i < kKeys; ++i) {
        if (!Prefs::HasKey(std::to_string(i) + ".k")) continue;
        ++kept;
        EXPECT_EQ(Prefs::GetString(std::to_string(i) + ".k"), ValueOf(i)) << "key " << i;
    }
    EXPECT_GE(kept, kKeys - 40) << "expected the keys of every other page, got " << kept;
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path)) << "the salvaged keys were written to the new store";
    EXPECT_TRUE(Prefs::HasKey("0.k") && Prefs::HasKey("299.k"));
}

}  // namespace
}  // namespace platform
