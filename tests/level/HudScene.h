#pragma once
// A level scene for the HUD, panel and tutorial tests: content's Train (an engine and one coach,
// weightless, its CheckTrigger on the engine body, the cab with its levers), the camera rig with a
// map camera, content's HUD (with the tutorial groups when asked), the stations container with
// the level's time, and a temp preferences store. Buttons are found by name and tapped through
// the input path: a touch at the button's screen position, which the HUD picks with its own ray.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "content/scenes/Hud.h"
#include "content/train/TrainTemplate.h"
#include "frontend/Levelselction.h"
#include "level/Camfollow.h"
#include "level/MouseOrbitImproved.h"
#include "level/Resumepage.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Camera.h"
#include "platform/present/InputFeed.h"
#include "platform/present/PresentSystems.h"
#include "platform/present/Screen.h"
#include "platform/present/TextMesh.h"
#include "platform/services/Prefs.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckTrigger.h"
#include "sim/Controls3d.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"
#include "tests/services/TempDir.h"
#include "tests/support/Printers.h"

namespace hudtest {

using namespace platform;

struct SceneOptions {
    int level = 2;
    int levelSeconds = 300;
    bool withTutorial = false;  // the first-level tutorial group, with the cab tutorial group
};

class HudTest : public ::testing::Test {
  protected:
    // The HUD's tappable objects, by the names its tap dispatch reads.
    static constexpr const char* ButtonNames[] = {
        "Camview",   "Reverse", "Pause",     "Horn",           "Showmap",         "Closemap",
        "Zoomin",    "Zoomout", "Diskbrake", "Verticalbutton", "Horizontaltrack", "Resume",
        "PauseHome", "Retry",   "Next",      "LevelfailRetry", "LevelfailHome"};

    void SetUp() override {
        Runtime::Reset();
        Runtime::SetFrameTime(1.0 / 60);  // kept by Reset: another test's would stay
        PresentSystems::Ensure();
        Screen::SetSize(1280, 720);
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Levelselction::Initializedata();
        Scenes::Add("Menupage", [] {});
    }
    void TearDown() override {
        Time::SetTimeScale(1);
        Runtime::Reset();
        Prefs::Close();
    }

    // Builds the scene and runs its first frame (creation, start, the first countdown tick).
    void BuildLevel(const SceneOptions& o = {}) {
        UIcontrols::LevelNumber = o.level;
        Scenes::Add("LevelScene", [this, o] { MakeScene(o); });
        Scenes::Load("LevelScene");
        Runtime::Frame();
        ASSERT_TRUE(UIcontrols::Obj) << log.Dump();
        hud = UIcontrols::Obj;
    }

    // A tap on the named HUD button: finger down (the pointer goes down, the HUD casts), then up.
    void Tap(const std::string& button) {
        ASSERT_TRUE(buttons.count(button)) << "no button " << button;
        Vector3 at = hudCam->WorldToScreenPoint(buttons[button]->GetTransform().Position());
        InputFeed::Touch(0, TouchPhase::Began, {at.x, at.y});
        Runtime::Frame();
        InputFeed::Touch(0, TouchPhase::Ended, {at.x, at.y});
        Runtime::Frame();
    }

    [[nodiscard]] static bool On(const Ref<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    template <typename T>
    [[nodiscard]] static bool On(const Ref<T>& c) {
        return c && c->Object().ActiveInHierarchy();
    }
    [[nodiscard]] std::string TimerShown() const { return hud->TimerText->GetText(); }
    // Runs frames until `seconds` of game time have passed from now.
    static void RunGameSeconds(double seconds) {
        const double end = Time::Now() + seconds;
        Runtime::RunUntil([end] { return Time::Now() >= end - 1e-9; }, 100000);
    }
    [[nodiscard]] int UIcontrolsErrors() const {
        int n = 0;
        for (auto& e : log.Entries())
            n += e.level == LogLevel::Error && e.text.find("UIcontrols") != std::string::npos;
        return n;
    }

    test::TempDir dir;
    LogCapture log;
    Ref<UIcontrols> hud;
    Ref<Camera> hudCam, mainCam, mapCam, cabCam;
    Ref<Camfollow> rig;
    Ref<Engine> engine;
    Ref<RigidBody> body0, body1;
    Ref<CheckTrigger> trigger;
    Ref<SceneObject> resumeObject, interior;
    Ref<Resumepage> page;
    std::map<std::string, Ref<SceneObject>> buttons;
    Ref<Tutorial> tutorial;
    Ref<TutorialControls3d> cabTutorial;
    Ref<Controlsdrag> throttle, slider;
    Ref<Controls3d> accelLever, gearLever, turnLever;

  private:
    void MakeScene(const SceneOptions& o) {
        BuildScope scope;
        MakeTrain();
        MakeRig();
        MakeStations(o);
        MakeHud(o);
    }

    // An engine and one coach, their centres half a unit up, with a slower gear than the stored
    // train's (Speed 20) and a higher cap (Maxspeed 100).
    void MakeTrain() {
        auto train = content::TrainTemplate::Build(
            {.coaches = 1, .useGravity = false, .centreY = 0.5f, .coupler = false});
        engine = train->GetComponent<Engine>();
        engine->Speed = 20;
        engine->Maxspeed = 100;
        body0 = engine->_Enginebodies.at(0);
        body1 = engine->_Enginebodies.at(1);
        trigger = body0->Object().GetComponent<CheckTrigger>();
        interior = engine->InteriorObject;
        cabCam = engine->InteriorCamera->GetComponent<Camera>();
        accelLever = engine->_Accelarationobj;
        gearLever = engine->_Gearobj;
        turnLever = engine->_Turnobj;
    }

    void MakeRig() {
        auto map = Build("MapCamera").At({0, 10000, -5000}).Euler({90, 0, 0});
        map.Add<Camera>(CameraSettings{
            .projection = Projection::Orthographic, .orthographicSize = 5000, .farClip = 20000});
        auto main = Build("MainCamera").At({0, 5, -15});
        main.Add<Camera>().Add<AudioListener>();
        main.With<Camfollow>([&](Camfollow& c) {
            c.Mapcamera = map.Get<Camera>();
            c.Target.resize(2);
        });
        main.With<MouseOrbitImproved>(
            [&](MouseOrbitImproved& m) { m._Camfollow = main.Get<Camfollow>(); });
        rig = main.Get<Camfollow>();
        mainCam = main.Get<Camera>();
        mapCam = map.Get<Camera>();
    }

    void MakeStations(const SceneOptions& o) {
        auto tables = std::make_shared<GameConfigure>();
        tables->StationTimervalues.assign(90, o.levelSeconds);
        tables->StationRotationValues.assign(100, 0);
        tables->DestinationStationName.assign(10, "GOAL");
        Build("Stations").With<AllstationsContainer>([&](AllstationsContainer& a) {
            a.gameData = tables;
        });
    }

    // The first object of `name` at or under `t`, shown or hidden.
    static Ref<SceneObject> Named(Transform& t, const std::string& name) {
        if (t.Object().Name() == name) return t.Object();
        for (int i = 0; i < t.ChildCount(); ++i) {
            if (auto found = Named(t.Child(i), name)) return found;
        }
        return {};
    }

    void MakeHud(const SceneOptions& o) {
        content::HudParts parts = content::Hud::Build(o.withTutorial);
        hudCam = parts.camera;
        throttle = parts.throttle;
        slider = parts.slider;
        UIcontrols& u = *parts.controls;
        u.LevelTarget.assign(90, 3);
        // Empty, so a case sees whether the HUD wrote a title.
        u._Resumepagetitletext->SetText("");
        for (const char* name : ButtonNames) {
            if (auto b = Named(u.Parentobj->GetTransform(), name)) buttons[name] = b;
        }
        resumeObject = u.Resumepage;
        page = resumeObject->GetComponent<Resumepage>();
        if (u.Tutorialobj) tutorial = u.Tutorialobj->GetComponent<Tutorial>();
        if (u.Tutorialobj2) cabTutorial = u.Tutorialobj2->GetComponent<TutorialControls3d>();
    }
};

}  // namespace hudtest
