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
    test::TempDir dir;
};

int CountStrLines(const LogCapture& log) {
    int n = 0;
    for (auto& e : log.Entries()) n += e.text.rfind("Str :: ", 0) == 0 ? 1 : 0;
    return n;
}

}  // namespace

TEST_F(SaveModelTest, TheFirstRunWritesTheEightDefaultsOnce) {
    LogCapture log;
    Levelselction::Initializedata();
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
    EXPECT_EQ(CountStrLines(log), 1);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, ""), "1" + std::string(98, '0') + "1");
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 5);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Handanimshown, ""), "false") << "a removed key gets its default back";
}

TEST_F(SaveModelTest, LevelAndStarAccessors) {
    Levelselction::Initializedata();
    std::string unlocked = "1" + std::string(99, '0');
    unlocked[4] = 'x';  // any character but '0' counts as open
    unlocked[23] = '1';  // route index 23 is level 24
    Prefs::SetString(Upgradepage::Totallevelsunlocked, unlocked);
    EXPECT_EQ(Levelselction::GetLevelStatus(5), 1);
    EXPECT_EQ(Levelselction::GetLevelStatus(24), 1);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 0);
    EXPECT_EQ(Levelselction::GetHighestlevelunlocked(), 2) << "only '1' characters count";
    Levelselction::SetLevelStatus(2);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1);

    Levelselction::SetLevelStarsStatus(5, 3);
    Levelselction::SetLevelStarsStatus(5, 1);  // does not keep the best by itself
    EXPECT_EQ(Levelselction::GetLevelStarstatus(5), 1);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Levelsstarsunlocked, "").size(), 100u);
}

TEST_F(SaveModelTest, LevelNumbersOutsideTheStringAreLoggedAndTouchNothing) {
    LogCapture log;
    Levelselction::Initializedata();
    std::string before = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    Levelselction::SetLevelStatus(101);
    Levelselction::SetLevelStatus(0);
    Levelselction::SetLevelStarsStatus(3, 12);
    EXPECT_EQ(Levelselction::GetLevelStatus(-4), 0);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, ""), before);
    EXPECT_EQ(Levelselction::GetLevelStarstatus(3), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 4) << log.Dump();
}

TEST_F(SaveModelTest, AddcoinsAddsToTheStoredBalance) {
    Addcoins(250);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 250) << "a missing key stores the added value";
    Prefs::SetInt(Upgradepage::TotalCash, 1000);
    Addcoins(250);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 1250);
    Reopen();
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 1250);
}
