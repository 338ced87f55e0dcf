/*
 * Builds the two cameras and hands back the references the rest of the level needs. The map camera
 * comes first because Camfollow on the main camera stores it; MouseOrbitImproved in turn stores
 * that Camfollow, so the components are added in that order. Start pose and orbit distance come
 * from the same constants.
 */
#include "content/scenes/CameraRig.h"

#include "content/ContentLayers.h"
#include "content/scenes/OrbitStart.h"
#include "level/Camfollow.h"
#include "level/MouseOrbitImproved.h"
#include "platform/present/AudioListener.h"

namespace content {

using namespace platform;

namespace {

constexpr float OrbitPitch = 15, OrbitDistance = 10;  // degrees, units

}  // namespace

CameraRigParts CameraRig::Build(Vector3 target, float yaw, Vector3 mapCentre) {
    auto map =
        platform::Build("MapCamera").At({mapCentre.x, 3000, mapCentre.z}).Euler({90, 270, 0});
    // From a height of 3000, the far plane at 4000 reaches down to y = −1000, so ground below zero
    // still shows.
    map.Add<Camera>(CameraSettings{.projection = Projection::Orthographic,
                                   .orthographicSize = 5000,
                                   .nearClip = 1,
                                   .farClip = 4000,
                                   .depth = 5,
                                   .cullingMask = layers::MapMask});
    // Already at the orbit's pose, so the orbit has nowhere to fly from.
    const Quaternion look = Quaternion::Euler(OrbitPitch, yaw, 0);
    // At yaw 0 the offset is about (0, 2.59, −9.66): the camera stands above and behind the target
    // and looks down at it by 15 degrees.
    auto main = platform::Build("Main Camera")
                    .Tag("MainCamera")
                    .At(target + look * Vector3{0, 0, -OrbitDistance})
                    .Euler({OrbitPitch, yaw, 0});
    main
        .Add<Camera>(CameraSettings{
            .fieldOfView = 60, .nearClip = 0.3f, .farClip = 3000, .cullingMask = layers::WorldMask})
        .Add<AudioListener>();
    main.With<Camfollow>([&](Camfollow& c) {
        c.Target.resize(2);
        c.Mapcamera = map.Get<Camera>();
    });
    Ref<Camfollow> rig = main.Get<Camfollow>();
    main.With<MouseOrbitImproved>([&](MouseOrbitImproved& m) { m._Camfollow = rig; });
    main.With<OrbitStart>([](OrbitStart& o) { o.Distance = OrbitDistance; });
    return {rig, map.Get<Camera>()};
}

}  // namespace content
