/*
 * Checks how a Levelscontainer picks the group for UIcontrols::LevelNumber out of its list by the
 * number in each group's name. The groups are built switched off, the container is created with
 * them, and the test then reads which are on.
 */
#include <gtest/gtest.h>

#include "frontend/Levelscontainer.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

using namespace platform;

namespace {

class LevelscontainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        Log::SetEcho(false);
    }
    void TearDown() override { Runtime::Reset(); }
};

}  // namespace

TEST_F(LevelscontainerTest, OnlyTheChosenLevelsGroupIsSwitchedOnAtCreation) {
    LogCapture log;
    // Set before the container is built, because the choice is made at its creation.
    UIcontrols::LevelNumber = 12;
    std::vector<Ref<SceneObject>> groups;
    {
        BuildScope scope;
        for (int n = 2; n <= 20; ++n)
            groups.push_back(Build("Level" + std::to_string(n)).Active(false).Object());
        groups.push_back(Build("Lvl").Active(false).Object());      // too short: never matches
        groups.push_back(Build("Level1x").Active(false).Object());  // faulty scene data
        groups.push_back(Build("Bogus12").Active(false).Object());  // any five characters
        Build("Levelscontainer").With<Levelscontainer>([&](Levelscontainer& l) {
            l.Alllevels = groups;
        });
    }
    std::vector<std::string> on;
    for (auto& g : groups) {
        if (g->ActiveSelf()) on.push_back(g->Name());
    }
    // The first five characters are not compared: "Bogus12" leaves 12 and matches as "Level12"
    // does. The names come in list order.
    EXPECT_EQ(on, (std::vector<std::string>{"Level12", "Bogus12"}));
    EXPECT_TRUE(log.HasError("'Level1x'")) << log.Dump();
    // The single error belongs to "Level1x", whose rest "1x" is not a number; "Lvl" is passed over
    // without one.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
}
