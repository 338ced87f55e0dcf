/*
 * Checks the saved player progress against a preferences file in a temporary directory. SetUp
 * opens the file and TearDown closes it, while Reopen does both in the middle of a test, so that
 * later reads come from what was stored. In between, the tests write keys directly or through the
 * Levelselction accessors and Addcoins, and compare the stored values. The level and star strings
 * hold one character for each level, with level n at index n - 1, an offset on which the accessor
 * checks rest.
 */
#include <gtest/gtest.h>

#include "frontend/Addcoins.h"
#include "frontend/Levelselction.h"
#include "frontend/Upgradepage.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "tests/services/TempDir.h"

using namespace platform;

namespace {

class SaveModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    }
    void TearDown() override { Prefs::Close(); }
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    }
    // As a member, the directory outlives TearDown, so the store is closed before its directory is
    // destroyed.
    test::TempDir dir;
};

int CountStrLines(const LogCapture& log) {
    int n = 0;
    // Searching backwards from position 0 can match only at the very start, so this counts lines
    // that begin with the prefix, not lines that merely contain it.
    for (auto& e : log.Entries()) n += e.text.rfind("Str :: ", 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(SaveModelTest, TheFirstRunWritesTheEightDefaultsOnce) {
    LogCapture log;
    Levelselction::Initializedata();
    // One hundred characters, one for each route of ten starts by ten destinations, with only the
    // first open.
    std::string opened = "1" + std::string(99, '0');
    struct Case {
        const std::string& key;
        std::string expected;
    } cases[] = {
        {Upgradepage::Totallevelsunlocked, opened},
        {Upgradepage::Totallevelsplayed, std::string(100, '0')},
        {Upgradepage::Levelsstarsunlocked, std::string(100, '0')},
        {Upgradepage::AlltrainsStatus, "1000000000"},
        {Upgradepage::Tutorialcheck, "false"},
        {Upgradepage::Leveltutorialcheck, "false"},
        {Upgradepage::Handanimshown, "false"},
    };
    for (auto& c : cases) EXPECT_EQ(Prefs::GetString(c.key, "<missing>"), c.expected) << c.key;
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 1000);
    EXPECT_EQ(CountStrLines(log), 1);
    EXPECT_TRUE(log.Has(LogLevel::Info, "Str :: " + opened));

    // A later start overwrites nothing, logs no "Str :: " line, and reopens level 1.
    Prefs::SetString(Upgradepage::Totallevelsunlocked, "0" + std::string(98, '0') + "1");
    Prefs::SetInt(Upgradepage::TotalCash, 5);
    Prefs::DeleteKey(Upgradepage::Handanimshown);
    Reopen();
    Levelselction::Initializedata();
    // The log has not been cleared, so the 1 is still the line of the first run and the second
    // call added none.
    EXPECT_EQ(CountStrLines(log), 1);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, ""),
              "1" + std::string(98, '0') + "1");
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 5);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Handanimshown, ""), "false")
        << "a removed key gets its default back";
}

TEST_F(SaveModelTest, LevelAndStarAccessors) {
    Levelselction::Initializedata();
    std::string unlocked = "1" + std::string(99, '0');
    unlocked[4] = 'x';   // any character but '0' counts as open
    unlocked[23] = '1';  // route index 23 is level 24
    Prefs::SetString(Upgradepage::Totallevelsunlocked, unlocked);
    EXPECT_EQ(Levelselction::GetLevelStatus(5), 1);
    EXPECT_EQ(Levelselction::GetLevelStatus(24), 1);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 0);
    // Indexes 0 and 23 hold '1'. The 'x' at index 4 opens level 5 for GetLevelStatus but is left
    // out of this count.
    EXPECT_EQ(Levelselction::GetHighestlevelunlocked(), 2) << "only '1' characters count";
    Levelselction::SetLevelStatus(2);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1);

    Levelselction::SetLevelStarsStatus(5, 3);
    Levelselction::SetLevelStarsStatus(5, 1);  // does not keep the best by itself
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 1);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Levelsstarsunlocked, "").size(), 100u);
}

TEST_F(SaveModelTest, AccessorsAreSafeOutsideTheStoredString) {
    LogCapture log;
    Prefs::SetString(Upgradepage::Totallevelsunlocked, "11");
    Prefs::SetString(Upgradepage::Levelsstarsunlocked, "3x");
    // Level 5 needs index 4 of a string of two characters, and level -4 would need index -5. Both
    // read as locked.
    EXPECT_EQ(Levelselction::GetLevelStatus(5), 0) << "a read past the end gives 0";
    EXPECT_EQ(Levelselction::GetLevelStatus(-4), 0);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(2), 0) << "a non-digit star reads as 0";
    EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 3);

    Levelselction::SetLevelStatus(5);
    // Level 5 is index 4, so indexes 2 and 3 are filled with '0' before the '1' is written: "11"
    // becomes "11001".
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, ""), "11001")
        << "a write pads with '0'";
    Levelselction::SetLevelStatus(0);
    Levelselction::SetLevelStarsStatus(-1, 2);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, ""), "11001")
        << "a level below 1 is a no-op";
    // The two errors belong to the two writes below level 1. The reads outside the string and the
    // padded write log none.
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();

    Levelselction::SetLevelStarsStatus(4, 12);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(4), 9) << "stars are clamped to one digit";
    Levelselction::SetLevelStarsStatus(4, -3);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(4), 0);
    // Level 4 is index 3, so "3x" was padded to four characters. The 'x' of level 2 stays as it
    // was, because a write changes only its own level and the gap before it.
    EXPECT_EQ(Prefs::GetString(Upgradepage::Levelsstarsunlocked, ""), "3x00");
}

TEST_F(SaveModelTest, AddcoinsAddsToTheStoredBalance) {
    Addcoins(250);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 250)
        << "a missing key stores the added value";
    Prefs::SetInt(Upgradepage::TotalCash, 1000);
    Addcoins(250);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 1250);
    Reopen();
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 1250);
}

TEST_F(SaveModelTest, CoinAdditionsSaturateAtThe32BitLimits) {
    // The first sum, 2147484000, is 353 above the largest 32-bit value and must stop there; the
    // second passes the smallest one in the same way. The last two show that sums within the range
    // stay exact, and that a balance may go below zero.
    struct Case {
        int balance, coins, expected;
    } cases[] = {
        {2147483000, 1000, 2147483647},
        {-2147483000, -1000, -2147483647 - 1},
        {2147483647, -1, 2147483646},
        {5, -10, -5},
    };
    for (auto& c : cases) {
        Prefs::SetInt(Upgradepage::TotalCash, c.balance);
        Addcoins(c.coins);
        EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), c.expected)
            << c.balance << " + " << c.coins;
    }
}
