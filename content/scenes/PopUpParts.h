#pragma once
// The parts every live-operations pop-up of the first scene is made of, from the UI kit.
#include <string>

#include "content/ui/Kit.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"

namespace content::popup {

// The close button sits inside the panel's top-right corner, a full thumb target.
inline constexpr platform::Vector3 CloseAt{kit::PanelSize.x / 2 - 72, kit::PanelSize.y / 2 - 72, 0};

// A kit button bound to a named method of `target`.
platform::ObjectBuilder BoundButton(const platform::ObjectBuilder& parent,
                                    const kit::ButtonDef& def,
                                    const platform::Ref<platform::Behaviour>& target,
                                    const std::string& method);
// A modal pop-up: the dim layer (its empty button keeps taps from what lies behind) and the
// panel "PopUp" that springs in.
platform::ObjectBuilder Panel(const platform::ObjectBuilder& page, const std::string& title);
// The panel's "X" in its corner, bound to `method` of `target`.
platform::ObjectBuilder CloseButton(const platform::ObjectBuilder& panel,
                                    const platform::Ref<platform::Behaviour>& target,
                                    const std::string& method = "Close");

}  // namespace content::popup
