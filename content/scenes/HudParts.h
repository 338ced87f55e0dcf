#pragma once
// Inside the HUD builder: the parts made in their own files, each from the UI kit.
#include "platform/core/Builder.h"
#include "platform/present/Button.h"

class UIcontrols;
class Resumepage;

namespace content::hudparts {

// The result panels, the pause set and the loading set, in front of the driving controls.
void Panels(platform::ObjectBuilder& root, UIcontrols& u);

// The resume page, a canvas over the whole screen; its buttons are bound by the caller once
// the page's and the HUD's behaviours exist.
struct ResumeParts {
    platform::Ref<platform::Button> button;  // watch a video
    platform::Ref<platform::Button> home;    // without a video, on to the fail panel
    platform::Ref<Resumepage> page;
};
ResumeParts ResumePage(platform::ObjectBuilder& root, UIcontrols& u);

// The two tutorial groups: prompts on a banner, each with an arrow at the control it asks for.
void Tutorials(platform::ObjectBuilder& root, UIcontrols& u);

}  // namespace content::hudparts
