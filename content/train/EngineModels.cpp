#include "content/train/EngineModels.h"

#include <memory>
#include <string>

#include "content/train/TrainMeasures.h"
#include "platform/present/AnimatorController.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

struct Look {
    Color body, roof;
    PrimitiveShape nose;  // the front part's shape
    float roofHeight;     // units above the body's top
};

// Diesel red, electric blue, express green, steam black with a round boiler, shunter yellow.
constexpr Look Looks[EngineModels::Count] = {
    {{0.8f, 0.15f, 0.1f}, {0.9f, 0.85f, 0.8f}, PrimitiveShape::Cube, 0.4f},
    {{0.15f, 0.3f, 0.8f}, {0.8f, 0.8f, 0.85f}, PrimitiveShape::Capsule, 0.8f},
    {{0.1f, 0.55f, 0.25f}, {0.95f, 0.8f, 0.2f}, PrimitiveShape::Sphere, 0.3f},
    {{0.12f, 0.12f, 0.12f}, {0.7f, 0.1f, 0.1f}, PrimitiveShape::Cylinder, 1.2f},
    {{0.95f, 0.75f, 0.1f}, {0.2f, 0.2f, 0.2f}, PrimitiveShape::Cube, 0.0f},
};

// The door slides back along the side when open.
std::shared_ptr<const AnimatorController> DoorController() {
    auto slide = [](const char* name, float from, float to) {
        return std::make_shared<AnimationClip>(AnimationClip{
            .name = name,
            .tracks = {{.path = "Door", .keys = {{0, {1.55f, 0, from}}, {0.6f, {1.55f, 0, to}}}}}});
    };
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

EngineModelSet EngineModels::Build(ObjectBuilder& body) {
    EngineModelSet set;
    for (int i = 0; i < Count; ++i) {
        const Look& look = Looks[i];
        auto model = body.Child("Model" + std::to_string(i + 1)).Active(i == 0);
        model.Child("Hull")
            .Scale({train::Width, train::Height, train::EngineLength * 0.7f})
            .At({0, 0, -1.8f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, look.body);
        model.Child("Nose")
            .Scale({train::Width * 0.9f, train::Height * 0.7f, 3.5f})
            .At({0, -0.5f, 4})
            .Add<MeshRenderer>(look.nose, look.body);
        model.Child("Roof")
            .Scale({train::Width * 0.8f, 0.3f + look.roofHeight, 6})
            .At({0, train::Height / 2, -2})
            .Add<MeshRenderer>(PrimitiveShape::Cube, look.roof);
        model.Child("Door")
            .At({1.55f, 0, 0})
            .Scale({0.1f, 2.5f, 1.4f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, look.roof);
        model.Add<Animator>(DoorController());
        set.models.push_back(model);
        set.doors.push_back(model.Get<Animator>());
    }
    return set;
}

}  // namespace content
