// Sections: fixture and helpers; typed keys; writes before Open; killed processes; damaged
// files; unwritable places; failed writes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "tests/services/PrefsTestTools.h"
#include "tests/services/TempDir.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using test::Child;
using test::KillAndReap;
using test::RawExec;
using test::RawQuery;
using test::ReadFully;
using test::StartChild;

// ---- Fixture and helpers ----

class PrefsTest : public ::testing::Test {
  protected:
    // Prefs is used through static calls, so an open store would carry over into the next test.
    // Closing it here and in TearDown starts each test with no store open, and Close must
    // therefore accept being called when nothing is open. TearDown runs before the members are
    // destroyed, so the store lets go of its file before `temp` goes.
    void SetUp() override { Prefs::Close(); }
    void TearDown() override { Prefs::Close(); }

    // Must stay above `path`: members are initialised in declaration order, and the initialiser of
    // `path` calls temp.File.
    test::TempDir temp;
    std::string path = temp.File("prefs.db");
};

// Floats are compared by bit pattern because == gives the wrong answer at two edges: a NaN is
// unequal to itself, and -0.0f equals 0.0f, so a lost sign would go unnoticed.
std::uint32_t Bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// ---- Typed keys ----

using Stored = std::variant<int, float, std::string>;

// The alternative held by `value` decides both the setter that Store calls and the one getter that
// must return the value; the other two getters must return their defaults.
struct TypedCase {
    std::string key;
    Stored value;
};

std::vector<TypedCase> TypedCases() {
    using namespace std::string_literals;
    // Keys must stay distinct, since all cases are stored before any is read back and a repeated
    // key would overwrite the earlier one. The s suffix matters for "a\0b"s: it keeps all three
    // characters, while a conversion from a plain char pointer would stop after the first.
    return {
        {"int.zero", 0},
        {"int.answer", 42},
        {"int.negative", -1},
        {"int.min", std::numeric_limits<int>::min()},
        {"int.max", std::numeric_limits<int>::max()},
        {"float.tenth", 0.1f},
        {"float.negativeZero", -0.0f},
        {"float.smallestSubnormal", std::numeric_limits<float>::denorm_min()},
        {"float.max", std::numeric_limits<float>::max()},
        {"float.infinity", -std::numeric_limits<float>::infinity()},
        {"float.nanWithPayload", std::bit_cast<float>(std::uint32_t{0x7fc01234})},
        {"string.empty", ""s},
        {"string.digits", "5"s},
        {"string.sql", "it's \"quoted\"; DROP TABLE prefs; --"s},
        {"string.unicode", "Zürich → 東京 🚂"s},
        {"string.embeddedNul", "a\0b"s},
        {"key with 'quotes'; and spaces", "value"s},
    };
}

// get_if gives null for every alternative but the one held, so exactly one setter runs for each
// case.
void Store(const TypedCase& c) {
    if (const int* i = std::get_if<int>(&c.value)) Prefs::SetInt(c.key, *i);
    if (const float* f = std::get_if<float>(&c.value)) Prefs::SetFloat(c.key, *f);
    if (const auto* s = std::get_if<std::string>(&c.value)) Prefs::SetString(c.key, *s);
}

// Each getter gives the stored value for its own type and the default for the others.
void ExpectReadsBack(const TypedCase& c, const std::string& when) {
    // None of the three defaults occurs as a value in TypedCases, so a default that comes back
    // cannot be mistaken for a stored value. For "int.answer" GetInt must give 42, GetFloat -7.5f
    // and GetString "fallback". A new case must not use these values.
    constexpr int intDefault = -7;
    constexpr float floatDefault = -7.5f;
    const std::string stringDefault = "fallback";
    // The checks below run in a loop over the cases, so the trace puts the key and the phase into
    // each failure message.
    SCOPED_TRACE("key '" + c.key + "' " + when);
    EXPECT_TRUE(Prefs::HasKey(c.key));
    const int* i = std::get_if<int>(&c.value);
    EXPECT_EQ(Prefs::GetInt(c.key, intDefault), i ? *i : intDefault);
    const float* f = std::get_if<float>(&c.value);
    EXPECT_EQ(Bits(Prefs::GetFloat(c.key, floatDefault)), Bits(f ? *f : floatDefault))
        << "expected float bits " << std::hex << Bits(f ? *f : floatDefault) << ", got "
        << Bits(Prefs::GetFloat(c.key, floatDefault));
    const auto* s = std::get_if<std::string>(&c.value);
    EXPECT_EQ(Prefs::GetString(c.key, stringDefault), s ? *s : stringDefault);
}

TEST_F(PrefsTest, EachTypeReadsBackExactlyAndOtherTypesReadAsTheDefault) {
    Log::SetEcho(false);  // every wrong-type read warns once
    ASSERT_TRUE(Prefs::Open(path));
    // Stores all the cases before reading any, so a key that disturbs another one shows up. The
    // first round of reads uses the store that took the writes; the second follows a close and a
    // reopen, so its values have to come from the file.
    for (const TypedCase& c : TypedCases()) Store(c);
    for (const TypedCase& c : TypedCases()) ExpectReadsBack(c, "before reopening");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    for (const TypedCase& c : TypedCases()) ExpectReadsBack(c, "after reopening");
    Log::SetEcho(true);
}

TEST_F(PrefsTest, StringsAreStoredVerbatimInTheFile) {
    ASSERT_TRUE(Prefs::Open(path));
    const std::string tricky = "it's \"quoted\"; DROP TABLE prefs; -- Zürich 🚂";
    Prefs::SetString("tricky", tricky);
    Prefs::Close();
    // Reads through a separate SQLite connection, so a value that Prefs encoded on writing and
    // decoded on reading would be caught here. The text holds both kinds of quote and a whole
    // statement: pasted into SQL unescaped, its first quote would end the literal early.
    EXPECT_EQ(RawQuery(path, "SELECT value FROM prefs WHERE key = 'tricky'"), tricky);
    EXPECT_EQ(RawQuery(path, "SELECT type FROM prefs WHERE key = 'tricky'"), "string");
}

TEST_F(PrefsTest, AMissingKeyReadsAsTheDefaultAndIsNotStored) {
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_FALSE(Prefs::HasKey("absent"));
    EXPECT_EQ(Prefs::GetInt("absent", 9), 9);
    EXPECT_EQ(Prefs::GetFloat("absent", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("absent", "none"), "none");
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_EQ(Prefs::GetString("absent"), "");
    // Asked again after the reads, because a getter that stored its default would make the key
    // exist by now.
    EXPECT_FALSE(Prefs::HasKey("absent"));
    Prefs::Close();
    // Expects "0" and not "": RawQuery returns "" when the query fails, so this also shows that
    // the table exists and is merely empty.
    EXPECT_EQ(RawQuery(path, "SELECT count(*) FROM prefs"), "0");
}

TEST_F(PrefsTest, AReadThroughAnotherTypeDoesNotStoreAndWarnsOnce) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetString("level", "5");
    // Created after the write, so it counts only what the two reads log.
    LogCapture log;
    // "5" would parse as a number, yet the reads must not convert it. The two calls pass different
    // defaults, 3 and 4, to show that each gets its own one back even though only the first read
    // warns.
    EXPECT_EQ(Prefs::GetInt("level", 3), 3);
    EXPECT_EQ(Prefs::GetInt("level", 4), 4);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "key 'level' holds a string, read with GetInt"))
        << log.Dump();
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetString("level"), "5");
    EXPECT_EQ(RawQuery(path, "SELECT type FROM prefs WHERE key = 'level'"), "string");
}

TEST_F(PrefsTest, SettingAnotherTypeReplacesTheKey) {
    ASSERT_TRUE(Prefs::Open(path));
    // One key goes from int to string to float. The row count of 1 below shows that each write
    // replaces the row; a table with one row per key and type would hold three.
    Prefs::SetInt("coins", 10);
    Prefs::SetString("coins", "ten");
    EXPECT_EQ(Prefs::GetInt("coins", -1), -1);
    EXPECT_EQ(Prefs::GetString("coins"), "ten");
    Prefs::SetFloat("coins", 10.5f);
    Prefs::Close();
    EXPECT_EQ(RawQuery(path, "SELECT count(*) FROM prefs WHERE key = 'coins'"), "1");
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetFloat("coins"), 10.5f);
    EXPECT_EQ(Prefs::GetString("coins", "gone"), "gone");
}

TEST_F(PrefsTest, DeleteKeyRemovesOnlyThatKey) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    Prefs::DeleteKey("a");
    // Deleting a key that was never set must do nothing, and must not disturb "b".
    Prefs::DeleteKey("never.set");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("b"), 2);
}

TEST_F(PrefsTest, DeleteAllRemovesEveryKey) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("a", 1);
    Prefs::SetFloat("b", 2.0f);
    Prefs::SetString("c", "3");
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("a") || Prefs::HasKey("b") || Prefs::HasKey("c"));
    // A write after DeleteAll shows that the store still works. The reopen then shows both that
    // the deletion reached the file and that it did not take this later key with it.
    Prefs::SetInt("after", 4);
    Prefs::Save();
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_FALSE(Prefs::HasKey("a") || Prefs::HasKey("b") || Prefs::HasKey("c"));
    EXPECT_EQ(Prefs::GetInt("after"), 4);
}

TEST_F(PrefsTest, ARowOfUnknownTypeReadsAsTheDefaultUntilSetAgain) {
    // Opening and closing once creates the table that the raw INSERT needs.
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::Close();
    // The INSERT names no columns, so it depends on the table's order of key, type, value. The
    // first row has a type that is none of int, float and string. The second claims to be an int
    // but holds 2^32, whose low 32 bits are zero: a read that truncated it would give 0 instead of
    // the default -1.
    RawExec(path, "INSERT INTO prefs VALUES ('odd', 'blob', x'00ff'), ('big', 'int', 4294967296)");
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "2 row(s) have an unknown type")) << log.Dump();
    EXPECT_FALSE(Prefs::HasKey("odd"));
    EXPECT_EQ(Prefs::GetInt("big", -1), -1);
    // Rows that could not be read must still be reachable by key: setting one replaces it, and
    // deleting the other removes it from the file, although reading it gave only the default.
    Prefs::SetInt("odd", 5);
    Prefs::DeleteKey("big");
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("odd"), 5);
    EXPECT_EQ(RawQuery(path, "SELECT count(*) FROM prefs WHERE key = 'big'"), "0");
}

TEST_F(PrefsTest, TheFileUsesTheWalJournal) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("a", 1);
    // Asks through a second connection while the store is open. SQLite records WAL mode in the
    // database file, so another connection sees it too.
    EXPECT_EQ(RawQuery(path, "PRAGMA journal_mode"), "wal");
}

// The WAL stays for the next session, so its writes land in blocks the file already has; the
// close still copies everything into the store file itself.
TEST_F(PrefsTest, TheWalIsKeptAtCloseAndTheFileAloneHoldsEveryKey) {
    Log::SetEcho(false);  // every wrong-type read warns once
    ASSERT_TRUE(Prefs::Open(path));
    for (const TypedCase& c : TypedCases()) Store(c);
    Prefs::Close();
    std::error_code ec;
    EXPECT_GT(fs::file_size(path + "-wal", ec), 0u) << "the WAL should be kept at close";

    // The copy goes to a folder of its own because SQLite looks for the WAL beside the database
    // under the same name. With no "-wal" there, each key read back must come from the main file.
    test::TempDir other;
    std::string copy = other.File("prefs.db");
    fs::copy_file(path, copy);
    ASSERT_TRUE(Prefs::Open(copy));
    for (const TypedCase& c : TypedCases()) ExpectReadsBack(c, "the file without its WAL");
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(path));
    for (const TypedCase& c : TypedCases()) ExpectReadsBack(c, "after reopening");
    // This write goes through a WAL left by the first session. The next open must give 43; a 42
    // would mean that the old pages won over the new ones.
    Prefs::SetInt("int.answer", 43);
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("int.answer"), 43) << "a write of the second session";
    Log::SetEcho(true);
}

// One large transaction grows the WAL far past what single writes need; it does not stay at
// that size.
TEST_F(PrefsTest, AWalGrownByALargeTransactionIsCutBackAtClose) {
    ASSERT_TRUE(Prefs::Open(path));
    // 8000 values of 1000 bytes come to at least 8,000,000 bytes in one transaction, which is the
    // lower bound checked below.
    const std::string big(1000, 'b');
    {
        // The writes are committed together when `all` goes out of scope, so the inner braces have
        // to end before the WAL is measured.
        Prefs::Transaction all;
        for (int i = 0; i < 8000; ++i) Prefs::SetString("big." + std::to_string(i), big);
    }
    std::error_code ec;
    std::uintmax_t grown = fs::file_size(path + "-wal", ec);
    // Stops the test if the WAL never grew, since the comparison after the close would then show
    // nothing.
    ASSERT_GT(grown, 8000u * 1000u) << "the transaction should sit in the WAL";
    Prefs::Close();
    std::uintmax_t left = fs::file_size(path + "-wal", ec);
    // The bound is relative to the measured size: a WAL of 9,000,000 bytes has to end below
    // 4,500,000.
    EXPECT_LT(left, grown / 2) << "the WAL stayed at " << left << " bytes";
    ASSERT_TRUE(Prefs::Open(path));
    // The first and the last key of the transaction show that cutting the WAL back did not drop
    // its content.
    EXPECT_EQ(Prefs::GetString("big.0"), big);
    EXPECT_EQ(Prefs::GetString("big.7999"), big);
}

// ---- Writes before Open ----

TEST_F(PrefsTest, UseBeforeOpenKeepsPreferencesInMemoryWithOneWarning) {
    LogCapture log;
    // Has to come before the first read or write: after those an in-memory store is in place, and
    // the same call gives true.
    EXPECT_FALSE(Prefs::IsOpen());
    EXPECT_EQ(Prefs::GetInt("a", 3), 3);
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_TRUE(Prefs::IsInMemory());
    // The count covers the reads and the write together, so the warning comes once for the store
    // and not once for each call.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "PREFS: used before Prefs::Open")) << log.Dump();
}

// ---- Killed processes ----

constexpr int kKilledKeys = 100;

// The child writes every key, says so through the pipe, and sleeps until it is killed.
[[noreturn]] void WriteKeysThenSleep(const std::string& path, int ready) {
    // The child is a fork of the test process, so it leaves by _exit, which runs no exit handlers
    // or static destructors of the copied process. Returning is no choice either, as the child
    // would then run on through the parent's test code. An exit code of 2 or 3 fails the SIGKILL
    // check in KillAndReap.
    if (!Prefs::Open(path)) _exit(2);
    for (int i = 0; i < kKilledKeys; ++i) {
        std::string n = std::to_string(i);
        // Each value follows from the index, so the parent can work it out without being told: key
        // 5 holds 35, 5 / 3.0f and "value 5".
        Prefs::SetInt("int." + n, i * 7);
        Prefs::SetFloat("float." + n, static_cast<float>(i) / 3.0f);
        Prefs::SetString("string." + n, "value " + n);
    }
    char done = 'w';
    // Sent only after every setter has returned, so the parent cannot kill the child before the
    // writes it checks. The byte's value does not matter, only its arrival.
    if (write(ready, &done, 1) != 1) _exit(3);
    // pause returns after a handled signal, hence the loop. Prefs::Close is never reached, so
    // nothing the close does can help the writes to survive.
    for (;;) pause();
}

TEST_F(PrefsTest, AKilledProcessLosesNoKeyItWrote) {
    Child child = StartChild([&](int fd) { WriteKeysThenSleep(path, fd); });
    ASSERT_GE(child.pid, 0);
    char done = 0;
    // The result is kept and asserted only after the pipe is closed and the child reaped, so a
    // child that never reported does not stay behind when the test stops.
    bool ready = ReadFully(child.fd, &done, 1);
    close(child.fd);
    KillAndReap(child.pid);
    ASSERT_TRUE(ready) << "the child never reported its writes";
    // Looked at before the store is opened again, while the files are still as the killed child
    // left them.
    EXPECT_TRUE(fs::exists(path + "-wal")) << "expected the writes to sit in the WAL file";

    ASSERT_TRUE(Prefs::Open(path));
    for (int i = 0; i < kKilledKeys; ++i) {
        std::string n = std::to_string(i);
        // The default -1 cannot equal a stored value, as i * 7 and i / 3.0f are never negative
        // here; a lost key therefore always fails.
        EXPECT_EQ(Prefs::GetInt("int." + n, -1), i * 7) << "key int." << n;
        EXPECT_EQ(Bits(Prefs::GetFloat("float." + n, -1)), Bits(static_cast<float>(i) / 3.0f))
            << "key float." << n;
        EXPECT_EQ(Prefs::GetString("string." + n), "value " + n) << "key string." << n;
    }
}

// The child reports the index of every write that returned; the parent kills it mid-stream.
[[noreturn]] void WriteAndReportForever(const std::string& path, int acks) {
    if (!Prefs::Open(path)) _exit(2);
    for (std::int32_t i = 0;; ++i) {
        Prefs::SetInt("stream." + std::to_string(i), i);
        // The report follows the write, so a kill between the two leaves a key that is stored but
        // not reported. The parent may thus count too few writes but never too many.
        if (write(acks, &i, sizeof i) != sizeof i) _exit(3);
    }
}

TEST_F(PrefsTest, AProcessKilledWhileWritingLosesNoWriteThatReturned) {
    Child child = StartChild([&](int fd) { WriteAndReportForever(path, fd); });
    ASSERT_GE(child.pid, 0);
    std::int32_t last = -1;
    // Ends once index 40 arrives, which means 41 writes returned, or when the child stops
    // reporting. The child keeps writing meanwhile, so the kill lands somewhere in its stream.
    while (last < 40 && ReadFully(child.fd, &last, sizeof last)) {
    }
    KillAndReap(child.pid);
    std::int32_t next = 0;
    // Reports can still sit in the pipe after the kill. StartChild closed the parent's copy of the
    // write end, so with the child dead the pipe reaches its end and ReadFully returns false.
    // Closing the descriptor first would lose these reports and check fewer writes.
    while (ReadFully(child.fd, &next, sizeof next))
        last = next;  // writes acknowledged before death
    close(child.fd);
    ASSERT_GE(last, 40) << "the child stopped reporting writes early";

    ASSERT_TRUE(Prefs::Open(path));
    // Runs up to and including `last`, because that write was reported as well. A key beyond it
    // may exist and is not checked, as its write was never acknowledged.
    for (std::int32_t i = 0; i <= last; ++i) {
        ASSERT_EQ(Prefs::GetInt("stream." + std::to_string(i), -1), i)
            << "write " << i << " of " << last << " acknowledged writes was lost";
    }
}

// ---- Damaged files ----

TEST_F(PrefsTest, AGarbageFileIsMovedAsideAndTheStoreStartsEmpty) {
    // One repeated byte cannot match the fixed text that opens an SQLite file, so SQLite rejects
    // it as no database at all, and not as a database with broken pages.
    const std::string garbage(5000, '\x5a');
    test::WriteFile(path, garbage);
    test::WriteFile(path + "-wal", "not a wal");
    LogCapture log;
    // Damage does not make Open fail: it returns true and, as IsInMemory below shows, works on a
    // new file at the same path.
    ASSERT_TRUE(Prefs::Open(path)) << log.Dump();
    EXPECT_TRUE(
        log.HasError("PREFS: store file '" + path + "' is damaged (file is not a database)"))
        << log.Dump();
    EXPECT_TRUE(log.HasError("moved aside to '" + path + ".damaged-1', starting from defaults"))
        << log.Dump();
    // The old bytes must survive unchanged under the new name. The WAL moves along, with its
    // suffix after the ".damaged-1" part, so the pair still fits together.
    EXPECT_EQ(test::ReadFile(path + ".damaged-1"), garbage);
    EXPECT_EQ(test::ReadFile(path + ".damaged-1-wal"), "not a wal");
    EXPECT_FALSE(Prefs::HasKey("anything"));
    EXPECT_FALSE(Prefs::IsInMemory());
    Prefs::SetInt("fresh", 1);
    Prefs::Close();

    // A second damaged file goes beside the first instead of over it (with its WAL, which the
    // close kept and which would otherwise still hold the pages of the fresh store).
    test::WriteFile(path, garbage);
    test::WriteFile(path + "-wal", "not a wal");
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_TRUE(fs::exists(path + ".damaged-2"));
    Prefs::SetInt("again", 2);
    Prefs::Close();
    // Reopening shows that the store made after the second move is really on disk.
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("again"), 2);
}

TEST_F(PrefsTest, AFileFailingQuickCheckIsMovedAside) {
    ASSERT_TRUE(Prefs::Open(path));
    // 300 values of 200 bytes make 60,000 bytes, enough to fill more than the four pages required
    // below; with 4096-byte pages those are 16,384 bytes.
    for (int i = 0; i < 300; ++i) Prefs::SetString(std::to_string(i) + ".k", std::string(200, 'v'));
    Prefs::Close();
    // The WAL kept at close repeats pages the close wrote into the file; without it, the file's
    // own pages are read.
    fs::remove(path + "-wal");
    // The -shm file is SQLite's index into the WAL, so it goes together with the WAL removed
    // above.
    fs::remove(path + "-shm");
    // Keep the header page, scramble the b-tree pages after it.
    std::string bytes = test::ReadFile(path);
    // Taken from the file's header, so the test does not depend on SQLite's default page size.
    // PageSizeOf gives 0 for fewer than 18 bytes, which the next line catches.
    const std::size_t page = test::PageSizeOf(bytes);
    ASSERT_GT(page, 0u);
    ASSERT_GT(bytes.size(), page * 4);
    // At every multiple of 256 the pattern gives 7, then 38 for the next byte. SQLite page sizes
    // are multiples of 256, so each scrambled page starts with 7, which is none of the b-tree page
    // types 2, 5, 10 and 13. The intact first page still passes as a database, so the damage shows
    // only when the other pages are read.
    for (std::size_t i = page; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    test::WriteFile(path, bytes);

    LogCapture log;
    ASSERT_TRUE(Prefs::Open(path)) << log.Dump();
    EXPECT_TRUE(log.HasError("PREFS: store file '" + path + "' is damaged")) << log.Dump();
    EXPECT_TRUE(fs::exists(path + ".damaged-1"));
    EXPECT_FALSE(Prefs::HasKey("0.k"));
}

TEST_F(PrefsTest, AnUnusableSchemaIsMovedAside) {
    // sqlite3_open creates the missing file, so this is a sound database whose prefs table lacks
    // the key, type and value columns. It must be treated like a damaged file, although no page in
    // it is broken.
    RawExec(path, "CREATE TABLE prefs (name TEXT, data BLOB)");
    LogCapture log;
    ASSERT_TRUE(Prefs::Open(path)) << log.Dump();
    EXPECT_TRUE(log.HasError("is damaged (schema unusable")) << log.Dump();
    EXPECT_TRUE(fs::exists(path + ".damaged-1"));
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

// ---- Unwritable places ----

TEST_F(PrefsTest, AFolderUnderARegularFileKeepsTheStoreInMemory) {
    // A path below a regular file cannot be created by any user, so the test also holds when it
    // runs as root, where taking away write permission would stop nothing.
    const std::string blocker = temp.File("blocker");
    test::WriteFile(blocker, "a file, not a folder");
    const std::string inside = blocker + "/prefs.db";
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(inside));
    EXPECT_TRUE(log.HasError("PREFS: cannot use store file '" + inside + "'")) << log.Dump();
    EXPECT_TRUE(log.HasError("keeping preferences in memory")) << log.Dump();
    // Open returned false, yet the store counts as open: callers can go on setting, reading and
    // deleting keys without checking the result.
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_TRUE(Prefs::IsInMemory());
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "two");
    Prefs::DeleteKey("b");
    EXPECT_EQ(Prefs::GetInt("a"), 1);
    EXPECT_FALSE(Prefs::HasKey("b"));
    // One error for the failed Open and none for the calls after it, since an in-memory store has
    // no file to fail on.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_EQ(test::ReadFile(blocker), "a file, not a folder");
}

TEST_F(PrefsTest, AStorePathThatIsAFolderKeepsTheStoreInMemory) {
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(temp.path));
    EXPECT_TRUE(log.HasError("PREFS: cannot use store file")) << log.Dump();
    EXPECT_TRUE(Prefs::IsInMemory());
    // The folder must still be in place: moving it aside, as is done with a damaged file, would
    // take away everything in it.
    EXPECT_TRUE(fs::is_directory(temp.path));
}

TEST_F(PrefsTest, AnEmptyPathKeepsTheStoreInMemory) {
    LogCapture log;
    EXPECT_FALSE(Prefs::Open(""));
    EXPECT_TRUE(log.HasError("empty store path")) << log.Dump();
    Prefs::SetInt("a", 1);
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

// ---- Failed writes ----

// Another connection holds the write lock longer than the store waits, so writes fail.
TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndWrittenAgainLater) {
    ASSERT_TRUE(Prefs::Open(path));
    Prefs::SetInt("a", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once. A plain BEGIN would take it only at the
    // connection's first write and so block nothing here.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    Prefs::SetInt("a", 2);
    Prefs::SetInt("b", 3);
    // Two writes fail but one error is logged, and it names the first key, 'a'.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.HasError("PREFS: could not save key 'a'")) << log.Dump();
    EXPECT_EQ(Prefs::GetInt("a"), 2) << "the value should stay in memory for this run";
    // The lock has to go before the next write, or that one would fail as well.
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The same value again must reach the file, though the memory copy already has it.
    Prefs::SetInt("a", 2);
    // By now the file has gone from 1 to 2 for "a": the locked write changed only the memory copy,
    // and the repeated one reached the file. Closing does not catch up on "b", as the last check
    // shows.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(path));
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    EXPECT_FALSE(Prefs::HasKey("b")) << "b was never written again, so it was not saved";
}

}  // namespace
}  // namespace platform
