#pragma once
// Internal to platform/present: hooks the module's per-frame work into the frame.
//
//   input snapshot phase: the input snapshot, then UI pointer routing
//   animation phase:      audio clocks, animators, tweens, image fades, trails
//
// Registration is lazy (the first use of any facility of the module) and is redone after
// Runtime::Reset(), which drops every system; the reset hook also clears the module's state.

#include <vector>

namespace platform {

struct InputEvent;

class PresentSystems {
  public:
    static void Ensure();
};

// The module's per-frame steps and state resets, each defined beside the class it serves.
namespace detail {
void StepInput();
void RouteUI();
void AdvanceAudio();
void AdvanceAnimators();
void StepTweens();
void AdvanceImageFades();
void SampleTrails();

void ResetInput();

// Input plumbing between the feed, the script player and the snapshot.
void TakeFedInput(std::vector<InputEvent>& out);
void TakeDueScriptInput(std::vector<InputEvent>& out);
void ClearFedInput();
void StopScriptInput();
void ResetUIRouting();
void ResetTweens();
void ResetScreen();
}  // namespace detail

}  // namespace platform
