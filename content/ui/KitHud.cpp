// The kit's styles as HUD objects: plates, buttons, outlined labels, modal panels, rows, stars.
// Everything is flat and unlit (tinted sprites and text), so colours show as the palette says.
#include "content/ContentLayers.h"
#include "content/ui/Kit.h"
#include "content/ui/KitParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/TextMesh.h"

namespace content::kit::hud {

using namespace platform;

namespace {

// Small steps toward the camera, so each part draws over the one behind it.
constexpr float Nearer = -0.05f;
// In world units, while the canvas buttons measure their lip in canvas units.
constexpr float RimDepth = 0.1f;                    // the darker lip under a button's face
constexpr float CoverWidth = 60, CoverHeight = 14;  // more than the HUD shows on any screen

// Scales red, green and blue but keeps alpha, so a translucent colour stays as translucent as it
// was.
Color Darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

}  // namespace

// The plate picture is one unit square, so the size serves directly as the scale. Anything
// parented to a plate would be stretched with it, which is why Button, Panel and Row hang their
// parts on an unscaled object instead.
ObjectBuilder Plate(const ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size,
                    Color colour) {
    auto plate = parent.Child(name).At(at).Scale({size.x, size.y, 1});
    plate.Add<SpriteRenderer>(PlateSprite(), colour);
    return plate;
}

ObjectBuilder Arrow(const ObjectBuilder& parent, const std::string& name, Vector3 at, float degrees,
                    float size) {
    // The arrow picture is 128 pixels at a hundred to the unit, so 1.28 units wide: a size of 0.64
    // gives a scale of 0.5.
    const float scale = size / 1.28f;
    auto arrow = parent.Child(name).At(at).Euler({0, 0, degrees}).Scale({scale, scale, 1});
    arrow.Add<SpriteRenderer>(ArrowSprite());
    return arrow;
}

ObjectBuilder Button(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                     const std::string& label, Vector2 size, Role role) {
    auto b = parent.Child(name).Layer(layers::Hud).At(at);
    // The collider sits on the unscaled parent and spans the full size, so the rim takes the press
    // as well as the face.
    b.Add<BoxCollider>(BoxColliderDef{.size = {size.x, size.y, 0.2f}, .isTrigger = true});
    Color face = RoleColour(role);
    Plate(b, "Rim", {0, 0, 0}, size, Darker(face, 0.55f));
    // Shortened by the lip and raised by half of it, so the top edges meet. At height 1 the rim
    // spans -0.5 to 0.5 and the face -0.4 to 0.5, leaving 0.1 of rim below.
    Plate(b, "Face", {0, RimDepth / 2, Nearer}, {size.x, size.y - RimDepth}, face);
    Label(b, "Label", {0, RimDepth / 2, 2 * Nearer}, label, SmallSize);
    return b;
}

Ref<TextMesh> Label(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                    const std::string& text, float size, Color colour) {
    auto label = parent.Child(name).At(at);
    label.Add<TextMesh>(text, colour, size);
    Ref<TextMesh> mesh = label.Get<TextMesh>();
    mesh->SetOutline(colour::Outline);
    return mesh;
}

ObjectBuilder Panel(const ObjectBuilder& parent, const std::string& name, const std::string& title,
                    Vector2 size) {
    auto panel = parent.Child(name).At({0, 0, PanelZ});
    Plate(panel, "Dim", {0, 0, 0}, {CoverWidth, CoverHeight}, colour::Dim);
    Plate(panel, "Backdrop", {0, 0, Nearer}, size, colour::Backdrop);
    // The bar is 1.2 high and centred 0.6 under the top edge, so both tops meet: a panel 6 high
    // has its bar from 1.8 to 3.
    Plate(panel, "TitleBar", {0, size.y / 2 - 0.6f, 2 * Nearer}, {size.x, 1.2f}, colour::Secondary);
    if (!title.empty()) Label(panel, "Title", {0, size.y / 2 - 0.6f, 3 * Nearer}, title, TitleSize);
    return panel;
}

// Label and value are centred on the two halves of the strip, at -2 and 2 for a width of 8. The
// value starts empty, and the caller fills it through the returned mesh.
Ref<TextMesh> Row(const ObjectBuilder& panel, const std::string& name, const std::string& label,
                  float y, float width) {
    auto row = panel.Child(name).At({0, y, 2 * Nearer});
    Plate(row, "Strip", {0, 0, 0}, {width, 0.7f}, colour::Surface);
    Label(row, "Label", {-width / 4, 0, Nearer}, label, BodySize);
    return Label(row, "Value", {width / 4, 0, Nearer}, "", BodySize, colour::Gold);
}

// Returns the lit overlays, which start hidden over unlit stars that stay visible. Each overlay is
// a child of its star and so inherits its scale.
std::array<Ref<SceneObject>, 3> Stars(const ObjectBuilder& parent, Vector3 at, float size) {
    auto row = parent.Child("Stars").At(at);
    // A star sprite is 128 pixels, drawn at a hundred to the unit.
    const float scale = size / 1.28f;
    std::array<Ref<SceneObject>, 3> lit;
    for (int i = 0; i < 3; ++i) {
        float grow = i == 1 ? 1.15f : 1;
        auto star = row.Child("Star" + std::to_string(i))
                        .At({(i - 1) * size * 1.15f, i == 1 ? size * 0.12f : 0, 0})
                        .Scale({scale * grow, scale * grow, 1});
        star.Add<SpriteRenderer>(StarSprite(false));
        auto on = star.Child("Lit").At({0, 0, Nearer}).Active(false);
        on.Add<SpriteRenderer>(StarSprite(true));
        lit[static_cast<std::size_t>(i)] = on;
    }
    return lit;
}

}  // namespace content::kit::hud
