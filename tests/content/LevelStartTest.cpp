/*
 * Starts levels through content::StartLevel and checks the static selection fields it leaves
 * behind, then runs a frame to see which scene became active. Three cases are covered: an ordinary
 * level, the tutorial as level 1, and numbers outside the tables, which must change nothing.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "content/ContentData.h"
#include "content/LevelStart.h"
#include "content/scenes/TutorialScene.h"
#include "frontend/Levelselction.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "sim/AllstationsContainer.h"

using namespace platform;

namespace {

class LevelStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset puts the static selection fields back, so values left by one test do not reach
        // the next.
        Runtime::Reset();
        content::RegisterAll();
    }
    void TearDown() override { Runtime::Reset(); }
    const content::LevelTables& t = content::ContentData::Levels();
};

}  // namespace

TEST_F(LevelStartTest, ALevelIsStartedWithTheSelectionTheLevelGridWrites) {
    // The first level with a sub-station destination, so the target name is carried too.
    int n = 2;
    // Level n has its entry at index n - 1. The search starts at 2 because level 1 is the
    // tutorial, and it stops at the last level if no name is found.
    while (n < content::LevelCount() && t.SubstationNames[static_cast<std::size_t>(n - 1)].empty())
        ++n;
    const std::size_t k = static_cast<std::size_t>(n - 1);
    ASSERT_TRUE(content::StartLevel(n));
    EXPECT_EQ(UIcontrols::LevelNumber, n);
    EXPECT_EQ(Levelselction::Selectedlevlenumber, n);
    EXPECT_EQ(Levelselction::AssignTimerIndexvalue, n);
    EXPECT_EQ(AllstationsContainer::MainstationNumber, t.config->Startpointindexes[k]);
    EXPECT_EQ(AllstationsContainer::DestinationStationNumber, t.config->LevelIndexes[k]);
    EXPECT_EQ(AllstationsContainer::TargetSubStationName, t.SubstationNames[k]);
    const int price = t.LevelPrices[k];
    // Only these three prices have an expected reward: 0 gives 2000, 5000 gives 4000 and 10000
    // gives 6000. Any other price is left unchecked.
    if (price == 0 || price == 5000 || price == 10000) {
        EXPECT_EQ(Levelselction::Rewardvalue, price == 0 ? 2000 : price == 5000 ? 4000 : 6000);
    }
    // StartLevel only requests the scene; the frame makes it active.
    Runtime::Frame();
    EXPECT_EQ(Scenes::Active().name, t.snm.LevelName);
    // A level without a sub-station clears the name the previous start left.
    ASSERT_TRUE(content::StartLevel(1));
    EXPECT_EQ(AllstationsContainer::TargetSubStationName, t.SubstationNames[0]);
}

TEST_F(LevelStartTest, TheTutorialLevelLoadsItsSceneAndKeepsTheTimerIndex) {
    // 7 differs from the level number 1, so an overwritten index would show.
    Levelselction::AssignTimerIndexvalue = 7;
    ASSERT_TRUE(content::StartLevel(1));
    EXPECT_EQ(UIcontrols::LevelNumber, 1);
    EXPECT_EQ(Levelselction::AssignTimerIndexvalue, 7);
    Runtime::Frame();
    EXPECT_EQ(Scenes::Active().name, content::TutorialScene::Name);
}

TEST_F(LevelStartTest, ALevelOutsideTheTablesIsLoggedAndLoadsNothing) {
    LogCapture log;
    // Zero, a negative number and the first number past the end cover both sides of the valid
    // range.
    for (int n : {0, -1, content::LevelCount() + 1}) {
        // Set anew each round to a value that a refused start must leave alone.
        UIcontrols::LevelNumber = 5;
        EXPECT_FALSE(content::StartLevel(n)) << n;
        EXPECT_EQ(UIcontrols::LevelNumber, 5) << "level " << n << " changed the selection";
        // Checked without running a frame, so a load that was merely requested would be seen.
        EXPECT_FALSE(Scenes::IsLoadPending()) << n;
    }
    EXPECT_TRUE(log.HasError("is outside the level tables")) << log.Dump();
}
