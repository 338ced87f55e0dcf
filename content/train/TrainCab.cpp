#include "content/train/TrainCab.h"

#include <string>

#include "content/ContentLayers.h"
#include "level/Camrotate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Camera.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/TextMesh.h"

namespace content {

using namespace platform;

namespace {

constexpr Color ShellColor{0.35f, 0.33f, 0.3f}, HandleColor{0.85f, 0.2f, 0.15f};

struct LeverLayout {
    const char* name;  // the collider name the lever's kind answers to
    Controls3d::Directiontype kind;
    float x;       // across the desk, units
    Vector3 rest;  // the moving part's rest angles, degrees
};

// The track lever rests at a yaw of 65, between its two request thresholds (30 and 100).
constexpr LeverLayout Levers[] = {
    {"Verticaldrag", Controls3d::Directiontype::Vertical, -0.6f, {0, 0, 0}},
    {"Gear", Controls3d::Directiontype::Gear, -0.2f, {90, 0, 0}},
    {"RightorLeft", Controls3d::Directiontype::RightorLeft, 0.2f, {0, 65, 0}},
    {"Horizontaldrag", Controls3d::Directiontype::Horizontal, 0.6f, {0, 65, 0}},
};

Ref<Controls3d> Lever(ObjectBuilder& desk, const LeverLayout& layout, Ref<Camera> cam,
                      Ref<Camrotate> look) {
    auto lever = desk.Child(layout.name).Layer(layers::Controls3d).At({layout.x, 0, 0});
    lever.Add<BoxCollider>(
        BoxColliderDef{.center = {0, 0.25f, 0}, .size = {0.3f, 0.6f, 0.3f}, .isTrigger = true});
    auto handle = lever.Child("Handle").Euler(layout.rest);
    handle.Child("Grip")
        .At({0, 0.25f, 0})
        .Scale({0.08f, 0.5f, 0.08f})
        .Add<MeshRenderer>(PrimitiveShape::Cylinder, HandleColor);
    lever.With<Controls3d>([&](Controls3d& c) {
        c._Directiontype = layout.kind;
        c.Cam = cam;
        c.Button = handle;
        c._Camrotateobj = look;
    });
    return lever.Get<Controls3d>();
}

}  // namespace

TrainCabParts TrainCab::Build(ObjectBuilder& root, Vector3 at) {
    auto interior = root.Child("CabInterior").At(at).Active(false);
    interior.Child("Shell")
        .At({0, 0.2f, 0.6f})
        .Scale({2.8f, 0.1f, 1.6f})
        .Add<MeshRenderer>(PrimitiveShape::Cube, ShellColor);
    auto camera = interior.Child("CabCamera").At({0, 1.0f, -0.6f}).Euler({20, 0, 0});
    camera.Add<Camera>(CameraSettings{.fieldOfView = 60, .nearClip = 0.05f, .farClip = 3000});
    auto text =
        camera.Child("ControlText").At({0, -0.25f, 1}).Add<TextMesh>("", Color::White(), 0.06f);
    camera.With<Camrotate>([&](Camrotate& r) { r.Controltext = text.Get<TextMesh>(); });
    auto desk = interior.Child("Desk").At({0, 0.25f, 0.6f});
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
