/*
 * Builds a single car that shuttles along a straight siding to the left of a path, with rails and
 * a sound trigger at the halfway point. An animator on the holder moves the car, and Trainpassound
 * on the car receives both that animator and the car's audio source. The end points come from the
 * path but the rails run straight from the first one, so the path should be straight over that
 * length for the car to stay on them.
 */
#include "content/scenes/BackgroundTrain.h"

#include <memory>

#include "content/network/RailMesh.h"
#include "content/network/TrackPath.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Animator.h"
#include "platform/present/AnimatorController.h"
#include "platform/present/AudioSource.h"
#include "platform/present/MeshRenderer.h"
#include "sim/Trainpassound.h"

namespace content {

using namespace platform;

namespace {

// Seconds covers the trip out and back, so the car makes 800 units in 20 seconds, or 40 a second.
// The negative offset means left of the path.
constexpr float Beside = -30, Length = 800, Seconds = 40;
constexpr Color Livery{0.2f, 0.45f, 0.35f};

}  // namespace

Ref<SceneObject> BackgroundTrain::Build(const TrackPath& path, float s) {
    TrackPose a = path.PoseAt(s).Offset(Beside), b = path.PoseAt(s + Length).Offset(Beside);
    auto holder = platform::Build("BackgroundTrain");
    TrackPath siding(a, {TrackPiece{.straight = Length}});
    holder.Child("Rails").Add<MeshRenderer>(RailMesh::Make("Siding", siding, 0, Length),
                                            Color::Gray());
    // The sound trigger halfway along the siding.
    TrackPose mid = siding.PoseAt(Length / 2);
    holder.Child("Trainpasssoundtrigger")
        .At(mid.Position(2))
        .Add<BoxCollider>(BoxColliderDef{.size = {8, 6, 4}, .isTrigger = true});
    // The track names the child "Car", so renaming that object would leave the animation without
    // its target. Only position is keyed: the car keeps its heading and returns backwards.
    auto run = std::make_shared<AnimationClip>(
        AnimationClip{.name = "Shuttle",
                      .tracks = {{.path = "Car",
                                  .keys = {{0, a.Position(2)},
                                           {Seconds / 2, b.Position(2)},
                                           {Seconds, a.Position(2)}}}}});
    auto controller = std::make_shared<AnimatorController>(
        AnimatorController{.states = {{.name = "Run", .clip = run}}});
    // Starts on the first key, so the car does not jump when the animation begins.
    auto car = holder.Child("Car").At(a.Position(2)).Euler({0, a.heading, 0});
    car.Add<RigidBody>(RigidBodyDef{.mass = 10, .isKinematic = true})
        .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 14}});
    car.Child("Hull").Scale({3, 4, 14}).Add<MeshRenderer>(PrimitiveShape::Cube, Livery);
    car.Add<AudioSource>(AudioSourceSettings{.clip = AudioClip::Create("BackgroundTrainPass", 4)});
    holder.Add<Animator>(controller);
    // Both components must have been added before they are fetched here for the script.
    Ref<Animator> animator = holder.Get<Animator>();
    Ref<AudioSource> sound = car.Get<AudioSource>();
    car.With<Trainpassound>([&](Trainpassound& t) {
        t.Passsoundsource = sound;
        t._Thisanimator = animator;
    });
    return holder;
}

}  // namespace content
