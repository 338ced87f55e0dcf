// Every level from 2 to 90 played to its end by the autopilot through the HUD's controls: it
// couples, follows the level's route through its junctions and stops at each station until the
// destination (or the level's finish count) completes it within its time; the complete panel
// shows, the stars are stored and the next level opens. One test per level, so they run in
// parallel processes.
#include <chrono>
#include <cstdio>

#include "content/ContentData.h"
#include "frontend/Levelselction.h"
#include "platform/core/Log.h"
#include "sim/AllstationsContainer.h"
#include "tests/e2e/Autopilot.h"
#include "tests/e2e/HandSelection.h"

using namespace e2e;

namespace {

class LevelPlaythroughTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }

    PlayDriver play;
};

}  // namespace

TEST_P(LevelPlaythroughTest, TheAutopilotCompletesTheLevel) {
    const int n = GetParam();
    LogCapture log;
    auto began = std::chrono::steady_clock::now();
    SelectByHand(n);
    play.Load(content::ContentData::Levels().snm.LevelName, n);
    ASSERT_TRUE(Engine::Obj && UIcontrols::Obj) << log.Dump();
    const int allowed = UIcontrols::Obj->Targetseconds;
    Autopilot pilot(play, content::ContentData::Levels().routes[n - 1]);
    AutopilotResult r = pilot.Run(static_cast<float>(allowed) + 30);
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf(
        "[ level %d ] %s after %.0f s of game time (%d allowed), %d stops, %d stars, %.2f s wall\n",
        n, r.completed ? "completed" : r.failure.c_str(), r.gameSeconds, allowed, r.stops,
        Levelselction::GetLevelStarstatus(n), wall);
    ASSERT_TRUE(r.completed) << r.failure << "\n" << log.Dump();
    EXPECT_GE(Levelselction::GetLevelStarstatus(n), 1);
    // Three stars need the run within half the allowance: at half the autopilot's pace (twice
    // its time) the third star is lost.
    EXPECT_GT(4 * r.gameSeconds, allowed) << "a run at half this pace would keep three stars";
    if (int target = content::ContentData::Levels().LevelTarget[n - 1]; target > 0) {
        EXPECT_GE(UIcontrols::Obj->CheckTargetCount, target)
            << "a counting level is won by its finish triggers";
    }
    if (n < 90) {
        EXPECT_EQ(Levelselction::GetLevelStatus(n + 1), 1) << "the next level opens";
    }
    EXPECT_FALSE(log.HasError("")) << log.Dump();
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelPlaythroughTest, ::testing::Range(2, 91),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level" + std::to_string(info.param);
                         });
