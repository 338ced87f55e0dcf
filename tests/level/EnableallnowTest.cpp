#include <gtest/gtest.h>

#include "level/Enableallnow.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

// Millisecond frames: each wait starts in the frame the last one fired, so a long frame would
// add up over 76 steps.
class StagedSceneryTest : public TrainSceneTest {
  protected:
    void SetUp() override {
        TrainSceneTest::SetUp();
        Runtime::SetFrameTime(0.001);
    }
    // 77 hidden pieces, piece n at index n - 1; piece 76 authored active.
    void BuildScenery(int pieceCount = 77) {
        BuildScope scope;
        std::vector<Ref<SceneObject>> list;
        for (int n = 1; n <= pieceCount; ++n) {
            pieces.push_back(Build("PC" + std::to_string(n)).Active(n == 76).Object());
            list.push_back(pieces.back());
        }
        enabler =
            Build("Scenery").With<Enableallnow>([&](Enableallnow& e) { e.obj = list; }).Object();
    }
    // Piece numbers that are active, in the order they came on.
    std::vector<int> OnSoFar() {
        for (int n = 1; n <= static_cast<int>(pieces.size()); ++n) {
            if (n != 76 && pieces[n - 1]->ActiveSelf() &&
                std::find(order.begin(), order.end(), n) == order.end()) {
                order.push_back(n);
            }
        }
        return order;
    }
    void RunTo(double gameSeconds) {
        while (Time::Now() < gameSeconds - 1e-9) {
            Runtime::Frame();
            OnSoFar();
        }
    }
    std::vector<Ref<SceneObject>> pieces;
    Ref<SceneObject> enabler;
    std::vector<int> order;
};

}  // namespace

TEST_F(StagedSceneryTest, PiecesComeOnInTableOrderFirstAtOneSecondThenEveryFifteenHundredths) {
    BuildScenery();
    struct Mark {
        double at;  // game seconds
        size_t on;  // pieces on by then
    } marks[] = {{0.99, 0}, {1.01, 1},  {1.14, 1},  {1.16, 2},
                 {1.31, 3}, {2.51, 11}, {12.2, 75}, {12.35, 76}};
    for (const Mark& m : marks) {
        RunTo(m.at);
        EXPECT_EQ(OnSoFar().size(), m.on) << "at " << m.at << " s";
    }
    std::vector<int> first(order.begin(), order.begin() + 7);
    EXPECT_EQ(first, (std::vector<int>{73, 75, 66, 67, 44, 49, 57}));
    EXPECT_EQ(order.back(), 77);
    RunTo(20);
    EXPECT_EQ(OnSoFar().size(), 76u) << "the chain ends after 76 pieces";
    EXPECT_TRUE(pieces[75]->ActiveSelf()) << "piece 76 keeps the state the scene gave it";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(StagedSceneryTest, APauseHoldsTheChainAndItGoesOnWithTheDelayThatWasLeft) {
    BuildScenery();
    RunTo(1.05);  // one piece on, the next due at about 1.15
    ASSERT_EQ(OnSoFar().size(), 1u);
    Time::SetTimeScale(0);
    for (int i = 0; i < 2000; ++i) Runtime::Frame();  // two real seconds
    EXPECT_EQ(OnSoFar().size(), 1u);
    Time::SetTimeScale(1);
    RunTo(1.14);
    EXPECT_EQ(OnSoFar().size(), 1u);
    RunTo(1.16);
    EXPECT_EQ(OnSoFar().size(), 2u);
}

TEST_F(StagedSceneryTest, DestroyingTheEnablerMidwayStopsIt) {
    BuildScenery();
    RunTo(1.5);
    size_t on = OnSoFar().size();
    ASSERT_GT(on, 0u);
    SceneObject::Destroy(Enableallnow::Instanceobj->Object());
    RunTo(5);
    EXPECT_EQ(OnSoFar().size(), on);
    EXPECT_FALSE(Enableallnow::Instanceobj);
}

// The second number of the table, 75, lies beyond a list of 74: the chain ends at that step.
TEST_F(StagedSceneryTest, ANumberBeyondTheListEndsTheChainThere) {
    BuildScenery(74);  // no 75, 76 or 77
    RunTo(12.4);
    EXPECT_TRUE(log.HasError("obj has no piece 75")) << log.Dump();
    EXPECT_EQ(OnSoFar(), (std::vector<int>{73})) << "only the piece before it";
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
}
