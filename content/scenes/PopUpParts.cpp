/*
 * Wraps the kit's buttons and panel into the pieces the pop-ups share.
 */
#include "content/scenes/PopUpParts.h"

#include "platform/present/Button.h"

namespace content::popup {

using namespace platform;

// The method is given as a string, so renaming it in the target class means changing the string
// too.
ObjectBuilder BoundButton(const ObjectBuilder& parent, const kit::ButtonDef& def,
                          const Ref<Behaviour>& target, const std::string& method) {
    auto b = kit::UiButton(parent, def);
    b.Get<Button>()->Bind(target, method);
    return b;
}

ObjectBuilder Panel(const ObjectBuilder& page, const std::string& title) {
    kit::DimLayer(page).Add<Button>();
    return kit::Panel(page, {.name = "PopUp", .title = title});
}

// Expects the panel itself as parent, since CloseAt is measured from the centre of a panel of the
// kit's standard size.
ObjectBuilder CloseButton(const ObjectBuilder& panel, const Ref<Behaviour>& target,
                          const std::string& method) {
    return BoundButton(panel,
                       {.name = "CloseBtn",
                        .label = "X",
                        .at = CloseAt,
                        .size = {kit::MinButton, kit::MinButton},
                        .role = kit::Role::Danger},
                       target, method);
}

}  // namespace content::popup
