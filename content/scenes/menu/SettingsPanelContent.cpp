/*
 * Builds the settings panel on a canvas of its own and ties its buttons to one Settingspage
 * component. The component is added to the page before the buttons, because Bound needs a
 * reference to it. The finished reference goes into MenuParts, where the social panel's build step
 * and the final wiring read it, so this build has to run before both.
 */
#include "content/scenes/menu/SettingsPanelContent.h"

#include <string>

#include "content/ui/Kit.h"
#include "frontend/Settingspage.h"
#include "platform/present/Button.h"
#include "platform/present/UIRect.h"

namespace content {

using namespace platform;

namespace {

// Measured from the panel's centre: the button's centre lies 72 in from the right edge and 72 down
// from the top.
constexpr Vector3 CloseAt{kit::PanelSize.x / 2 - 72, kit::PanelSize.y / 2 - 72, 0};

// The method travels as text, so the compiler does not notice when a Settingspage method is
// renamed; the strings below must follow.
ObjectBuilder Bound(const ObjectBuilder& parent, const kit::ButtonDef& def,
                    const Ref<Settingspage>& target, const std::string& method) {
    auto b = kit::UiButton(parent, def);
    b.Get<Button>()->Bind(target, method);
    return b;
}

}  // namespace

// The dim layer carries an empty button, so taps beside the panel do not reach the menu.
void SettingsPanelContent::Build(MenuParts& parts) {
    auto canvas = kit::Screen(parts.ui, "SettingsCanvas", 10);
    auto page = canvas.Child("Settingspage");
    page.Add<UIRect>(kit::Reference).Add<Settingspage>();
    Ref<Settingspage> settings = page.Get<Settingspage>();
    kit::DimLayer(page).Add<Button>();
    auto panel = kit::Panel(page, {.name = "Panel", .title = "SETTINGS"});
    // The two sound buttons share one place, size and method, so just one of them may be active at
    // a time. The scene starts with "SOUND: ON" showing.
    settings->Mutetex = Bound(
        panel, {.name = "Mutetex", .label = "SOUND: ON", .at = {0, 50, 0}, .size = {400, 110}},
        settings, "Mutenow");
    auto unmute = Bound(panel,
                        {.name = "Unmutetex",
                         .label = "SOUND: OFF",
                         .at = {0, 50, 0},
                         .size = {400, 110},
                         .role = kit::Role::Danger},
                        settings, "Mutenow");
    unmute.Active(false);
    settings->Unmutetex = unmute;
    Bound(panel,
          {.name = "Subscribebtn",
           .label = "SUBSCRIBE",
           .at = kit::PanelActionAt(panel),
           .size = {400, kit::MinButton},
           .role = kit::Role::Secondary},
          settings, "Subscribenow");
    Bound(panel,
          {.name = "Closebtn",
           .label = "X",
           .at = CloseAt,
           .size = {kit::MinButton, kit::MinButton},
           .role = kit::Role::Danger},
          settings, "ShowMenu");
    parts.settings = settings;
}

}  // namespace content
