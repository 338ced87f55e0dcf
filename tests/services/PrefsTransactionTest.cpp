// Several writes committed as one: reads see them at once, the file gets all or none, also
// when the writer is killed between them or a write of the group fails.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "tests/services/PrefsTestTools.h"
#include "tests/services/TempDir.h"

namespace platform {
namespace {

using test::AllowWrites;
using test::Child;
using test::KillAndReap;
using test::RawQuery;
using test::ReadFully;
using test::RefuseWrites;
using test::StartChild;

class PrefsTransactionTest : public ::testing::Test {
  protected:
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }

    // What another connection (another process, or the next start) finds in the file.
    std::string InFile(const std::string& key) {
        return RawQuery(path, "SELECT value FROM prefs WHERE key = '" + key + "'");
    }

    test::TempDir temp;
    std::string path = temp.File("prefs.db");
};

// One level result as the game writes it: stars, the unlock text and the coins.
void WriteResult(int i) {
    Prefs::Transaction result;
    Prefs::SetInt("stars", i);
    Prefs::SetString("unlocked", std::to_string(i));
    Prefs::SetInt("coins", i * 10);
}

TEST_F(PrefsTransactionTest, TheFileGetsNothingUntilTheOutermostCommit) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("coins", 5);
    Prefs::BeginTransaction();
    Prefs::SetInt("stars", 3);
    Prefs::BeginTransaction();
    Prefs::SetInt("coins", 15);
    EXPECT_TRUE(Prefs::CommitTransaction());
    EXPECT_EQ(Prefs::GetInt("stars"), 3) << "reads see the transaction's writes at once";
    EXPECT_EQ(Prefs::GetInt("coins"), 15);
    EXPECT_EQ(InFile("stars"), "") << "the inner commit must not reach the file";
    EXPECT_EQ(InFile("coins"), "5");
    EXPECT_TRUE(Prefs::CommitTransaction());
    EXPECT_EQ(InFile("stars"), "3");
    EXPECT_EQ(InFile("coins"), "15");
}

TEST_F(PrefsTransactionTest, ACommitWithoutABeginIsAnErrorAndChangesNothing) {
    ASSERT_TRUE(Prefs::Open(path));
    LogCapture log;
    EXPECT_FALSE(Prefs::CommitTransaction());
    EXPECT_TRUE(log.HasError("PREFS: CommitTransaction without BeginTransaction")) << log.Dump();
    Prefs::SetInt("a", 1);
    EXPECT_EQ(InFile("a"), "1") << "a write after it is its own transaction again";
}

TEST_F(PrefsTransactionTest, AnInMemoryStoreTakesTransactionsToo) {
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(""));
    WriteResult(2);
    EXPECT_EQ(Prefs::GetInt("coins"), 20);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
}

// A trigger makes the middle write fail; the first must then leave the file too.
TEST_F(PrefsTransactionTest, AFailedWriteLeavesNoneOfTheTransactionInTheFile) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("stars", 1);
    RefuseWrites(path, "unlocked");
    LogCapture log;
    Prefs::BeginTransaction();
    Prefs::SetInt("stars", 2);
    Prefs::SetString("unlocked", "2");
    Prefs::SetInt("coins", 20);
    EXPECT_FALSE(Prefs::CommitTransaction());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(
        log.HasError("PREFS: could not save a transaction of 3 write(s) (first key 'stars')"))
        << log.Dump();
    EXPECT_EQ(InFile("stars"), "1");
    EXPECT_EQ(InFile("coins"), "");
    EXPECT_EQ(Prefs::GetInt("coins"), 20) << "the values stay in memory for this run";

    // Once the file takes writes again, the same values are written, though memory has them.
    AllowWrites(path);
    WriteResult(2);
    EXPECT_EQ(InFile("stars"), "2");
    EXPECT_EQ(InFile("unlocked"), "2");
    EXPECT_EQ(InFile("coins"), "20");
}

// ---- Killed writers ----

// The child writes a first result, then stops inside a second transaction after its first
// write and reports; the parent kills it there.
[[noreturn]] void StopInsideATransaction(const std::string& path, int fd) {
    if (!Prefs::Open(path)) _exit(2);
    WriteResult(1);
    Prefs::BeginTransaction();
    Prefs::SetInt("stars", 2);
    Prefs::SetString("unlocked", "2");
    char stopped = 's';
    if (write(fd, &stopped, 1) != 1) _exit(3);
    for (;;) pause();
}

TEST_F(PrefsTransactionTest, AWriterKilledBetweenTheWritesLeavesTheEarlierResultWhole) {
    Child child = StartChild([&](int fd) { StopInsideATransaction(path, fd); });
    ASSERT_GE(child.pid, 0);
    char stopped = 0;
    bool ready = ReadFully(child.fd, &stopped, 1);
    close(child.fd);
    KillAndReap(child.pid);
    ASSERT_TRUE(ready) << "the child never reached the middle of its transaction";

    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("stars"), 1) << "the killed transaction's stars reached the file";
    EXPECT_EQ(Prefs::GetString("unlocked"), "1");
    EXPECT_EQ(Prefs::GetInt("coins"), 10);
}

// The child writes results 1, 2, 3, ... and reports each one whose commit returned.
[[noreturn]] void WriteResultsForever(const std::string& path, int acks) {
    if (!Prefs::Open(path)) _exit(2);
    for (std::int32_t i = 1;; ++i) {
        WriteResult(i);
        if (write(acks, &i, sizeof i) != sizeof i) _exit(3);
    }
}

// Kills at random moments; every run must find one whole result, never older than the last
// commit that returned.
TEST_F(PrefsTransactionTest, RandomKillsLeaveEveryResultWholeAndNoCommittedOneLost) {
    constexpr int kRuns = 20;
    std::mt19937 random(24);
    for (int run = 0; run < kRuns; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        Prefs::Close();
        Child child = StartChild([&](int fd) { WriteResultsForever(path, fd); });
        ASSERT_GE(child.pid, 0);
        std::int32_t acked = 0;
        ASSERT_TRUE(ReadFully(child.fd, &acked, sizeof acked)) << "the child wrote nothing";
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        KillAndReap(child.pid);
        for (std::int32_t next = 0; ReadFully(child.fd, &next, sizeof next);) acked = next;
        close(child.fd);

        ASSERT_TRUE(Prefs::Open(path));
        const int stars = Prefs::GetInt("stars", -1);
        EXPECT_GE(stars, acked) << "a result whose commit returned was lost";
        EXPECT_EQ(Prefs::GetString("unlocked"), std::to_string(stars));
        EXPECT_EQ(Prefs::GetInt("coins", -1), stars * 10);
    }
}

}  // namespace
}  // namespace platform
