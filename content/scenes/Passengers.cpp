/*
 * Builds the waiting passengers as children of one group, each with a coloured capsule, an
 * animator and a movement component. The seat number, colour and place all come from the loop
 * index. The group's handler is added last, when all the passengers exist.
 */
#include "content/scenes/Passengers.h"

#include <memory>
#include <string>

#include "level/Charactermove.h"
#include "level/CharactersHandler.h"
#include "platform/present/Animator.h"
#include "platform/present/AnimatorController.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

// Idle, walking and seated, switched by the triggers the passengers fire.
std::shared_ptr<const AnimatorController> PassengerController() {
    // One controller serves every passenger. The transitions name no source state, only a target
    // and the trigger that leads there.
    static const auto controller = std::make_shared<AnimatorController>(
        AnimatorController{.states = {{.name = "Idle"}, {.name = "Walk"}, {.name = "Sit"}},
                           .defaultState = "Idle",
                           .transitions = {{.to = "Idle", .trigger = "Idle"},
                                           {.to = "Walk", .trigger = "Walk"},
                                           {.to = "Sit", .trigger = "Sit"}}});
    return controller;
}

// Indexed by passenger without a bounds check, so it needs at least Count colours.
constexpr Color Clothes[] = {{0.9f, 0.3f, 0.2f}, {0.2f, 0.5f, 0.9f}, {0.9f, 0.8f, 0.2f},
                             {0.3f, 0.7f, 0.3f}, {0.7f, 0.3f, 0.8f}, {0.95f, 0.95f, 0.95f}};

}  // namespace

Ref<SceneObject> Passengers::Build(Transform* parent) {
    auto group = platform::Build("People", parent);
    for (int i = 0; i < Count; ++i) {
        // Two staggered columns going back in steps of 6: passenger 0 stands at x 5.5, z -18,
        // passenger 1 at x 6.3, z -24, and the last at x 6.3, z -48.
        auto p = group.Child("Passenger" + std::to_string(i + 1))
                     .At({5.5f + 0.8f * static_cast<float>(i % 2), 1,
                          -18 - 6.0f * static_cast<float>(i)});
        p.Child("Figure")
            .Scale({0.6f, 1.8f, 0.6f})
            .Add<MeshRenderer>(PrimitiveShape::Capsule, Clothes[i]);
        p.Add<Animator>(PassengerController());
        p.With<Charactermove>([&](Charactermove& c) {
            c.Level = 1;
            // Seats count from 0, though the object names count from 1.
            c.SeatNumber = i;
            c.Speed = 3;
        });
    }
    group.Add<CharactersHandler>();
    return group;
}

}  // namespace content
