// The kit's canvas styles: screens, dim layer, panels, buttons, labels, rows, stars and coins.
#include <cmath>

#include "content/ui/Kit.h"
#include "platform/present/Button.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Image.h"
#include "platform/present/Text.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"

namespace content::kit {

using namespace platform;

namespace {

constexpr float LineFactor = 1.4f;  // a one-line box is this many times the font size
constexpr float RimDepth = 8;       // the darker lip under a button's face, canvas units
constexpr float RowHeight = 60;
constexpr float EdgeInset = 30;    // rows and the action keep this far inside the panel
constexpr float CoverSize = 4000;  // more than any screen shape needs

// Undoes the sRGB transfer curve for one channel in 0..1. Near black the curve is a straight line,
// hence the two branches.
float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// The weights add up to 1, so white gives 1 and black 0. Alpha is ignored, so a translucent colour
// counts as if it were opaque.
float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

// The contrast ratio of WCAG. The swap puts the lighter colour on top, so argument order does not
// matter and the result is at least 1. Black and white give 1.05 / 0.05 = 21, and the 0.05 also
// keeps black from dividing by zero.
float Contrast(Color a, Color b) {
    float la = Luminance(a), lb = Luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05f) / (lb + 0.05f);
}

Color RoleColour(Role role) {
    switch (role) {
        case Role::Primary:
            return colour::Primary;
        case Role::Secondary:
            return colour::Secondary;
        case Role::Danger:
            return colour::Danger;
    }
    // Reached only by a value outside the listed roles. With no default case above, a compiler can
    // still warn when a new role is not handled.
    return colour::Primary;
}

ObjectBuilder Screen(const ObjectBuilder& parent, const std::string& name, int sortOrder) {
    auto screen = parent.Child(name);
    // Halfway between width and height, so 4:3, 16:9, 21:9 and square screens all keep a panel.
    screen.Add<Canvas>(CanvasMode::Overlay, sortOrder)
        .Add<CanvasScaler>(Reference, 0.5f)
        .Add<UIHitTester>();
    return screen;
}

ObjectBuilder DimLayer(const ObjectBuilder& screen) {
    auto dim = screen.Child("Dim");
    dim.Add<UIRect>(Vector2{CoverSize, CoverSize}).Add<Image>(Sprite{}, colour::Dim);
    return dim;
}

ObjectBuilder Panel(const ObjectBuilder& parent, const PanelDef& def) {
    auto panel = parent.Child(def.name).At(def.at);
    panel.Add<UIRect>(def.size).Add<Image>(Sprite{}, colour::Backdrop);
    if (!def.title.empty()) {
        // The box height of 0 lets Label choose one line, 1.4 times the font size. The 0.7 here is
        // half of that, which puts the top of the title EdgeInset below the panel's top, so it
        // must change together with LineFactor.
        Label(panel, {.name = "Title",
                      .text = def.title,
                      .at = {0, def.size.y / 2 - EdgeInset - TitleSize * 0.7f, 0},
                      .size = TitleSize,
                      .box = {def.size.x - 2 * EdgeInset, 0}});
    }
    return panel;
}

// Gives the centre for an action MinButton high, so that its lower edge lies EdgeInset above the
// panel's bottom: at -270 in a panel 600 high. A taller button placed here reaches lower. A panel
// without a UIRect is taken to have the height of PanelSize.
Vector3 PanelActionAt(const ObjectBuilder& panel) {
    Ref<UIRect> rect = panel.Get<UIRect>();
    float half = rect ? rect->Size().y / 2 : PanelSize.y / 2;
    return {0, -half + EdgeInset + MinButton / 2, 0};
}

ObjectBuilder UiButton(const ObjectBuilder& parent, const ButtonDef& def) {
    // The rim is the button itself (so the whole of it takes the press); the face sits on it.
    auto button = parent.Child(def.name).At(def.at);
    Color face = RoleColour(def.role);
    button.Add<UIRect>(def.size).Add<Image>(Sprite{}, Darker(face, 0.6f)).Add<Button>();
    // Same lip as on the HUD button: at height 100 the rim spans -50 to 50 and the face -42 to 50.
    // The parts have no depth step here; each is added after the one it covers.
    button.Child("Face")
        .At({0, RimDepth / 2, 0})
        .Add<UIRect>(Vector2{def.size.x, def.size.y - RimDepth})
        .Add<Image>(Sprite{}, face);
    // Centred on the face rather than on the whole button, with 8 units free at each side.
    Label(button, {.name = "Label",
                   .text = def.label,
                   .at = {0, RimDepth / 2, 0},
                   .size = BodySize,
                   .box = {def.size.x - 16, def.size.y - RimDepth}});
    return button;
}

Ref<Text> Label(const ObjectBuilder& parent, const LabelDef& def) {
    Vector2 box = def.box;
    // A height of zero or less asks for a single line: font size 40 gives a box 56 high. The width
    // is used as given.
    if (box.y <= 0) box.y = static_cast<float>(def.size) * LineFactor;
    auto label = parent.Child(def.name).At(def.at);
    label.Add<UIRect>(box).Add<Text>(def.text, def.colour, def.size);
    Ref<Text> text = label.Get<Text>();
    if (def.outline) text->SetOutline(colour::Outline);
    return text;
}

Ref<Text> Row(const ObjectBuilder& panel, const std::string& name, const std::string& label,
              float y) {
    Ref<UIRect> rect = panel.Get<UIRect>();
    // A panel 800 wide gives a row of 740. The two text boxes are then 350 wide and centred at
    // -185 and 185, which leaves 20 between them and 10 at each end.
    float width = (rect ? rect->Size().x : PanelSize.x) - 2 * EdgeInset;
    auto row = panel.Child(name).At({0, y, 0});
    row.Add<UIRect>(Vector2{width, RowHeight}).Add<Image>(Sprite{}, colour::Surface);
    Label(row, {.name = "Label",
                .text = label,
                .at = {-width / 4, 0, 0},
                .size = BodySize,
                .box = {width / 2 - 20, RowHeight}});
    // No text is set here; the caller writes the value through the returned Ref.
    return Label(row, {.name = "Value",
                       .at = {width / 4, 0, 0},
                       .size = BodySize,
                       .colour = colour::Gold,
                       .box = {width / 2 - 20, RowHeight}});
}

std::array<Ref<SceneObject>, 3> Stars(const ObjectBuilder& parent, const std::string& name,
                                      Vector3 at, float size) {
    auto row = parent.Child(name).At(at);
    // At size 100 the outer stars reach from -165 to 165, within the 340 of this rect. The raised
    // middle star stands above it, with its top at 69.5 against 50.
    row.Add<UIRect>(Vector2{size * 3.4f, size});
    std::array<Ref<SceneObject>, 3> lit;
    for (int i = 0; i < 3; ++i) {
        // The middle star stands a little higher and larger, as result screens show them.
        float scale = i == 1 ? 1.15f : 1;
        auto star = row.Child("Star" + std::to_string(i))
                        .At({(i - 1) * size * 1.15f, i == 1 ? size * 0.12f : 0, 0});
        star.Add<UIRect>(Vector2{size * scale, size * scale}).Add<Image>(StarSprite(false));
        auto on = star.Child("Lit").Active(false);
        // Sized like the star beneath, so that it covers it exactly once LightStars switches it
        // on.
        on.Add<UIRect>(Vector2{size * scale, size * scale}).Add<Image>(StarSprite(true));
        lit[static_cast<std::size_t>(i)] = on;
    }
    return lit;
}

// Sets every star on or off, so it can be called again with a lower count. With 2 the first two
// light and the third goes out; 0 or less clears all, 3 or more lights all. Empty references are
// skipped.
void LightStars(const std::array<Ref<SceneObject>, 3>& stars, int lit) {
    for (int i = 0; i < 3; ++i) {
        if (const auto& star = stars[static_cast<std::size_t>(i)]) star->SetActive(i < lit);
    }
}

Ref<Text> Coins(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                const std::string& amount, int size) {
    auto coins = parent.Child(name).At(at);
    // At size 40 the icon is 52 wide and the whole rect 292. The icon, centred at -120, starts
    // flush with the left edge at -146 and ends at -94; the amount's box runs from -70 to 130.
    float icon = static_cast<float>(size) * 1.3f;
    coins.Add<UIRect>(Vector2{icon + size * 6.0f, icon});
    coins.Child("Icon")
        .At({-size * 3.0f, 0, 0})
        .Add<UIRect>(Vector2{icon, icon})
        .Add<Image>(CoinSprite());
    return Label(coins, {.name = "Amount",
                         .text = amount,
                         .at = {icon / 2 + 4, 0, 0},
                         .size = size,
                         .colour = colour::Gold,
                         .box = {size * 5.0f, icon}});
}

}  // namespace content::kit
