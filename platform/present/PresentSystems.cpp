/*
 * Adds the module's frame steps and one reset hook to the runtime when Ensure is first called. A
 * flag turns later calls into a quick return, and the hook clears that flag together with the
 * module's state.
 */
#include "platform/present/PresentSystems.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {
bool registered = false;
}  // namespace

void PresentSystems::Ensure() {
    if (registered) return;
    registered = true;
    Runtime::AddSystem(FramePhase::InputSnapshot, detail::StepInput);
    Runtime::AddSystem(FramePhase::InputSnapshot, detail::RouteUI);
    // Animators before tweens, so a tween started on an animated object wins for this frame.
    Runtime::AddSystem(FramePhase::Animation, detail::AdvanceAudio);
    Runtime::AddSystem(FramePhase::Animation, detail::AdvanceAnimators);
    Runtime::AddSystem(FramePhase::Animation, detail::StepTweens);
    Runtime::AddSystem(FramePhase::Animation, detail::AdvanceImageFades);
    Runtime::AddSystem(FramePhase::Animation, detail::SampleTrails);
    Runtime::AddResetHook([] {
        detail::ResetInput();
        detail::ResetUIRouting();
        detail::ResetTweens();
        detail::ResetScreen();
        // Left true, this would make the next Ensure return early and the dropped steps would stay
        // out of the frame.
        registered = false;
    });
}

}  // namespace platform
