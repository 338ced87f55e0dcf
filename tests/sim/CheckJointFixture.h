#pragma once
// A train ready to couple: the fixture's engine stands 1 unit clear of its coupler (CheckJoint
// with two hinge joints and a trigger) and carries an "AttachEngine" trigger at its rear; the
// HUD has its control sets and colliders, and the doors open and close.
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
    s.train = BuildTrain({.coaches = 2});
    s.hud = BuildHud();
    BuildScope scope;
    Engine& engine = *s.train.engine;
    engine.Parentobj = s.train.root;
    engine._Enginebodies[0]->GetTransform().SetPosition({0, 0, 2});
    auto attach = ObjectBuilder(engine._Enginebodies[0]->Object())
                      .Child("Attach")
                      .Tag("AttachEngine")
                      .At({0, 0, -6.5f});
    attach.Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 1}, .isTrigger = true});
    s.attach = attach;
    auto coupler = ObjectBuilder(engine.MainEngineJoint);
    coupler.Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
    coupler.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, 1}})
        .Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, -1}});
    // The second coach hangs on the first, as in every train.
    auto coach2 = ObjectBuilder(engine._Enginebodies[2]->Object());
    coach2.Add<HingeJoint>(
        HingeJointDef{.anchor = {0, 0, 7}, .connectedBody = engine._Enginebodies[1]});
    engine._Allhingejointobjs = {engine._Enginebodies[2]};
    coupler.With<CheckJoint>([&](CheckJoint& j) {
        j._Engineref = s.train.engine;
        j.Jointobjs = coupler.Object()->GetComponents<HingeJoint>();
    });
    s.joint = coupler.Get<CheckJoint>();
    s.doors = engine._Allanimators[0];
    s.doors->SetController(std::make_shared<AnimatorController>(AnimatorController{
        .states = {{.name = "Closed"}, {.name = "Open"}},
        .transitions = {{.from = "Closed", .to = "Open", .trigger = "Dooropen"},
                        {.from = "Open", .to = "Closed", .trigger = "Doorclose"}}}));
    ObjectBuilder(s.hud.rig->Object()).Add<Camera>();
    UIcontrols& h = *s.hud.hud;
    auto ui = ObjectBuilder(h.Object());
    h.Verticalset = ThrottleBar("Verticalset")->Object();
    h.Horizontalset = ui.Child("Horizontalset");
    h.Gearobj = ui.Child("Gearobj");
    h.Attachenginetextobj = AddText(ui, "Attachengine", true);
    for (auto* c : {&h.Accelcollider, &h.Turncollider, &h.Gearbutton}) {
        *c = ui.Child("Collider").Add<BoxCollider>().Get<BoxCollider>();
    }
    return s;
}

}  // namespace simtest
