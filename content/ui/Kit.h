#pragma once
// The one look of every screen: the HUD and its panels, the menu pages, the pop-ups and the
// library's screens are all made from these few styles, so a change of style is one change here.
//
//   Palette ............ colours with fixed roles (text on each keeps a contrast of 4.5:1)
//   Type and sizes ..... pixel sizes at the reference screen, 1280 x 720
//   Sprites ............ lit and unlit stars, the coin icon
//   Screens (canvas) ... screen, dim layer, panel, button, label, label-value row, stars, coins
//   HUD (3D) ........... the same styles as objects under the HUD's orthographic camera
//
// Canvas example (a pop-up on its own overlay canvas):
//   auto screen = kit::Screen(parent, "Coinspopup", 20);
//   kit::DimLayer(screen);
//   auto panel = kit::Panel(screen, {.name = "Panel", .title = "COINS ADDED"});
//   kit::Coins(panel, "Amount", {0, 20, 0}, "+500");
//   kit::UiButton(panel, {.name = "Ok", .label = "OK", .at = kit::PanelActionAt(panel)});
#include <array>
#include <string>

#include "platform/core/Builder.h"
#include "platform/core/Vector2.h"
#include "platform/present/Color.h"
#include "platform/present/Sprite.h"

namespace platform {
class Image;
class Text;
class TextMesh;
}  // namespace platform

namespace content::kit {

// ---- Palette ----
namespace colour {
inline constexpr platform::Color Backdrop{0.07f, 0.09f, 0.15f, 0.88f};  // panel behind a page
inline constexpr platform::Color Surface{0.16f, 0.2f, 0.3f, 1};         // rows inside a panel
inline constexpr platform::Color Primary{0.1f, 0.48f, 0.2f, 1};         // the screen's main action
inline constexpr platform::Color Secondary{0.15f, 0.35f, 0.7f, 1};      // other actions
inline constexpr platform::Color Danger{0.72f, 0.15f, 0.15f, 1};        // quit, fail
inline constexpr platform::Color Gold{1, 0.78f, 0.15f, 1};              // stars, coins
inline constexpr platform::Color TextLight{1, 1, 1, 1};
inline constexpr platform::Color TextDark{0.08f, 0.08f, 0.1f, 1};
inline constexpr platform::Color Dim{0, 0, 0, 0.5f};       // over the world behind a modal panel
inline constexpr platform::Color Outline{0, 0, 0, 0.85f};  // rim of light text over the world
inline constexpr platform::Color Disabled{0.42f, 0.42f, 0.46f, 1};
inline constexpr platform::Color Hint{1, 0.85f, 0.25f, 1};  // prompts and hints, always outlined
}  // namespace colour

// WCAG contrast ratio of two opaque colours, 1 to 21.
[[nodiscard]] float Contrast(platform::Color a, platform::Color b);

// ---- Type and sizes (pixels at the reference screen) ----
inline constexpr platform::Vector2 Reference{1280, 720};
inline constexpr float SafeMargin = 24;  // keep controls and text this far inside the screen
inline constexpr int TitleSize = 48;
inline constexpr int BodySize = 28;
inline constexpr int SmallSize = 20;    // nothing smaller than 18
inline constexpr float MinButton = 96;  // thumb target, both ways
inline constexpr platform::Vector2 PanelSize{760, 560};

// ---- Sprites (made once per process, shared) ----
[[nodiscard]] platform::Sprite StarSprite(bool lit);  // lit: gold; unlit: grey outline
[[nodiscard]] platform::Sprite CoinSprite();
[[nodiscard]] platform::Sprite ArrowSprite();  // gold, pointing down: "this control"

// ---- Screens (canvas) ----
enum class Role { Primary, Secondary, Danger };
[[nodiscard]] platform::Color RoleColour(Role role);

// An overlay canvas scaled from the reference screen, with a hit-tester for its buttons.
platform::ObjectBuilder Screen(const platform::ObjectBuilder& parent, const std::string& name,
                               int sortOrder);
// Black at half alpha over the whole screen, whatever its shape.
platform::ObjectBuilder DimLayer(const platform::ObjectBuilder& screen);

struct PanelDef {
    std::string name = "Panel";
    std::string title;  // empty: no title
    platform::Vector3 at{};
    platform::Vector2 size = PanelSize;
};
// A backdrop with its title at the top; put rows and buttons inside it.
platform::ObjectBuilder Panel(const platform::ObjectBuilder& parent, const PanelDef& def);
// Where the panel's main action sits: bottom centre, inside its edge.
[[nodiscard]] platform::Vector3 PanelActionAt(const platform::ObjectBuilder& panel);

struct ButtonDef {
    std::string name;
    std::string label;
    platform::Vector3 at{};
    platform::Vector2 size{280, MinButton};
    Role role = Role::Primary;
};
// A button with its label; it shows darker and smaller while pressed, greyed when not
// interactable. Bind or add listeners to the returned object's Button.
platform::ObjectBuilder UiButton(const platform::ObjectBuilder& parent, const ButtonDef& def);

struct LabelDef {
    std::string name;
    std::string text;
    platform::Vector3 at{};
    int size = BodySize;
    platform::Color colour = colour::TextLight;
    platform::Vector2 box{600, 0};  // height 0: one line of the size
    bool outline = true;            // light text over the world needs it
};
platform::Ref<platform::Text> Label(const platform::ObjectBuilder& parent, const LabelDef& def);

// "LABEL ....... value" on a surface strip; returns the value's text.
platform::Ref<platform::Text> Row(const platform::ObjectBuilder& panel, const std::string& name,
                                  const std::string& label, float y);

// Three unlit stars in a row, each with its lit star over it. Returns the lit stars, index 0
// to 2, switched off: switch one on to light it (as a level tile's stars are switched).
std::array<platform::Ref<platform::SceneObject>, 3> Stars(const platform::ObjectBuilder& parent,
                                                          const std::string& name,
                                                          platform::Vector3 at, float size = 72);
// Lights stars 0 to lit - 1 and puts the others out.
void LightStars(const std::array<platform::Ref<platform::SceneObject>, 3>& stars, int lit);

// The coin icon before a number; returns the number's text.
platform::Ref<platform::Text> Coins(const platform::ObjectBuilder& parent, const std::string& name,
                                    platform::Vector3 at, const std::string& amount,
                                    int size = BodySize);

// ---- HUD (3D objects seen by the HUD's orthographic camera) ----
// The HUD camera shows 10 units of height, so one unit is 72 reference pixels. Nearer the
// camera is lower z: panels lie in front of the driving controls (z 0).
namespace hud {
inline constexpr float PixelsPerUnit = 72;
inline constexpr float TitleSize = 0.75f;  // line heights, units
inline constexpr float BodySize = 0.45f;
inline constexpr float SmallSize = 0.34f;
inline constexpr platform::Vector2 ButtonSize{1.45f, 1.35f};  // about 104 x 97 pixels
inline constexpr float PanelZ = -2;  // the panel's plane; its parts sit a little nearer

// A tappable button: collider, a face in the role's colour over a darker rim, and its label.
// Named for the HUD's tap dispatch.
platform::ObjectBuilder Button(const platform::ObjectBuilder& parent, const std::string& name,
                               platform::Vector3 at, const std::string& label,
                               platform::Vector2 size = ButtonSize, Role role = Role::Secondary);
// Outlined text, readable over sky, grass and red trains.
platform::Ref<platform::TextMesh> Label(const platform::ObjectBuilder& parent,
                                        const std::string& name, platform::Vector3 at,
                                        const std::string& text, float size = BodySize,
                                        platform::Color colour = colour::TextLight);
// A modal panel: the dim layer over the whole HUD, a backdrop, and its title. Its children
// are placed in the panel's plane (local z 0 is in front of the controls).
platform::ObjectBuilder Panel(const platform::ObjectBuilder& parent, const std::string& name,
                              const std::string& title, platform::Vector2 size = {11, 8});
// "LABEL ....... value" on a surface strip of the panel; returns the value's text.
platform::Ref<platform::TextMesh> Row(const platform::ObjectBuilder& panel, const std::string& name,
                                      const std::string& label, float y, float width = 8);
// Three unlit star sprites, each with its lit star over it; returns the lit ones, switched off.
std::array<platform::Ref<platform::SceneObject>, 3> Stars(const platform::ObjectBuilder& parent,
                                                          platform::Vector3 at, float size = 1.1f);
// The arrow that points at the control a prompt asks for; `degrees` turns it from pointing
// down (90 points right).
platform::ObjectBuilder Arrow(const platform::ObjectBuilder& parent, const std::string& name,
                              platform::Vector3 at, float degrees = 0, float size = 0.8f);
// A flat coloured plate (backings, slots, marks): a quad facing the HUD camera.
platform::ObjectBuilder Plate(const platform::ObjectBuilder& parent, const std::string& name,
                              platform::Vector3 at, platform::Vector2 size, platform::Color colour);
}  // namespace hud

}  // namespace content::kit
