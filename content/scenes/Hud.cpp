#include "content/scenes/Hud.h"

#include <string>

#include "content/ContentLayers.h"
#include "level/Canvashandler.h"
#include "level/Disableit.h"
#include "level/ObjectCustom.h"
#include "level/Resumepage.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIResolutionSet.h"
#include "level/UIcontrols.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Button.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"
#include "sim/Controlsdrag.h"

namespace content {

using namespace platform;

namespace {

constexpr Color Panel{0.1f, 0.12f, 0.18f}, Knob{0.95f, 0.95f, 0.95f}, Track{0.3f, 0.3f, 0.35f},
    Accent{1, 0.8f, 0.1f}, Green{0.2f, 0.8f, 0.3f};

// A tappable 3D button: a box with a collider, named for the HUD's dispatch, and its label.
ObjectBuilder Button3d(ObjectBuilder& parent, const std::string& name, Vector3 at,
                       const std::string& label, Vector2 size = {1.4f, 0.8f}) {
    auto b = parent.Child(name).Layer(layers::Hud).At(at);
    b.Add<BoxCollider>(BoxColliderDef{.size = {size.x, size.y, 0.2f}, .isTrigger = true});
    b.Child("Face").Scale({size.x, size.y, 0.1f}).Add<MeshRenderer>(PrimitiveShape::Cube, Panel);
    b.Child("Label").At({0, 0, -0.1f}).Add<TextMesh>(label, Color::White(), 0.3f);
    return b;
}

Ref<TextMesh> Label(ObjectBuilder& parent, const std::string& name, Vector3 at,
                    const std::string& text, float size = 0.35f, bool active = true) {
    return parent.Child(name)
        .At(at)
        .Active(active)
        .Add<TextMesh>(text, Color::White(), size)
        .Get<TextMesh>();
}

Ref<Collider> ColliderOf(const Ref<SceneObject>& o) {
    return o->GetComponent<Collider>();
}

class Making {
  public:
    explicit Making(bool tutorial) : tutorial(tutorial) {}

    HudParts Run() {
        auto anchor = Build("HudFrame").At({Hud::X, 0, 0});
        auto root = anchor.Child("HudRoot");
        auto camera = anchor.Child("HudCamera").At({0, 0, -10});
        camera.Add<Camera>(CameraSettings{.projection = Projection::Orthographic,
                                          .orthographicSize = 5,
                                          .nearClip = 0.1f,
                                          .farClip = 50,
                                          .depth = 10});
        cam = camera.Get<Camera>();
        auto hud = root.Child("UIcontrols");
        hud.With<UIcontrols>([&](UIcontrols& u) {
            u.Cam = cam;
            u.Parentobj = root;
            Driving(root, u);
            Buttons(root, u);
            Texts(root, u);
            Panels(root, u);
            Tutorials(root, u);
        });
        // Screens of another shape squeeze or stretch the HUD across: its root's width follows the
        // ratio to the 16:9 layout, so the side controls stay at the screen's edges.
        anchor.With<UIResolutionSet>([&](UIResolutionSet& r) {
            r.UICamera = cam;
            r.DefaultRes = {1280, 720};
            ObjectCustom width;
            width.MainObject = root;
            width.transformPropery = ObjectCustom::TransformProperty::SCALE;
            width.direction = ObjectCustom::Direction::X;
            r.UIObjects = {width};
        });
        parts.controls = hud.Get<UIcontrols>();
        parts.camera = cam;
        WireLate();
        return parts;
    }

  private:
    // The throttle bar on the right and the track slider at the bottom, each with a backing
    // collider so a finger sliding past the knob stays on the control.
    void Driving(ObjectBuilder& root, UIcontrols& u) {
        auto vertical = root.Child("Verticalset").At({7.6f, 0, 0});
        vertical.Child("Verticalbar")
            .Layer(layers::Hud)
            .At({0, -3.12f, 0.3f})
            .Add<BoxCollider>(BoxColliderDef{.size = {2, 3, 0.2f}, .isTrigger = true})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Track);
        auto knob =
            vertical.Child("Verticalbutton").Layer(layers::Hud).At({0, Hud::ThrottleHome, 0});
        knob.Add<BoxCollider>(BoxColliderDef{.size = {1.4f, 0.6f, 0.2f}, .isTrigger = true});
        knob.Child("Face").Scale({1.4f, 0.6f, 0.1f}).Add<MeshRenderer>(PrimitiveShape::Cube, Knob);
        vertical.With<Controlsdrag>([&](Controlsdrag& c) {
            c.Button = knob;
            c.Cam = cam;
        });
        auto horizontal = root.Child("Horizontalset").At({0, -4.2f, 0});
        horizontal.Child("Horizontalbar")
            .Layer(layers::Hud)
            .At({0, 0, 0.3f})
            .Add<BoxCollider>(BoxColliderDef{.size = {5.5f, 1, 0.2f}, .isTrigger = true})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Track);
        auto slider = horizontal.Child("Horizontaltrack").Layer(layers::Hud);
        slider.Add<BoxCollider>(BoxColliderDef{.size = {0.8f, 0.8f, 0.2f}, .isTrigger = true});
        slider.Child("Face")
            .Scale({0.8f, 0.8f, 0.1f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Accent);
        horizontal.With<Controlsdrag>([&](Controlsdrag& c) {
            c.Button = slider;
            c.Cam = cam;
            c.Ishorizontal = true;
        });
        u.Verticalset = vertical;
        u.Horizontalset = horizontal;
        u.Accelcollider = ColliderOf(knob);
        u.Turncollider = ColliderOf(slider);
        parts.throttle = vertical.Get<Controlsdrag>();
        parts.slider = horizontal.Get<Controlsdrag>();
    }

    void Buttons(ObjectBuilder& root, UIcontrols& u) {
        auto gear = Button3d(root, "Reverse", {5.4f, -4.2f, 0}, "GEAR");
        gear.Add<SpriteRenderer>();
        u._Traindirection = Label(gear, "Direction", {0, 0.7f, -0.1f}, "F", 0.5f);
        u.Gearobj = gear;
        u.Gearbutton = ColliderOf(gear);
        u.Forwardspr = Sprite::FromTexture(Texture::Create("GearForward", 64, 64));
        u.Reversespr = Sprite::FromTexture(Texture::Create("GearReverse", 64, 64));
        u.Camerabtn = ColliderOf(Button3d(root, "Camview", {-7.6f, 4.2f, 0}, "VIEW"));
        u.Pausebtn = ColliderOf(Button3d(root, "Pause", {7.6f, 4.2f, 0}, "II"));
        u.Hornbtn = Button3d(root, "Horn", {-7.6f, -4.2f, 0}, "HORN");
        u.Mapbutton = Button3d(root, "Showmap", {-7.6f, 3.1f, 0}, "MAP");
        // No tutorial step asks for the disk brake, and a stop there would strand the level.
        Button3d(root, "Diskbrake", {-5.6f, -4.2f, 0}, "BRAKE").Active(!tutorial);
        auto map = root.Child("MapButtons").Active(false);
        Button3d(map, "Closemap", {7.6f, 3.1f, 0}, "X");
        Button3d(map, "Zoomin", {7.6f, 1.9f, 0}, "-");
        Button3d(map, "Zoomout", {7.6f, 0.7f, 0}, "+");
        u.Mapclosebtn = map;
    }

    void Texts(ObjectBuilder& root, UIcontrols& u) {
        u.TimerText = Label(root, "TimerText", {0, 4.4f, 0}, "00:00", 0.5f);
        u._Fillamount = Label(root, "Fillamount", {0, 3.4f, 0}, "0", 0.4f);
        auto bar = root.Child("StopMeter").At({-1.5f, 3.0f, 0});
        auto fill = bar.Child("Fillbar").Scale({0, 0.2f, 1});
        fill.Child("Bar")
            .At({0.5f, 0, 0})
            .Scale({3, 1, 0.1f})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Green);
        u.Fillbar = Ref<Transform>(&fill.GetTransform());
        u._GotoNextStationobj = Label(root, "GotoNextStation", {0, 1.5f, 0}, "", 0.35f);
        u._TargetReachedobj = Label(root, "TargetReached", {0, 1.5f, 0}, "", 0.5f);
        u._MissionSkipped = Label(root, "MissionSkipped", {0, 1.5f, 0}, "STATION MISSED", 0.5f);
        u._passengerstext =
            Label(root, "PassengersText", {0, 0.8f, 0}, "PASSENGERS ARE BOARDING", 0.35f);
        u.Attachenginetextobj =
            Label(root, "AttachEngineText", {0, 2.4f, 0}, "REVERSE ONTO THE COACHES", 0.35f, false);
        u.Decideyourwaytext = Label(root, "DecideYourWay", {0, 2.0f, 0},
                                    "DECIDE YOUR WAY AT THE JUNCTION", 0.35f, false);
        u.Stationreachindication = Hint(root, "StationReachHint", "STATION AHEAD: SLOW DOWN");
        u.Trainjunctionindication = Hint(root, "TrainJunctionHint", "TRAIN AHEAD");
        u.Trackjunctionindication = Hint(root, "TrackJunctionHint", "JUNCTION AHEAD");
    }

    // A hint shown by a trigger that hides itself after 2 s.
    Ref<SceneObject> Hint(ObjectBuilder& root, const std::string& name, const std::string& text) {
        auto hint = root.Child(name).At({0, -2.6f, 0}).Active(false);
        hint.Add<TextMesh>(text, Accent, 0.35f).Add<Disableit>();
        return hint;
    }

    void Panels(ObjectBuilder& root, UIcontrols& u) {
        auto complete = root.Child("Levelcomplete")
                            .Active(false)
                            .Add<AudioSource>(AudioSourceSettings{
                                .clip = AudioClip::Create("LevelCompleteJingle", 3)});
        Label(complete, "Title", {0, 3, 0}, "LEVEL COMPLETE", 0.6f);
        u.NoofStopstext = Label(complete, "Stops", {0, 1.6f, 0}, "0");
        u.Totaltimetext = Label(complete, "Time", {0, 0.9f, 0}, "0 : 0");
        u.Noofpassengerstext = Label(complete, "Passengers", {0, 0.2f, 0}, "0");
        u.Rewardtext = Label(complete, "Reward", {0, -0.5f, 0}, "0");
        Button3d(complete, "Next", {0, -2.5f, 0}, "NEXT", {2.4f, 0.9f});
        auto fail = root.Child("Levelfail")
                        .Active(false)
                        .Add<AudioSource>(
                            AudioSourceSettings{.clip = AudioClip::Create("LevelFailJingle", 3)});
        Label(fail, "Title", {0, 3, 0}, "LEVEL FAILED", 0.6f);
        Button3d(fail, "LevelfailRetry", {-1.6f, -2.5f, 0}, "RETRY", {2.4f, 0.9f});
        Button3d(fail, "LevelfailHome", {1.6f, -2.5f, 0}, "HOME", {2.4f, 0.9f});
        auto pause = root.Child("Pauseset").Active(false);
        Label(pause, "Title", {0, 3, 0}, "PAUSED", 0.6f);
        Button3d(pause, "Resume", {0, 0.8f, 0}, "RESUME", {2.4f, 0.9f});
        Button3d(pause, "Retry", {0, -0.4f, 0}, "RETRY", {2.4f, 0.9f});
        Button3d(pause, "PauseHome", {0, -1.6f, 0}, "HOME", {2.4f, 0.9f});
        auto loading = root.Child("Loadingset").Active(false);
        Label(loading, "Text", {0, 0, 0}, "LOADING...", 0.6f);
        u.Levelcomplete = complete;
        u.Levelfail = fail;
        u.Pauseset = pause;
        u.Loadingset = loading;
        ScreenPanels(root, u);
    }

    // The screen-UI part: the complete panel's second figure set and the resume page, whose
    // watch-video button is a canvas button.
    void ScreenPanels(ObjectBuilder& root, UIcontrols& u) {
        auto complete = ObjectBuilder(u.Levelcomplete);
        auto figures = complete.Child("CompleteFigures")
                           .Add<Canvas>(CanvasMode::Overlay, 1)
                           .Add<CanvasScaler>(Vector2{1280, 720})
                           .Add<UIHitTester>();
        figures.With<Canvashandler>([&](Canvashandler& c) {
            c._Thiscanvas = figures.Get<Canvas>();
            c._Thiscanvasscaler = figures.Get<CanvasScaler>();
            c._Thisgraphicraycaster = figures.Get<UIHitTester>();
        });
        auto text = [&](const char* name, float y) {
            return figures.Child(name)
                .Add<UIRect>(Vector2{300, 40})
                .Add<Text>("", Color::White(), 24)
                .At({0, y, 0})
                .Get<Text>();
        };
        u.Totalstationtext = text("TotalStations", 80);
        u.Totaltimetravelledtext = text("TotalTime", 40);
        u.Totalpassengertravelledtext = text("TotalPassengers", 0);
        u.Totalrewardtext = text("TotalReward", -40);
        auto page = root.Child("Resumepage").Active(false);
        page.Add<Canvas>(CanvasMode::Overlay, 5)
            .Add<CanvasScaler>(Vector2{1280, 720})
            .Add<UIHitTester>();
        u._Resumepagetitletext = page.Child("Title")
                                     .Add<UIRect>(Vector2{600, 80})
                                     .At({0, 150, 0})
                                     .Add<Text>("CRASHED!", Color::White(), 48)
                                     .Get<Text>();
        auto watch = page.Child("Watchvideobtn").Add<UIRect>(Vector2{360, 90}).Add<Button>();
        watch.Child("Label")
            .Add<UIRect>(Vector2{360, 90})
            .Add<Text>("WATCH A VIDEO TO CONTINUE", Color::White(), 24);
        // Without a video to be had the page is left for the fail panel (retry or home).
        auto home = page.Child("Resumehomebtn")
                        .At({0, -130, 0})
                        .Add<UIRect>(Vector2{240, 90})
                        .Add<Button>();
        home.Child("Label").Add<UIRect>(Vector2{240, 90}).Add<Text>("HOME", Color::White(), 24);
        resumeHomeButton = home.Get<Button>();
        page.With<Resumepage>([&](Resumepage& r) {
            r.Watchvideobtn = watch;
            r._Thiscanvas = page.Get<Canvas>();
            r._Thiscanvasscaler = page.Get<CanvasScaler>();
            r._Thisgraphicraycaster = page.Get<UIHitTester>();
        });
        resumeButton = watch.Get<Button>();
        resumePage = page.Get<Resumepage>();
        u.Resumepage = page;
    }

    void Tutorials(ObjectBuilder& root, UIcontrols& u) {
        if (!tutorial) return;
        auto first = root.Child("Tutorialobj").Active(false);
        auto prompt = [&](const char* name, const char* text) {
            return Label(first, name, {0, 1.2f, 0}, text, 0.4f, false);
        };
        first.With<Tutorial>([&](Tutorial& t) {
            t.Swipetochangecameratext = prompt("SwipeText", "SWIPE TO TURN THE CAMERA");
            t.Reversenow = prompt("ReverseText", "TAP GEAR TO SELECT REVERSE");
            t.Reversaccelaratetext = prompt("AccelerateText", "PUSH THE THROTTLE UP");
            t.Forwardnowtext = prompt("ForwardText", "TAP GEAR TO SELECT FORWARD");
            t.Turntext = prompt("TurnText", "SLIDE RIGHT TO SWITCH TRACK");
            t.Deaccelnow = prompt("BrakeText", "PULL THE THROTTLE DOWN TO BRAKE");
            t.Pausebtn = u.Pausebtn;
            t.Camerabtn = u.Camerabtn;
            t.Horizontalcontrol = u.Turncollider;
            t.Verticalcontrol = u.Accelcollider;
            t.Gearcontrol = u.Gearbutton;
            t.Mapbutton = ColliderOf(u.Mapbutton);
            t._Controlsdragobj = parts.throttle;
        });
        auto cab = root.Child("Tutorialobj2").Active(false);
        auto step = [&](const char* name, const char* text) {
            return cab.Child(name).At({0, 1.2f, 0}).Add<TextMesh>(text, Accent, 0.4f).Object();
        };
        cab.With<TutorialControls3d>([&](TutorialControls3d& t) {
            t.Cameratext = step("CameraText", "TAP VIEW TO ENTER THE CAB");
            t.Geartext = step("GearText", "PUSH THE GEAR LEVER FORWARD");
            t.Acceltext = step("AccelText", "PUSH THE THROTTLE LEVER UP");
            t.Turntext = step("TurnText", "TURN THE TRACK LEVER LEFT");
            t.Deacceltext = step("BrakeText", "PULL THE THROTTLE LEVER DOWN");
        });
        u.Tutorialobj = first;
        u.Tutorialobj2 = cab;
    }

    // The resume page's button calls the page, bound once both exist.
    void WireLate() {
        if (resumeButton && resumePage) resumeButton->Bind(resumePage, "Resumebuttonclicked");
        if (resumeHomeButton && parts.controls)
            resumeHomeButton->Bind(parts.controls, "PauseHomeClicked");
    }

    bool tutorial;
    Ref<Camera> cam;
    HudParts parts;
    Ref<Button> resumeButton;
    Ref<Button> resumeHomeButton;
    Ref<Resumepage> resumePage;
};

}  // namespace

HudParts Hud::Build(bool tutorial) {
    return Making(tutorial).Run();
}

}  // namespace content
