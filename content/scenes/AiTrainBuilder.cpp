/*
 * Builds a three-car train, its own rails, a start trigger and a signal under one holder. The
 * train's whole run is a two-key animation from a point ahead on the path back to the trigger's
 * distance, both shifted sideways onto the neighbouring track. Both animators are built disabled
 * and handed to AItrain along with the cars and the sound clip. The rails and the run are
 * straight, so the path should be straight along that stretch too.
 */
#include "content/scenes/AiTrainBuilder.h"

#include <memory>
#include <vector>

#include "content/network/RailMesh.h"
#include "content/network/TrackTriggers.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Animator.h"
#include "platform/present/AnimatorController.h"
#include "platform/present/AudioSource.h"
#include "platform/present/MeshRenderer.h"
#include "sim/AItrain.h"
#include "sim/AItrainhitcheck.h"

namespace content {

using namespace platform;

namespace {

constexpr Color AiColor{0.25f, 0.35f, 0.55f}, SignalColor{0.9f, 0.1f, 0.1f};

// Built anew for each train, because the keys hold that train's own end points. Waiting has no
// clip, so the train stays put until "Startnow" is set.
std::shared_ptr<const AnimatorController> RunController(Vector3 from, Vector3 to) {
    auto run = std::make_shared<AnimationClip>(AnimationClip{
        .name = "AiRun",
        .tracks = {{.path = "", .keys = {{0, from}, {AiTrainBuilder::Seconds, to}}}}});
    return std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Waiting"}, {.name = "Running", .clip = run}},
        .defaultState = "Waiting",
        .transitions = {{.from = "Waiting", .to = "Running", .trigger = "Startnow"}}});
}

// One controller serves all signals, as its keys depend on no position. The track finds its target
// by the child name "Arm", so the two must be renamed together.
std::shared_ptr<const AnimatorController> SignalController() {
    static const auto controller = [] {
        auto raise = std::make_shared<AnimationClip>(
            AnimationClip{.name = "SignalRaise",
                          .tracks = {{.path = "Arm",
                                      .property = TrackProperty::LocalRotation,
                                      .keys = {{0, {0, 0, 0}}, {1, {0, 0, 60}}}}}});
        return std::make_shared<AnimatorController>(AnimatorController{
            .states = {{.name = "Down"}, {.name = "Up", .clip = raise}},
            .defaultState = "Down",
            .transitions = {{.from = "Down", .to = "Up", .trigger = "Shownow"}}});
    }();
    return controller;
}

}  // namespace

Ref<SceneObject> AiTrainBuilder::Build(const std::string& name, const TrackPath& path, float s,
                                       int outside, Transform& parent) {
    // The train starts at the far end: with s at 500 it runs from 1500 back to 500. PoseAt clamps,
    // so a path ending before s + Run shortens the run.
    TrackPose start = path.PoseAt(s + Run).Offset(static_cast<float>(outside) * Beside);
    TrackPose end = path.PoseAt(s).Offset(static_cast<float>(outside) * Beside);
    float yaw = WrapDegrees(start.heading + 180);  // it comes toward the player
    Vector3 from = start.Position(2), to = end.Position(2);
    auto holder = platform::Build(name, &parent);
    // The rails reach 100 units past both ends of the run, which leaves room for the cars trailing
    // behind the root at the start.
    TrackPath beside(path.PoseAt(s - 100).Offset(static_cast<float>(outside) * Beside),
                     {TrackPiece{.straight = Run + 200}});
    holder.Child("Rails").Add<MeshRenderer>(RailMesh::Make(name, beside, 0, beside.Length()),
                                            Color::Gray());
    // The root stands on the animation's first key, so it does not jump when the run begins.
    auto root = holder.Child("AITrain").At(from).Euler({0, yaw, 0});
    std::vector<Ref<RigidBody>> cars;
    for (int i = 0; i < 3; ++i) {
        // Cars are 14 long and set 15 apart, which leaves a gap of 1 between them; the later ones
        // trail behind the first.
        auto car = root.Child("Car" + std::to_string(i + 1))
                       .Tag("AITrain")
                       .At({0, 0, -15.0f * static_cast<float>(i)});
        car.Add<RigidBody>(RigidBodyDef{.mass = 10, .isKinematic = true})
            .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 14}});
        car.Child("Hull").Scale({3, 4, 14}).Add<MeshRenderer>(PrimitiveShape::Cube, AiColor);
        if (i == 0) car.Add<AudioSource>();
        if (i == 2) car.Add<AItrainhitcheck>();
        cars.push_back(car.Get<RigidBody>());
    }
    // The start trigger on the player's track, as a child of the AI train's root.
    auto trigger =
        TrackTriggers::Make("AIStart", "AIStartTrigger", path, s, 4, true, root.GetTransform());
    // Make placed the box under the root, which stands far up the neighbouring track, so its
    // position is set again to the point on the player's track.
    trigger.GetTransform().SetPosition(path.PoseAt(s).Position(3));
    // At 6 units out the post stands between the two tracks, whose centres are 14 apart, and just
    // beyond the trigger's half width of 5.
    TrackPose signalAt = path.PoseAt(s + 60).Offset(static_cast<float>(outside) * 6);
    auto signal = holder.Child("Signal").At(signalAt.Position()).Euler({0, signalAt.heading, 0});
    signal.Child("Post")
        .At({0, 3, 0})
        .Scale({0.3f, 6, 0.3f})
        .Add<MeshRenderer>(PrimitiveShape::Cube, Color::Gray());
    // The arm is a bare pivot. Its board is 2 long and centred 1 away, so one end stays at the
    // post as the arm turns.
    signal.Child("Arm")
        .At({0, 6, 0})
        .Child("Board")
        .At({1, 0, 0})
        .Scale({2, 0.4f, 0.2f})
        .Add<MeshRenderer>(PrimitiveShape::Cube, SignalColor);
    signal.Add<Animator>(SignalController());
    signal.Get<Animator>()->SetEnabled(false);
    root.Add<Animator>(RunController(from, to));
    root.Get<Animator>()->SetEnabled(false);
    root.With<AItrain>([&](AItrain& a) {
        a._Allbogies = cars;
        a._Passtrainclip = AudioClip::Create("AiTrainPass", 6);
        a._Thisanim = root.Get<Animator>();
        a._Signalboards = {signal.Get<Animator>()};
    });
    return holder;
}

}  // namespace content
