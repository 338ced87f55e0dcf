#pragma once
// A small train scene for the train simulation's tests: content's Train template on small,
// heavy, weightless and frictionless bodies (3 × 4 × 12 boxes of mass 1000, so nothing but the
// game's force and drag moves them) standing one behind the other, with the cab, its sound
// sources and clips, door animators and walking paths for five trains, and (unless asked) no
// coupling trigger.
// One frame is one physics step (0.02 s).
//
//   TrainScene scene = BuildTrain({.coaches = 2});
//   Controlsdrag::Dragvalue = 2;
//   Runtime::RunFrames(10);
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/Hud.h"
#include "content/train/TrainTemplate.h"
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
    int coaches = 2;        // bodies after the engine's own
    float speed = 40;       // Engine::Speed
    float maxspeed = 60;    // Engine::Maxspeed
    bool attached = false;  // Engine::isEngineattached
    int clips = 11;         // length of the clip table, at most the template's 11
    int trains = 5;         // entries of the per-train arrays, at most the template's 5
    bool coupler = false;   // the coupler's hinges and trigger, and the engine's "AttachEngine"
};

struct TrainScene {
    Ref<SceneObject> root;
    Ref<Engine> engine;
    Ref<CheckTrigger> trigger;  // on the engine body
    std::vector<Ref<RigidBody>> bodies;
};

// The template's train with the coaches right behind the engine (2 units apart) at the origin's
// height; the coupler stands between the engine and the first coach.
inline content::TrainDef UnitTrain(const TrainOptions& o) {
    return {.coaches = o.coaches,
            .bodyMass = 1000,
            .useGravity = false,
            .friction = 0,
            .coachLength = 12,
            .gap = 2,
            .firstCoachZ = -14,
            .centreY = 0,
            .coupler = o.coupler};
}

// Builds the train inside its own BuildScope, so every field is set before Awake.
inline TrainScene BuildTrain(const TrainOptions& o = {}) {
    TrainScene scene;
    BuildScope scope;
    scene.root = content::TrainTemplate::Build(UnitTrain(o));
    scene.engine = scene.root->GetComponent<Engine>();
    Engine& e = *scene.engine;
    e.Speed = o.speed;
    e.Maxspeed = o.maxspeed;
    e.isEngineattached = o.attached;
    // Shorter tables, for the cases of a train made wrong.
    auto shorten = [](auto& table, int n) {
        table.resize(std::min(table.size(), static_cast<size_t>(n)));
    };
    shorten(e._Allsounds, o.clips);
    shorten(e._Allanimators, o.trains);
    shorten(e.PathSets, o.trains);
    scene.bodies = e._Enginebodies;
    scene.trigger = e._Enginebodies[0]->Object().GetComponent<CheckTrigger>();
    return scene;
}

// Content's HUD, which the train writes to, with the camera rig and its listener.
struct HudScene {
    Ref<UIcontrols> hud;
    Ref<Camfollow> rig;
};

// `tutorial`: with the two tutorial groups, as on the tutorial level.
inline HudScene BuildHud(bool tutorial = false) {
    HudScene scene;
    BuildScope scope;
    auto rig = Build("MainCamera").Tag("MainCamera");
    rig.With<Camfollow>([](Camfollow& c) { Camfollow::Obj = &c; }).Add<AudioListener>();
    rig.Get<AudioListener>()->SetEnabled(false);
    scene.hud = content::Hud::Build(tutorial).controls;
    // Empty, so a case sees whether the train wrote a title.
    scene.hud->_Resumepagetitletext->SetText("");
    scene.rig = rig.Get<Camfollow>();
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
