#pragma once
// The states an Animator moves between, as plain data shared between animators:
//
//   auto doors = std::make_shared<AnimatorController>(AnimatorController{
//       .states = {{.name = "Closed", .clip = closed}, {.name = "Open", .clip = opening}},
//       .defaultState = "Closed",
//       .transitions = {{.from = "Closed", .to = "Open", .trigger = "Dooropen"},
//                       {.from = "Open", .to = "Closed", .trigger = "Doorclose"}}});
//
// Triggers and booleans are the parameters the transitions name; there are no others.
#include <memory>
#include <string>
#include <vector>

#include "platform/present/AnimationClip.h"

namespace platform {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the state holds the pose it found
};

struct AnimatorCondition {
    std::string parameter;  // a boolean
    bool value = true;
};

// Taken when the animator is in `from` (empty: in any other state than `to`), the trigger is
// set (when one is named; taking the transition uses it up) and every condition holds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::string trigger;
    std::vector<AnimatorCondition> conditions;
};

struct AnimatorController {
    std::vector<AnimatorState> states;
    std::string defaultState;                     // empty: the first state
    std::vector<AnimatorTransition> transitions;  // tried in order, at most one per frame
};

}  // namespace platform
