#pragma once
// A train ready to couple: the template's engine stands 1 unit clear of its coupler (CheckJoint
// with two hinge joints and a trigger) and carries an "AttachEngine" trigger at its rear; content's
// HUD, and doors that open and close.
#include <memory>
#include <string>

#include "platform/physics/HingeJoint.h"
#include "platform/present/AnimatorController.h"
#include "sim/CheckJoint.h"
#include "tests/sim/TrainFixture.h"
#include "tests/support/Printers.h"

namespace simtest {

// The train 1 unit clear of its coupler, the HUD with its control sets and colliders, and doors
// that open and close.
struct CouplingScene {
    TrainScene train;
    HudScene hud;
    Ref<CheckJoint> joint;
    Ref<SceneObject> attach;
    Ref<Animator> doors;
};

inline Ref<Controlsdrag> ThrottleBar(const std::string& name) {
    auto bar = Build(name).At({4096, -4.12f, 0});
    Ref<SceneObject> button = bar.Child("Button");
    bar.With<Controlsdrag>([&](Controlsdrag& c) { c.Button = button; });
    return bar.Get<Controlsdrag>();
}

inline CouplingScene BuildCoupling() {
    CouplingScene s;
    s.train = BuildTrain({.coaches = 2, .coupler = true});
    s.hud = BuildHud();
    BuildScope scope;
    Engine& engine = *s.train.engine;
    engine._Enginebodies[0]->GetTransform().SetPosition({0, 0, 2});
    s.attach = engine._Enginebodies[0]->GetTransform().Find("AttachEngine")->Object();
    s.joint = engine.MainEngineJoint->GetComponent<CheckJoint>();
    // Two states, so a test reads the trigger the engine fired; the template's doors slide
    // through a third ("Closing").
    s.doors = engine._Allanimators[0];
    s.doors->SetController(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Closed"}, {.name = "Open"}},
        .transitions = {{.from = "Closed", .to = "Open", .trigger = "Dooropen"},
                        {.from = "Open", .to = "Closed", .trigger = "Doorclose"}}}));
    ObjectBuilder(s.hud.rig->Object()).Add<Camera>();
    return s;
}

}  // namespace simtest
