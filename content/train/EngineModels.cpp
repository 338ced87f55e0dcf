/*
 * Builds the five engine models from simple shapes and a few generated meshes, all under the body
 * object it is given. One pass over the Looks table makes the models: the parts common to all of
 * them come from shared measures, while a table row supplies the colours, nose shape, roof height
 * and one extra part. Window, bogie and pantograph meshes and the door controller are made once
 * and shared, so several engines add objects but no new copies of these. Just the first model
 * starts active; a caller that wants another switches them itself.
 */
#include "content/train/EngineModels.h"

#include <memory>
#include <string>

#include "content/train/ModelMesh.h"
#include "content/train/TrainMeasures.h"
#include "platform/present/AnimatorController.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

// A value added here needs its own case in AddExtra, otherwise that model simply gets no extra
// part.
enum class Extra { Exhaust, Pantograph, Stripe, Chimney, Hazard };

// One row of the table; its position is the model's index, so reordering the rows changes which
// engine a train number stands for.
struct Look {
    Color body, roof;
    PrimitiveShape nose;  // the front part's shape
    float roofHeight;     // units above the body's top
    Extra extra;          // what else tells it apart
};

// Diesel red with an exhaust, electric blue with a pantograph, express green with a gold
// stripe, steam black with a round boiler and a chimney, shunter yellow with hazard bands.
constexpr Look Looks[EngineModels::Count] = {
    {{0.8f, 0.15f, 0.1f}, {0.9f, 0.85f, 0.8f}, PrimitiveShape::Cube, 0.4f, Extra::Exhaust},
    {{0.15f, 0.3f, 0.8f}, {0.8f, 0.8f, 0.85f}, PrimitiveShape::Capsule, 0.8f, Extra::Pantograph},
    {{0.1f, 0.55f, 0.25f}, {0.95f, 0.8f, 0.2f}, PrimitiveShape::Sphere, 0.3f, Extra::Stripe},
    {{0.12f, 0.12f, 0.12f}, {0.7f, 0.1f, 0.1f}, PrimitiveShape::Cylinder, 1.2f, Extra::Chimney},
    {{0.95f, 0.75f, 0.1f}, {0.2f, 0.2f, 0.2f}, PrimitiveShape::Cube, 0.0f, Extra::Hazard},
};

constexpr Color RunningGear{0.14f, 0.14f, 0.16f}, Glass{0.12f, 0.17f, 0.24f},
    Metal{0.3f, 0.3f, 0.32f}, Gold{0.95f, 0.8f, 0.2f};
// The hull takes 70% of the engine's length and its centre is shifted 1.8 back, which leaves the
// front for the nose. HullFront is the z of its front face, from which the cab windows are placed.
constexpr float HullZ = -1.8f, HullLength = train::EngineLength * 0.7f;
constexpr float HullFront = HullZ + HullLength / 2;

// The cab at the hull's front: a windscreen and a side window each side.
std::shared_ptr<const Mesh> CabWindows() {
    // The windscreen box is 0.08 thick and centred 0.02 ahead of the hull's front, so 0.06 of it
    // stands out. The side windows are one box right through the cab, 0.06 wider than the body,
    // showing 0.03 on each side.
    static const auto mesh =
        ModelMesh()
            .Box({0, 1.15f, HullFront + 0.02f}, {2.4f, 0.9f, 0.08f})
            .Box({0, 1.15f, HullFront - 0.9f}, {train::Width + 0.06f, 0.9f, 1.2f})
            .Make("CabWindows");
    return mesh;
}

void AddExtra(ObjectBuilder& model, const Look& look) {
    // Used by the exhaust and the pantograph, which must rise with the roof; the other extras have
    // fixed heights. With the diesel's roofHeight of 0.4 it is 0.7 above half the body's height.
    const float top = train::Height / 2 + 0.3f + look.roofHeight;
    switch (look.extra) {
        case Extra::Exhaust:
            model.Child("Exhaust")
                .At({0.6f, top, -4})
                .Scale({0.4f, 0.6f, 0.6f})
                .Add<MeshRenderer>(PrimitiveShape::Cube, Metal);
            break;
        case Extra::Pantograph: {
            static const auto arm = ModelMesh()
                                        .Box({0, 0.35f, -0.5f}, {0.1f, 0.8f, 0.1f})
                                        .Box({0, 0.35f, 0.5f}, {0.1f, 0.8f, 0.1f})
                                        .Box({0, 0.75f, 0}, {1.6f, 0.08f, 0.15f})
                                        .Make("Pantograph");
            model.Child("Pantograph").At({0, top - 0.3f, -3}).Add<MeshRenderer>(arm, Metal);
            break;
        }
        case Extra::Stripe:
            // Same centre and length as the hull but 0.05 wider, so the band stands 0.025 out of
            // each side and does not share a surface with it.
            model.Child("Stripe")
                .At({0, 0.1f, HullZ})
                .Scale({train::Width + 0.05f, 0.3f, HullLength})
                .Add<MeshRenderer>(PrimitiveShape::Cube, Gold);
            break;
        case Extra::Chimney:
            model.Child("Chimney")
                .At({0, 2.3f, 4.8f})
                .Scale({0.6f, 0.6f, 0.6f})
                .Add<MeshRenderer>(PrimitiveShape::Cylinder, look.body);
            break;
        case Extra::Hazard:
            // Both bands lie across the nose, which reaches from z 2.25 to 5.75. At 0.92 of the
            // body's width against the nose's 0.9 they stand slightly out of its sides.
            for (float z : {4.6f, 5.4f}) {
                model.Child("Hazard")
                    .At({0, -0.2f, z})
                    .Scale({train::Width * 0.92f, 0.25f, 0.3f})
                    .Add<MeshRenderer>(PrimitiveShape::Cube, RunningGear);
            }
            break;
    }
}

// The door slides back along the side when open.
std::shared_ptr<const AnimatorController> DoorController() {
    // A clip moves the child named "Door" along z in 0.6 seconds. The keys hold the whole
    // position, so their x of 1.55 must match where Build puts the door, or the door would jump
    // sideways. Equal ends, as in "DoorClosed", hold it still.
    auto slide = [](const char* name, float from, float to) {
        return std::make_shared<AnimationClip>(AnimationClip{
            .name = name,
            .tracks = {{.path = "Door", .keys = {{0, {1.55f, 0, from}}, {0.6f, {1.55f, 0, to}}}}}});
    };
    // After the first opening the door goes back and forth between Open and Closing; nothing leads
    // back to Closed, and nothing needs to, since the closing clip ends at the same z 0.
    // "Dooropen" during Closing leads to Open, whose clip starts from the shut position.
    static const auto controller = std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Closed", .clip = slide("DoorClosed", 0, 0)},
                   {.name = "Open", .clip = slide("DoorOpen", 0, -1.5f)},
                   {.name = "Closing", .clip = slide("DoorClose", -1.5f, 0)}},
        .defaultState = "Closed",
        .transitions = {{.from = "Closed", .to = "Open", .trigger = "Dooropen"},
                        {.from = "Open", .to = "Closing", .trigger = "Doorclose"},
                        {.from = "Closing", .to = "Open", .trigger = "Dooropen"}}});
    return controller;
}

}  // namespace

// The hull gives up 0.9 of the body's height at the bottom alone: raised by 0.45, its top stays at
// Height / 2 while its underside is 0.9 above the body's, which makes room for the bogies.
EngineModelSet EngineModels::Build(ObjectBuilder& body) {
    static const auto bogies = ModelMesh::Bogies(train::EngineLength, train::Height / 2);
    EngineModelSet set;
    for (int i = 0; i < Count; ++i) {
        const Look& look = Looks[i];
        auto model = body.Child("Model" + std::to_string(i + 1)).Active(i == 0);
        // The hull stands on its bogies; the body's box (its collider) reaches the rails.
        model.Child("Hull")
            .Scale({train::Width, train::Height - 0.9f, HullLength})
            .At({0, 0.45f, HullZ})
            .Add<MeshRenderer>(PrimitiveShape::Cube, look.body);
        model.Child("Nose")
            .Scale({train::Width * 0.9f, train::Height * 0.55f, 3.5f})
            .At({0, -0.2f, 4})
            .Add<MeshRenderer>(look.nose, look.body);
        // Centred on the hull's top, so the lower half is sunk into the hull. With a roofHeight of
        // 1.2 the slab is 1.5 thick and 0.75 of it shows; with 0 it is still 0.3 thick.
        model.Child("Roof")
            .Scale({train::Width * 0.8f, 0.3f + look.roofHeight, 6})
            .At({0, train::Height / 2, -2})
            .Add<MeshRenderer>(PrimitiveShape::Cube, look.roof);
        model.Child("Windows").Add<MeshRenderer>(CabWindows(), Glass);
        model.Child("Bogies").Add<MeshRenderer>(bogies, RunningGear);
        AddExtra(model, look);
        model.Child("Door")
            .At({1.55f, 0, 0})
            .Scale({0.1f, 2.5f, 1.4f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, look.roof);
        // The animator sits on the model, the parent of "Door", because the clips name the door by
        // its path from there.
        model.Add<Animator>(DoorController());
        // Both lists grow together, so one index gives a model and its own door.
        set.models.push_back(model);
        set.doors.push_back(model.Get<Animator>());
    }
    return set;
}

}  // namespace content
