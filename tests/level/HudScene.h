#pragma once
// A level scene for the HUD, panel and tutorial tests: a real train (Engine with two bodies and
// CheckTrigger on its first body), the camera rig with a map camera, the HUD with its buttons,
// texts and panels, the resume page, the stations container with the level's time, and a temp
// preferences store. Buttons are tapped through the input path: a touch at the button's screen
// position, which the HUD picks with its own ray.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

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
#include "platform/physics/Layers.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Camera.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/InputFeed.h"
#include "platform/present/PresentSystems.h"
#include "platform/present/Screen.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"
#include "platform/present/UIHitTester.h"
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
    static constexpr float HudX = 1000;      // the HUD sits far from the world, alone on its rays
    static constexpr int ControlsLayer = 8;  // named "Controls3d": the cab levers' ray layer

    void SetUp() override {
        Runtime::Reset();
        Runtime::SetFrameTime(1.0 / 60);  // kept by Reset: another test's would stay
        PresentSystems::Ensure();
        Screen::SetSize(1280, 720);
        Log::SetEcho(false);
        ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
        Layers::SetName(ControlsLayer, "Controls3d");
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

    void MakeTrain() {
        auto train = Build("Train");
        auto sounds = train.Child("Sounds");
        for (int i = 0; i < 9; ++i) sounds.Add<AudioSource>();
        auto b0 = train.Child("Body0").At({0, 0.5f, 0});
        b0.Add<RigidBody>(RigidBodyDef{.mass = 10, .useGravity = false}).Add<BoxCollider>();
        b0.Add<CheckTrigger>();
        auto b1 = train.Child("Body1").At({5, 0.5f, -6});
        b1.Add<RigidBody>(RigidBodyDef{.mass = 10, .useGravity = false}).Add<BoxCollider>();
        // The cab, apart from the world, with its three levers in front of its camera: the gear
        // and throttle levers tall (a drag goes up), the track lever wide (a drag goes sideways).
        auto inside = train.Child("Interior").At({0, 50, 0}).Active(false);
        auto cab = inside.Child("CabCamera").Add<Camera>();
        auto levers = inside.Child("Levers");
        accelLever = AddLever(levers, "Verticaldrag", Controls3d::Directiontype::Vertical, cab,
                              {1, 1.2f, 3}, {0.5f, 4, 0.1f}, 0);
        gearLever = AddLever(levers, "Gear", Controls3d::Directiontype::Gear, cab, {-1, 1.2f, 3},
                             {0.5f, 4, 0.1f}, 0);
        turnLever = AddLever(levers, "RightorLeft", Controls3d::Directiontype::RightorLeft, cab,
                             {0, -1.2f, 3}, {5, 0.5f, 0.1f}, 70);
        auto crashpos = train.Child("Crashpos").At({0, 20, -20});
        auto finishpos = train.Child("Finishpos").At({0, 30, -30});
        auto srcs = sounds.Object()->GetComponents<AudioSource>();
        train.With<Engine>([&](Engine& e) {
            e._Enginebodies = {b0.Get<RigidBody>(), b1.Get<RigidBody>()};
            e.Speed = 20;
            e.Maxspeed = 100;
            e.InteriorObject = inside;
            e.InteriorCamera = cab;
            e.Crashpos = crashpos;
            e.Finishpos = finishpos;
            e._Accelarationobj = accelLever;
            e._Gearobj = gearLever;
            e._Turnobj = turnLever;
            for (int i = 0; i < 11; ++i)
                e._Allsounds.push_back(AudioClip::Create("clip" + std::to_string(i), 1));
            e._Enginsoundsource = srcs[0];
            e._Bhogiesoundsource = srcs[1];
            e._EngineIdlesoundsource = srcs[2];
            e._Breaksoundsource = srcs[3];
            e._Breaksoundtypesource = srcs[4];
            e._HornSoundsource = srcs[5];
            e._TrainTurnsoundsource = srcs[6];
            e._Suddenbrakesoundsource = srcs[7];
            e._Crashsoundsource = srcs[8];
        });
        engine = train.Get<Engine>();
        body0 = b0.Get<RigidBody>();
        body1 = b1.Get<RigidBody>();
        trigger = b0.Get<CheckTrigger>();
        interior = inside;
        cabCam = cab.Get<Camera>();
    }

    static Ref<Controls3d> AddLever(const ObjectBuilder& parent, const std::string& name,
                                    Controls3d::Directiontype kind, const ObjectBuilder& cab,
                                    Vector3 at, Vector3 size, float restYaw) {
        auto lever = parent.Child(name).At(at).Layer(ControlsLayer);
        auto part = lever.Child(name + "Part").Euler({0, restYaw, 0});
        lever.Add<BoxCollider>(BoxColliderDef{.size = size}).With<Controls3d>([&](Controls3d& c) {
            c._Directiontype = kind;
            c.Button = part;
            c.Cam = cab.Get<Camera>();
        });
        return lever.Get<Controls3d>();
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

    Ref<SceneObject> Button(const ObjectBuilder& parent, const std::string& name, Vector3 at) {
        auto b = parent.Child(name).At(at);
        b.Add<BoxCollider>(BoxColliderDef{.size = {0.8f, 0.8f, 0.2f}});
        buttons[name] = b;
        return b;
    }

    static Ref<TextMesh> Label(const ObjectBuilder& parent, const std::string& name,
                               bool on = true) {
        auto t = parent.Child(name).Active(on);
        t.Add<TextMesh>();
        return t.Get<TextMesh>();
    }

    static Ref<Text> UiText(const ObjectBuilder& canvas, const std::string& name) {
        auto t = canvas.Child(name);
        t.Add<Text>();
        return t.Get<Text>();
    }

    void MakeHud(const SceneOptions& o) {
        auto cam = Build("HudCamera").At({HudX, 0, -10});
        cam.Add<Camera>(
            CameraSettings{.projection = Projection::Orthographic, .orthographicSize = 5});
        hudCam = cam.Get<Camera>();
        // Parentobj is put at local zero at creation, so the HUD root hangs under a placed holder.
        auto root = Build("HudHolder").At({HudX, 0, 0}).Child("Hud");
        auto h = root.Child("Controls");
        auto camview = Button(h, "Camview", {-4, 3, 0});
        auto gear = Button(h, "Reverse", {-3, 3, 0});
        gear->AddComponent<SpriteRenderer>();
        auto pause = Button(h, "Pause", {-2, 3, 0});
        auto horn = Button(h, "Horn", {-1, 3, 0});
        auto mapbtn = Button(h, "Showmap", {0, 3, 0});
        auto mapclose = Button(h, "Closemap", {1, 3, 0});
        Button(ObjectBuilder(mapclose), "Zoomin", {1, 0, 0});
        Button(ObjectBuilder(mapclose), "Zoomout", {2, 0, 0});
        Button(h, "Diskbrake", {2, 3, 0});
        auto vertical = h.Child("Verticalset");
        auto knob = Button(vertical, "Verticalbutton", {5, -4.12f, 0});
        vertical.With<Controlsdrag>([&](Controlsdrag& c) {
            c.Button = knob;
            c.Cam = hudCam;
        });
        throttle = vertical.Get<Controlsdrag>();
        auto horizontal = h.Child("Horizontalset");
        auto track = Button(horizontal, "Horizontaltrack", {-5, -4, 0});
        horizontal.With<Controlsdrag>([&](Controlsdrag& c) {
            c.Button = track;
            c.Cam = hudCam;
            c.Ishorizontal = true;
        });
        slider = horizontal.Get<Controlsdrag>();

        auto pauseset = root.Child("Pauseset").Active(false);
        Button(pauseset, "Resume", {-1, 0, 0});
        Button(pauseset, "PauseHome", {0, 0, 0});
        Button(pauseset, "Retry", {1, 0, 0});
        auto complete = root.Child("Levelcomplete").Active(false);
        complete.Add<AudioSource>(AudioSourceSettings{.clip = AudioClip::Create("win", 2)});
        Button(complete, "Next", {0, -1, 0});
        auto fail = root.Child("Levelfail").Active(false);
        fail.Add<AudioSource>(AudioSourceSettings{.clip = AudioClip::Create("lose", 2)});
        Button(fail, "LevelfailRetry", {-1, -1, 0});
        Button(fail, "LevelfailHome", {1, -1, 0});
        auto loading = root.Child("Loadingset").Active(false);

        auto canvas = Build("Canvas");
        canvas.Add<Canvas>();
        auto resume = Build("Resumepage").Active(false);
        resume.Add<Canvas>().Add<CanvasScaler>().Add<UIHitTester>();
        auto watch = resume.Child("Watchvideobtn").Active(false);
        resume.With<Resumepage>([&](Resumepage& p) {
            p.Watchvideobtn = watch;
            p._Thiscanvas = resume.Get<Canvas>();
            p._Thiscanvasscaler = resume.Get<CanvasScaler>();
            p._Thisgraphicraycaster = resume.Get<UIHitTester>();
        });
        resumeObject = resume;
        page = resume.Get<Resumepage>();

        auto tut1 = root.Child("Tutorialobj").Active(false);
        auto tut2 = root.Child("Tutorialobj2").Active(false);
        if (o.withTutorial)
            MakeTutorials(tut1, tut2, camview, gear, pause, mapbtn, vertical, horizontal, knob);

        root.With<UIcontrols>([&](UIcontrols& u) {
            u.Cam = hudCam;
            u._Traindirection = Label(h, "Traindirection");
            u._Fillamount = Label(h, "Fillamount");
            u._GotoNextStationobj = Label(h, "GotoNextStation");
            u._TargetReachedobj = Label(h, "TargetReached");
            u._MissionSkipped = Label(h, "MissionSkipped");
            u._passengerstext = Label(h, "Passengers");
            u.NoofStopstext = Label(complete, "NoofStops");
            u.Noofpassengerstext = Label(complete, "Noofpassengers");
            u.Totaltimetext = Label(complete, "Totaltime");
            u.Rewardtext = Label(complete, "Reward");
            u.TimerText = Label(h, "Timer");
            u.Attachenginetextobj = Label(h, "Attachengine", false);
            u.Decideyourwaytext = Label(h, "Decideyourway", false);
            u.Fillbar = h.Child("Fillbar").Object()->GetTransform();
            u.Parentobj = root;
            u.LevelTarget.assign(90, 3);
            u.Horizontalset = horizontal;
            u.Verticalset = vertical;
            u.Gearobj = gear;
            u.Tutorialobj = tut1;
            u.Tutorialobj2 = tut2;
            u.Hornbtn = horn;
            u.Mapbutton = mapbtn;
            u.Mapclosebtn = mapclose;
            u.Stationreachindication = h.Child("Stationreach").Active(false);
            u.Trainjunctionindication = h.Child("Trainjunction").Active(false);
            u.Trackjunctionindication = h.Child("Trackjunction").Active(false);
            u.Camerabtn = camview->GetComponent<Collider>();
            u.Accelcollider = knob->GetComponent<Collider>();
            u.Turncollider = track->GetComponent<Collider>();
            u.Gearbutton = gear->GetComponent<Collider>();
            u.Pausebtn = pause->GetComponent<Collider>();
            u.Levelcomplete = complete;
            u.Levelfail = fail;
            u.Pauseset = pauseset;
            u.Loadingset = loading;
            u.Resumepage = resume;
            u.Forwardspr = Sprite::FromTexture(Texture::Create("forward", 4, 4));
            u.Reversespr = Sprite::FromTexture(Texture::Create("reverse", 4, 4));
            u.Totalpassengertravelledtext = UiText(canvas, "Totalpassengertravelled");
            u.Totalstationtext = UiText(canvas, "Totalstation");
            u.Totaltimetravelledtext = UiText(canvas, "Totaltimetravelled");
            u.Totalrewardtext = UiText(canvas, "Totalreward");
            u._Resumepagetitletext = UiText(canvas, "Resumetitle");
        });
    }

    void MakeTutorials(const ObjectBuilder& tut1, const ObjectBuilder& tut2,
                       const Ref<SceneObject>& camview, const Ref<SceneObject>& gear,
                       const Ref<SceneObject>& pause, const Ref<SceneObject>& mapbtn,
                       const ObjectBuilder& vertical, const ObjectBuilder& horizontal,
                       const Ref<SceneObject>& knob) {
        (void)horizontal;
        tut1.Object()->AddComponent<Tutorial>();
        tutorial = tut1.Get<Tutorial>();
        tutorial->Pausebtn = pause->GetComponent<Collider>();
        tutorial->Camerabtn = camview->GetComponent<Collider>();
        tutorial->Horizontalcontrol = buttons["Horizontaltrack"]->GetComponent<Collider>();
        tutorial->Verticalcontrol = knob->GetComponent<Collider>();
        tutorial->Gearcontrol = gear->GetComponent<Collider>();
        tutorial->Mapbutton = mapbtn->GetComponent<Collider>();
        tutorial->Swipetochangecameratext = Label(tut1, "Swipe");
        tutorial->Reversenow = Label(tut1, "Reversenow", false);
        tutorial->Reversaccelaratetext = Label(tut1, "Accelerate", false);
        tutorial->Forwardnowtext = Label(tut1, "Forwardnow", false);
        tutorial->Turntext = Label(tut1, "Turn", false);
        tutorial->Deaccelnow = Label(tut1, "Brake", false);
        tutorial->_Controlsdragobj = vertical.Get<Controlsdrag>();
        tut2.Object()->AddComponent<TutorialControls3d>();
        cabTutorial = tut2.Get<TutorialControls3d>();
        cabTutorial->Cameratext = tut2.Child("Cameratext");
        cabTutorial->Geartext = tut2.Child("Geartext");
        cabTutorial->Acceltext = tut2.Child("Acceltext");
        cabTutorial->Turntext = tut2.Child("Turntext");
        cabTutorial->Deacceltext = tut2.Child("Deacceltext");
    }
};

}  // namespace hudtest
