/*
 * Builds the route board and the camera that views it, and returns handles to the parts that
 * change later. The state number ties everything together: it indexes the places, the names and
 * both marker lists. Board, markers and camera all start switched off, so showing a route means
 * activating the root, enabling the camera and activating the chosen markers.
 */
#include "content/scenes/RouteMapWorld.h"

#include <array>
#include <string>

#include "platform/core/Builder.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/TextMesh.h"

namespace content {

using namespace platform;

namespace {

// A stylised board, wide to suit the camera's wide viewport; the states keep their rough
// places (Kashmir at the top, Kerala at the bottom, Gujarat west, West Bengal east).
constexpr std::array<Vector3, 10> Places = {{
    {-90, -10, 0},    // MADHYA PRADESH
    {170, 50, 0},     // BIHAR
    {-20, -140, 0},   // KERALA
    {60, -75, 0},     // TELANGANA
    {330, 10, 0},     // WEST BENGAL
    {-150, 135, 0},   // KASHMIR
    {-380, -15, 0},   // GUJARAT
    {-150, -110, 0},  // KARNATAKA
    {-270, 50, 0},    // RAJASTHAN
    {-60, 80, 0},     // DELHI
}};
// Same order as Places; a state moved in one table must move in the other.
constexpr const char* Names[10] = {"MADHYA PRADESH", "BIHAR",   "KERALA",  "TELANGANA",
                                   "WEST BENGAL",    "KASHMIR", "GUJARAT", "KARNATAKA",
                                   "RAJASTHAN",      "DELHI"};
constexpr Color Sea{0.16f, 0.36f, 0.55f};
constexpr Color Land{0.42f, 0.62f, 0.36f};
constexpr Color StartColour{0.1f, 0.8f, 0.25f};
constexpr Color DestinationColour{0.9f, 0.2f, 0.15f};
constexpr Color TrainColour{0.1f, 0.12f, 0.2f};
constexpr Color TrailColour{1, 0.78f, 0.15f};
constexpr float CameraBack = 200;  // units in front of the board
constexpr float NameSize = 20;     // units, about 18 pixels on the reference screen

// Turned by 90 degrees about x, the cylinder shows its round end to the camera as a disc 26 units
// across. It lies 2 units in front of its state.
ObjectBuilder Marker(ObjectBuilder& parent, const std::string& name, Vector3 at, Color colour) {
    auto m = parent.Child(name).At(at + Vector3{0, 0, -2}).Euler({-90, 0, 0}).Scale({26, 2, 26});
    m.Add<MeshRenderer>(PrimitiveShape::Cylinder, colour);
    return m.Active(false);
}

}  // namespace

// Relative to the board's root, without the origin passed to Build. A state outside 0 to 9 throws
// std::out_of_range; a negative one becomes a huge index and throws as well.
Vector3 RouteMapWorld::StatePosition(int state) {
    return Places.at(static_cast<size_t>(state));
}

RouteMapParts RouteMapWorld::Build(Vector3 origin) {
    RouteMapParts parts;
    // Smaller z is nearer the camera, and the layers rely on it: sea at 4, land at 2, names at -1,
    // markers at -2, train at -4.
    auto root = platform::Build("Mapobj").At(origin).Active(false);
    root.Child("Sea")
        .At({0, 0, 4})
        .Scale({1100, 420, 1})
        .Add<MeshRenderer>(PrimitiveShape::Quad, Sea);
    for (int s = 0; s < 10; ++s) {
        const Vector3 at = Places[static_cast<size_t>(s)];
        auto state = root.Child(Names[s]).At(at);
        state.Child("Land")
            .At({0, 0, 2})
            .Scale({120, 52, 1})
            .Add<MeshRenderer>(PrimitiveShape::Quad, Land);
        state.Child("Name").At({0, -14, -1}).Add<TextMesh>(Names[s], Color::White(), NameSize);
        parts.startMarkers.push_back(Marker(root, "Source" + std::to_string(s), at, StartColour));
        parts.destinationMarkers.push_back(
            Marker(root, "Destination" + std::to_string(s), at, DestinationColour));
    }
    // Starts at state 0 and is a child of the root, so its local position uses the same
    // coordinates as StatePosition.
    auto train = root.Child("Trainobj").At(Places[0] + Vector3{0, 0, -4}).Scale({22, 12, 8});
    train.Add<MeshRenderer>(PrimitiveShape::Cube, TrainColour);
    train.Add<TrailRenderer>(1000.0f, 10.0f, TrailColour);
    parts.train = train;
    parts.trail = train.Get<TrailRenderer>();
    // Not a child of the root, so it needs the origin added and has to be switched separately.
    auto cam = platform::Build("Maincam").At(origin + Vector3{0, 0, -CameraBack});
    // Size 170 is half the visible height, which just holds Kerala's land, whose lower edge is at
    // -140 - 26 = -166. On a 16:9 screen this viewport shows about 446 units to each side, and
    // Gujarat's land reaches -440, so a narrower viewport would cut it off.
    cam.Add<Camera>(CameraSettings{.projection = Projection::Orthographic,
                                   .orthographicSize = 170,
                                   .nearClip = 1,
                                   .farClip = 1000,
                                   .depth = 5,
                                   .viewport = {0.36f, 0.03f, 0.62f, 0.42f}});
    parts.camera = cam.Get<Camera>();
    parts.camera->SetEnabled(false);
    parts.root = root;
    return parts;
}

}  // namespace content
