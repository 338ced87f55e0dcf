#pragma once
// A small train scene for the train simulation's tests: an engine and coaches (3 × 4 × 12 boxes
// of mass 1000, no gravity, so nothing but the game's force and drag moves them), the coupler,
// nine sound sources with an 11-clip table, the cab interior and its markers, door animators
// and walking paths for five trains. One frame is one physics step (0.02 s).
//
//   TrainScene scene = BuildTrain({.coaches = 2});
//   Controlsdrag::Dragvalue = 2;
//   Runtime::RunFrames(10);
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/Settingspage.h"
#include "level/Camfollow.h"
#include "level/Camrotate.h"
#include "level/MouseOrbitImproved.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Camera.h"
#include "platform/present/Screen.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"
#include "platform/services/Settings.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckTrigger.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"
#include "tests/support/Printers.h"

namespace simtest {

using namespace platform;

struct TrainOptions {
    int coaches = 2;           // bodies after the engine's own
    float speed = 40;          // Engine::Speed
    float maxspeed = 60;       // Engine::Maxspeed
    bool attached = false;     // Engine::isEngineattached
    bool levelTrigger = true;  // a CheckTrigger on the engine body
    int clips = 11;            // length of the clip table
    int trains = 5;            // entries of the per-train arrays
};

struct TrainScene {
    Ref<SceneObject> root;
    Ref<Engine> engine;
    Ref<CheckTrigger> trigger;  // empty without levelTrigger
    std::vector<Ref<RigidBody>> bodies;
};

// Clip i is named "clip<i>" and lasts 1 + i / 10 seconds.
inline AudioClip TestClip(int i) {
    return AudioClip::Create("clip" + std::to_string(i), 1.0f + i / 10.0f);
}

inline Ref<RigidBody> AddBody(ObjectBuilder& b) {
    b.Add<RigidBody>(RigidBodyDef{.mass = 1000, .useGravity = false});
    b.Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 12}, .friction = 0});
    return b.Get<RigidBody>();
}

inline Ref<AudioSource> AddSource(ObjectBuilder& root, const std::string& name) {
    auto s = root.Child(name);
    s.Add<AudioSource>(AudioSourceSettings{.volume = 0.5f});
    return s.Get<AudioSource>();
}

inline void FillSounds(Engine& e, ObjectBuilder& root, int clips) {
    e._Enginsoundsource = AddSource(root, "EngineSound");
    e._Bhogiesoundsource = AddSource(root, "BogieSound");
    e._EngineIdlesoundsource = AddSource(root, "IdleSound");
    e._Breaksoundsource = AddSource(root, "BrakeSound");
    e._Breaksoundtypesource = AddSource(root, "BrakeTypeSound");
    e._HornSoundsource = AddSource(root, "HornSound");
    e._TrainTurnsoundsource = AddSource(root, "TurnSound");
    e._Suddenbrakesoundsource = AddSource(root, "SuddenBrakeSound");
    e._Crashsoundsource = AddSource(root, "CrashSound");
    for (int i = 0; i < clips; ++i) e._Allsounds.push_back(TestClip(i));
}

inline void FillCab(Engine& e, ObjectBuilder& root, int trains) {
    e.MainEngineJoint = root.Child("Coupler").At({0, 0, -7});
    ObjectBuilder(e.MainEngineJoint).Add<RigidBody>(RigidBodyDef{.mass = 100, .useGravity = false});
    e.Jointpos = root.Child("Jointpos").At({0, 0, -7});
    e.InteriorObject = root.Child("Interior");
    e.Interiorobjpos = root.Child("InteriorPose");
    e.Crashpos = root.Child("Crashpos").At({5, 20, -30}).Euler({30, 0, 0});
    e.Finishpos = root.Child("Finishpos").At({-5, 25, 30}).Euler({40, 180, 0});
    e.Crashparticle = root.Child("Crashparticle").Active(false);
    e.Paths = {root.Child("Path0"), root.Child("Path1")};
    for (int t = 0; t < trains; ++t) {
        auto door = root.Child("Door" + std::to_string(t + 1));
        door.Add<Animator>();
        e._Allanimators.push_back(door.Get<Animator>());
        auto set = root.Child("PathSet" + std::to_string(t + 1));
        (void)set.Child("WalkA" + std::to_string(t + 1));
        (void)set.Child("WalkB" + std::to_string(t + 1));
        e.PathSets.push_back(set);
    }
}

// Builds the train inside its own BuildScope, so every field is set before Awake.
inline TrainScene BuildTrain(const TrainOptions& o = {}) {
    TrainScene scene;
    BuildScope scope;
    auto root = Build("Train");
    std::vector<ObjectBuilder> parts;
    parts.push_back(root.Child("EngineBody").Tag("Player"));
    for (int i = 0; i < o.coaches; ++i)
        parts.push_back(root.Child("Coach" + std::to_string(i + 1)).At({0, 0, -14.0f * (i + 1)}));
    for (auto& p : parts) scene.bodies.push_back(AddBody(p));
    if (o.levelTrigger) {
        parts[0].Add<CheckTrigger>();
        scene.trigger = parts[0].Get<CheckTrigger>();
    }
    root.With<Engine>([&](Engine& e) {
        e._Enginebodies = scene.bodies;
        e.Speed = o.speed;
        e.Maxspeed = o.maxspeed;
        e.isEngineattached = o.attached;
        FillSounds(e, root, o.clips);
        FillCab(e, root, o.trains);
    });
    scene.root = root;
    scene.engine = root.Get<Engine>();
    return scene;
}

// The HUD objects the train writes to, with the camera rig and its listener.
struct HudScene {
    Ref<UIcontrols> hud;
    Ref<Camfollow> rig;
};

inline Ref<TextMesh> AddText(ObjectBuilder& parent, const std::string& name, bool active) {
    auto t = parent.Child(name).Active(active);
    t.Add<TextMesh>();
    return t.Get<TextMesh>();
}

inline HudScene BuildHud() {
    HudScene scene;
    BuildScope scope;
    auto rig = Build("MainCamera").Tag("MainCamera");
    rig.With<Camfollow>([](Camfollow& c) { Camfollow::Obj = &c; }).Add<AudioListener>();
    rig.Get<AudioListener>()->SetEnabled(false);
    auto ui = Build("HUD").At({4096, 0, 0});
    auto title = ui.Child("ResumeTitle");
    title.Add<Text>();
    auto bar = ui.Child("Fillbar").Scale({1, 0.5f, 2});
    ui.With<UIcontrols>([&](UIcontrols& h) {
        UIcontrols::Obj = &h;
        h._Fillamount = AddText(ui, "Fillamount", false);
        h._GotoNextStationobj = AddText(ui, "GotoNextStation", false);
        h._TargetReachedobj = AddText(ui, "TargetReached", false);
        h._MissionSkipped = AddText(ui, "MissionSkipped", false);
        h._passengerstext = AddText(ui, "Passengers", false);
        h.Decideyourwaytext = AddText(ui, "Decideyourway", false);
        h.Fillbar = Ref<Transform>(&bar.GetTransform());
        h.Maincam = rig;
        h._Resumepagetitletext = title.Get<Text>();
        h.Stationreachindication = ui.Child("Stationreach").Active(false);
        h.Trainjunctionindication = ui.Child("Trainjunction").Active(false);
        h.Trackjunctionindication = ui.Child("Trackjunction").Active(false);
        h.Tutorialobj2 = ui.Child("Tutorial2").Active(false);
    });
    scene.hud = ui.Get<UIcontrols>();
    scene.rig = rig.Get<Camfollow>();
    scene.hud->_Camfollow = scene.rig;
    return scene;
}

// Fresh runtime (and with it the game's statics) and a 1024 × 1024 screen for each test; one frame
// is one physics step.
class TrainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        Settings::Reset();
        Log::SetEcho(false);
        Screen::SetSize(1024, 1024);
        Runtime::SetFrameTime(0.02);
        Time::SetTimeScale(1);
    }
    void TearDown() override { Runtime::Reset(); }
};

}  // namespace simtest
