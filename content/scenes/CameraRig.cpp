#include "content/scenes/CameraRig.h"

#include "level/Camfollow.h"
#include "level/MouseOrbitImproved.h"
#include "platform/present/AudioListener.h"

namespace content {

using namespace platform;

CameraRigParts CameraRig::Build(Vector3 at, Vector3 mapCentre) {
    auto map =
        platform::Build("MapCamera").At({mapCentre.x, 3000, mapCentre.z}).Euler({90, 270, 0});
    map.Add<Camera>(CameraSettings{.projection = Projection::Orthographic,
                                   .orthographicSize = 5000,
                                   .nearClip = 1,
                                   .farClip = 4000,
                                   .depth = 5});
    auto main = platform::Build("Main Camera")
                    .Tag("MainCamera")
                    .At(at + Vector3{0, 8, -20})
                    .Euler({15, 0, 0});
    main.Add<Camera>(CameraSettings{.fieldOfView = 60, .nearClip = 0.3f, .farClip = 3000})
        .Add<AudioListener>();
    main.With<Camfollow>([&](Camfollow& c) {
        c.Target.resize(2);
        c.Mapcamera = map.Get<Camera>();
    });
    Ref<Camfollow> rig = main.Get<Camfollow>();
    main.With<MouseOrbitImproved>([&](MouseOrbitImproved& m) { m._Camfollow = rig; });
    return {rig, map.Get<Camera>()};
}

}  // namespace content
