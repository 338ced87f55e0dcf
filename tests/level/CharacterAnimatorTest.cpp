/*
 * Requests character states through public flags and checks which animator boolean is on one frame
 * later. The cases run in sequence on the same character, so each also checks that the boolean set
 * by the case before is turned off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/CharacterAnimator.h"
#include "platform/present/Animator.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

const char* const Names[] = {"Idle", "Walk", "Run", "Sit", "Drive"};

// A controller that knows the five booleans.
std::shared_ptr<const AnimatorController> Moods() {
    auto c = std::make_shared<AnimatorController>();
    c->states = {{.name = "Stand"}, {.name = "Other"}};
    // Each name appears as a transition condition, which is how the controller comes to have that
    // boolean. The states themselves are not checked.
    for (const char* n : Names)
        c->transitions.push_back({.from = "Other", .to = "Stand", .conditions = {{n, true}}});
    return c;
}

using CharacterStatesTest = TrainSceneTest;

}  // namespace

TEST_F(CharacterStatesTest, OnlyTheFirstRequestedStateIsAppliedAndEveryFlagIsCleared) {
    auto who = Build("Driver").Add<Animator>(Moods()).Add<CharacterAnimator>();
    auto& c = *who.Get<CharacterAnimator>();
    auto& anim = *who.Get<Animator>();
    Runtime::Frame();
    // Where several flags are set, the row shows which one wins: walk beats sit, drive beats idle,
    // and run beats idle, sit and drive. The last row asks for a change without naming a state,
    // which must turn off the Idle left by the row before.
    struct Case {
        bool walk, idle, run, sit, drive;
        const char* expectedOn;  // nullptr: all off
    } cases[] = {
        {true, false, false, true, false, "Walk"},    {false, true, false, false, true, "Drive"},
        {false, true, true, true, true, "Run"},       {false, true, false, false, false, "Idle"},
        {false, false, false, false, false, nullptr},
    };
    for (const Case& k : cases) {
        c.walk = k.walk, c.idle = k.idle, c.run = k.run, c.sit = k.sit, c.drive = k.drive;
        c.changeState = true;
        Runtime::Frame();
        for (const char* n : Names) {
            bool expected = k.expectedOn && std::string(n) == k.expectedOn;
            EXPECT_EQ(anim.GetBool(n), expected)
                << n << " after asking for " << (k.expectedOn ? k.expectedOn : "none");
        }
        // The requests are used up within the frame; a flag left set would compete with those of a
        // later request.
        EXPECT_FALSE(c.changeState || c.walk || c.idle || c.run || c.sit || c.drive);
    }
}
