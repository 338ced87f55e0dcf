#include "content/train/TrainCab.h"

#include <string>

#include "content/ContentLayers.h"
#include "content/ui/Kit.h"
#include "level/Camrotate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Camera.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/TextMesh.h"

namespace content {

using namespace platform;

namespace {

constexpr Color ShellColor{0.22f, 0.23f, 0.26f}, FrameColor{0.12f, 0.12f, 0.14f},
    BaseColor{0.08f, 0.08f, 0.09f};

enum class Knob { Ball, Block, TBar, None };

struct LeverLayout {
    const char* name;  // the collider name the lever's kind answers to
    Controls3d::Directiontype kind;
    float x;       // across the desk, units
    Vector3 rest;  // the moving part's rest angles, degrees
    const char* label;
    Color colour;
    float length;  // of the grip, units
    Knob knob;
};

// Told apart by colour, length, knob and label. The track lever rests at a yaw of 65, between
// its two request thresholds (30 and 100).
constexpr LeverLayout Levers[] = {
    {"Verticaldrag",
     Controls3d::Directiontype::Vertical,
     -0.6f,
     {0, 0, 0},
     "THROTTLE",
     {0.2f, 0.75f, 0.3f},
     0.36f,
     Knob::Ball},
    {"Gear",
     Controls3d::Directiontype::Gear,
     -0.2f,
     {90, 0, 0},
     "GEAR F/R",
     {0.2f, 0.45f, 0.95f},
     0.28f,
     Knob::Block},
    {"RightorLeft",
     Controls3d::Directiontype::RightorLeft,
     0.2f,
     {0, 65, 0},
     "TRACK L/R",
     {0.95f, 0.78f, 0.15f},
     0.32f,
     Knob::TBar},
    {"Horizontaldrag",
     Controls3d::Directiontype::Horizontal,
     0.6f,
     {0, 65, 0},
     "SPARE",
     {0.5f, 0.5f, 0.55f},
     0.2f,
     Knob::None},
};

void AddKnob(ObjectBuilder& handle, const LeverLayout& layout) {
    const Vector3 top{0, layout.length, 0};
    switch (layout.knob) {
        case Knob::Ball:
            handle.Child("Knob")
                .At(top)
                .Scale({0.15f, 0.15f, 0.15f})
                .Add<MeshRenderer>(PrimitiveShape::Sphere, layout.colour);
            break;
        case Knob::Block:
            handle.Child("Knob")
                .At(top)
                .Scale({0.13f, 0.13f, 0.13f})
                .Add<MeshRenderer>(PrimitiveShape::Cube, layout.colour);
            break;
        case Knob::TBar:
            handle.Child("Knob")
                .At(top)
                .Euler({0, 0, 90})
                .Scale({0.05f, 0.14f, 0.05f})
                .Add<MeshRenderer>(PrimitiveShape::Cylinder, layout.colour);
            break;
        case Knob::None:
            break;
    }
}

Ref<Controls3d> Lever(ObjectBuilder& desk, const LeverLayout& layout, Ref<Camera> cam,
                      Ref<Camrotate> look) {
    auto lever = desk.Child(layout.name).Layer(layers::Controls3d).At({layout.x, 0, 0});
    lever.Add<BoxCollider>(
        BoxColliderDef{.center = {0, 0.25f, 0}, .size = {0.3f, 0.6f, 0.3f}, .isTrigger = true});
    lever.Child("Base")
        .Scale({0.16f, 0.02f, 0.16f})
        .Add<MeshRenderer>(PrimitiveShape::Cylinder, BaseColor);
    auto handle = lever.Child("Handle").Euler(layout.rest);
    handle.Child("Grip")
        .At({0, layout.length / 2, 0})
        .Scale({0.05f, layout.length / 2, 0.05f})
        .Add<MeshRenderer>(PrimitiveShape::Cylinder, layout.colour);
    AddKnob(handle, layout);
    lever.With<Controls3d>([&](Controls3d& c) {
        c._Directiontype = layout.kind;
        c.Cam = cam;
        c.Button = handle;
        c._Camrotateobj = look;
    });
    // The name on the desk's edge in front of the lever.
    auto label = desk.Child(std::string(layout.name) + "Label")
                     .At({layout.x, 0.06f, -0.22f})
                     .Euler({35, 0, 0})
                     .Add<TextMesh>(layout.label, Color::White(), 0.05f);
    label.Get<TextMesh>()->SetOutline(kit::colour::Outline);
    return lever.Get<Controls3d>();
}

// A windscreen frame: two pillars and a top bar around the view ahead.
void Frame(ObjectBuilder& interior) {
    for (float x : {-1.4f, 1.4f}) {
        interior.Child(x < 0 ? "PillarLeft" : "PillarRight")
            .At({x, 1.9f, 1.5f})
            .Scale({0.12f, 1.6f, 0.12f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, FrameColor);
    }
    interior.Child("TopBar")
        .At({0, 2.75f, 1.5f})
        .Scale({2.9f, 0.14f, 0.14f})
        .Add<MeshRenderer>(PrimitiveShape::Cube, FrameColor);
}

}  // namespace

// The camera sits high over the nose and looks a little down: the desk and its levers fill
// the lower part of the view, the track ahead and the sky the rest.
TrainCabParts TrainCab::Build(ObjectBuilder& root, Vector3 at) {
    auto interior = root.Child("CabInterior").At(at).Active(false);
    interior.Child("Shell")
        .At({0, 1.15f, 0.6f})
        .Scale({2.8f, 0.1f, 1.0f})
        .Add<MeshRenderer>(PrimitiveShape::Cube, ShellColor);
    Frame(interior);
    auto camera = interior.Child("CabCamera").At({0, 2.0f, -0.6f}).Euler({10, 0, 0});
    camera.Add<Camera>(CameraSettings{
        .fieldOfView = 60, .nearClip = 0.05f, .farClip = 3000, .cullingMask = layers::WorldMask});
    auto text =
        camera.Child("ControlText").At({0, -0.25f, 1}).Add<TextMesh>("", Color::White(), 0.06f);
    text.Get<TextMesh>()->SetOutline(kit::colour::Outline);
    camera.With<Camrotate>([&](Camrotate& r) { r.Controltext = text.Get<TextMesh>(); });
    auto desk = interior.Child("Desk").At({0, 1.25f, 0.55f});
    // Behind the levers, so a drag that slides off a lever's handle keeps hold of it.
    desk.Child("LeverBoard")
        .Layer(layers::Controls3d)
        .At({0, 0.4f, 0.6f})
        .Add<BoxCollider>(BoxColliderDef{.size = {8, 6, 0.1f}, .isTrigger = true});
    Ref<Camera> cam = camera.Get<Camera>();
    Ref<Camrotate> look = camera.Get<Camrotate>();
    TrainCabParts parts{interior, camera};
    parts.throttle = Lever(desk, Levers[0], cam, look);
    parts.gear = Lever(desk, Levers[1], cam, look);
    parts.track = Lever(desk, Levers[2], cam, look);
    parts.horizontal = Lever(desk, Levers[3], cam, look);
    return parts;
}

}  // namespace content
