#include "content/scenes/Hud.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/ContentLayers.h"
#include "content/scenes/HudKeepShape.h"
#include "content/scenes/HudParts.h"
#include "content/scenes/HudPressLook.h"
#include "content/ui/Kit.h"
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

namespace hud = kit::hud;

// The driving controls' own colours: the slot and groove dark, the knobs light, so they read
// as a lever and a slider over any picture.
constexpr Color Slot{0.05f, 0.06f, 0.09f, 0.95f}, Frame{0.16f, 0.2f, 0.3f, 0.85f},
    Knob{0.93f, 0.94f, 0.96f}, KnobRim{0.35f, 0.36f, 0.4f}, Grip{0.45f, 0.47f, 0.52f},
    Forward{0.1f, 0.6f, 0.25f}, Reverse{0.9f, 0.45f, 0.1f}, Meter{0.25f, 0.85f, 0.35f};

// Columns of the layout at 16:9, HUD units. On 4:3 the places close in by the screen's ratio
// (the widgets keep their shape), and these still leave each clear of the others.
constexpr float EdgeX = 7.55f, ThrottleX = 7.4f, GearX = 5.6f;

// A one-colour picture for the gear lamp.
Sprite Lamp(const char* name, Color c) {
    constexpr int Side = 64;
    auto byte = [](float v) { return static_cast<std::uint8_t>(v * 255 + 0.5f); };
    std::vector<std::uint8_t> rgba;
    rgba.reserve(Side * Side * 4);
    for (int i = 0; i < Side * Side; ++i) {
        rgba.insert(rgba.end(), {byte(c.r), byte(c.g), byte(c.b), 255});
    }
    return Sprite::FromTexture(Texture::Create(name, Side, Side, std::move(rgba)));
}

Ref<TextMesh> Label(ObjectBuilder& parent, const std::string& name, Vector3 at,
                    const std::string& text, float size = hud::BodySize, bool active = true,
                    Color colour = kit::colour::TextLight) {
    Ref<TextMesh> label = hud::Label(parent, name, at, text, size, colour);
    label->Object().SetActive(active);
    return label;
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
                                          .depth = 10,
                                          .cullingMask = layers::WorldMask});
        cam = camera.Get<Camera>();
        auto hud = root.Child("UIcontrols");
        hud.With<UIcontrols>([&](UIcontrols& u) {
            u.Cam = cam;
            u.Parentobj = root;
            Driving(root, u);
            Buttons(root, u);
            Texts(root, u);
            hudparts::Panels(root, u);
            resume = hudparts::ResumePage(root, u);
            if (tutorial) hudparts::Tutorials(root, u);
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
        anchor.With<HudKeepShape>([&](HudKeepShape& k) { k.Root = root; });
        anchor.With<HudPressLook>([&](HudPressLook& p) { p.Cam = cam; });
        parts.controls = hud.Get<UIcontrols>();
        parts.camera = cam;
        WireLate();
        return parts;
    }

  private:
    // The throttle lever on the right and the track slider at the bottom, each with a backing
    // collider so a finger sliding past the knob stays on the control. The knobs lie in front
    // of their slots (nearer the camera), so a finger sees what it holds.
    void Driving(ObjectBuilder& root, UIcontrols& u) {
        auto vertical = root.Child("Verticalset").At({ThrottleX, 0, 0});
        auto bar = vertical.Child("Verticalbar").Layer(layers::Hud).At({0, -3.12f, 0.3f});
        bar.Add<BoxCollider>(BoxColliderDef{.size = {2, 3, 0.2f}, .isTrigger = true});
        hud::Plate(bar, "Frame", {0, 0, 0}, {1.1f, 3.1f}, Frame);
        hud::Plate(bar, "Slot", {0, 0, -0.05f}, {0.3f, 2.5f}, Slot);
        for (int i = 0; i <= 4; ++i) {
            hud::Plate(bar, "Mark" + std::to_string(i), {0.42f, -1 + 0.5f * i, -0.05f},
                       {0.22f, 0.05f}, kit::colour::TextLight);
        }
        Label(vertical, "ThrottleLabel", {0, -1.22f, 0}, "THROTTLE", hud::SmallSize);
        auto knob =
            vertical.Child("Verticalbutton").Layer(layers::Hud).At({0, Hud::ThrottleHome, 0});
        knob.Add<BoxCollider>(BoxColliderDef{.size = {1.4f, 0.6f, 0.2f}, .isTrigger = true});
        hud::Plate(knob, "Rim", {0, 0, -0.1f}, {1.4f, 0.6f}, KnobRim);
        hud::Plate(knob, "Face", {0, 0.03f, -0.15f}, {1.3f, 0.46f}, Knob);
        hud::Plate(knob, "Grip", {0, 0.03f, -0.2f}, {1.0f, 0.07f}, Grip);
        vertical.With<Controlsdrag>([&](Controlsdrag& c) {
            c.Button = knob;
            c.Cam = cam;
        });
        // The disk brake goes with the throttle: hidden with it in the cab and under panels.
        // No tutorial step asks for it, and a stop there would strand the level.
        hud::Button(vertical, "Diskbrake", {GearX - ThrottleX, -2.45f, 0}, "BRAKE", hud::ButtonSize,
                    kit::Role::Danger)
            .Active(!tutorial);
        auto horizontal = root.Child("Horizontalset").At({0, -4.05f, 0});
        auto groove = horizontal.Child("Horizontalbar").Layer(layers::Hud).At({0, 0, 0.3f});
        groove.Add<BoxCollider>(BoxColliderDef{.size = {5.5f, 1, 0.2f}, .isTrigger = true});
        hud::Plate(groove, "Frame", {0, 0, 0}, {5.5f, 0.9f}, Frame);
        hud::Plate(groove, "Groove", {0, 0, -0.05f}, {4.6f, 0.22f}, Slot);
        // Past a mark the train asks for that branch; the knob springs back to the middle.
        for (float x : {-1.0f, 1.0f})
            hud::Plate(groove, x < 0 ? "MarkLeft" : "MarkRight", {x, 0, -0.05f}, {0.06f, 0.6f},
                       kit::colour::TextLight);
        Label(horizontal, "LeftLabel", {-2.0f, 0.7f, 0}, "< LEFT", hud::SmallSize);
        Label(horizontal, "RightLabel", {2.0f, 0.7f, 0}, "RIGHT >", hud::SmallSize);
        auto slider = horizontal.Child("Horizontaltrack").Layer(layers::Hud);
        slider.Add<BoxCollider>(BoxColliderDef{.size = {0.8f, 0.8f, 0.2f}, .isTrigger = true});
        hud::Plate(slider, "Rim", {0, 0, -0.1f}, {0.8f, 0.8f}, KnobRim);
        hud::Plate(slider, "Face", {0, 0.03f, -0.15f}, {0.68f, 0.68f}, kit::colour::Gold);
        hud::Plate(slider, "Grip", {0, 0.03f, -0.2f}, {0.07f, 0.5f}, KnobRim);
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
        Gear(root, u);
        u.Camerabtn = ColliderOf(hud::Button(root, "Camview", {-EdgeX, 3.95f, 0}, "VIEW"));
        u.Pausebtn = ColliderOf(hud::Button(root, "Pause", {EdgeX, 3.95f, 0}, "II"));
        u.Hornbtn = hud::Button(root, "Horn", {-EdgeX, -3.95f, 0}, "HORN");
        u.Mapbutton = hud::Button(root, "Showmap", {-EdgeX, 2.4f, 0}, "MAP");
        auto map = root.Child("MapButtons").Active(false);
        hud::Button(map, "Closemap", {EdgeX, 2.4f, 0}, "X", hud::ButtonSize, kit::Role::Danger);
        hud::Button(map, "Zoomin", {EdgeX, 0.85f, 0}, "-");
        hud::Button(map, "Zoomout", {EdgeX, -0.7f, 0}, "+");
        u.Mapclosebtn = map;
    }

    // The gear button shows the gear it is in: a green lamp with "F" or an orange one with "R".
    void Gear(ObjectBuilder& root, UIcontrols& u) {
        auto gear = hud::Button(root, "Reverse", {GearX, -3.95f, 0}, "");
        // The lamp is the button's own sprite, so the rim and face step back behind it.
        ObjectBuilder(gear.GetTransform().Find("Rim")->Object()).At({0, 0, 0.1f});
        ObjectBuilder(gear.GetTransform().Find("Face")->Object()).At({0, 0.05f, 0.05f});
        gear.Add<SpriteRenderer>();
        u.Forwardspr = Lamp("GearForward", Forward);
        u.Reversespr = Lamp("GearReverse", Reverse);
        u._Traindirection = Label(gear, "Direction", {0, 0.02f, -0.1f}, "F", hud::TitleSize);
        Label(gear, "GearLabel", {0, -0.5f, -0.1f}, "GEAR", hud::SmallSize);
        u.Gearobj = gear;
        u.Gearbutton = ColliderOf(gear);
    }

    void Texts(ObjectBuilder& root, UIcontrols& u) {
        u.TimerText = Label(root, "TimerText", {0, 4.3f, 0}, "00:00", hud::TitleSize);
        u._Fillamount = Label(root, "Fillamount", {0, 3.35f, 0}, "0", hud::BodySize);
        auto bar = root.Child("StopMeter").At({-1.5f, 2.85f, 0});
        auto fill = bar.Child("Fillbar").Scale({0, 0.2f, 1});
        hud::Plate(fill, "Bar", {0.5f, 0, 0}, {1, 1}, Meter).Scale({3, 1, 1});
        u.Fillbar = Ref<Transform>(&fill.GetTransform());
        const Color hint = kit::colour::Hint;
        u._GotoNextStationobj = Label(root, "GotoNextStation", {0, 1.5f, 0}, "", hud::BodySize);
        u._TargetReachedobj = Label(root, "TargetReached", {0, 1.5f, 0}, "", hud::TitleSize);
        u._MissionSkipped =
            Label(root, "MissionSkipped", {0, 1.5f, 0}, "STATION MISSED", hud::TitleSize);
        u._passengerstext = Label(root, "PassengersText", {0, 0.8f, 0}, "PASSENGERS ARE BOARDING");
        u.Attachenginetextobj = Label(root, "AttachEngineText", {0, 2.2f, 0},
                                      "REVERSE ONTO THE COACHES", hud::BodySize, false, hint);
        // Its moment is the junction ahead: it goes by itself, like the other hints.
        u.Decideyourwaytext = Label(root, "DecideYourWay", {0, 1.6f, 0},
                                    "DECIDE YOUR WAY AT THE JUNCTION", hud::BodySize, false, hint);
        ObjectBuilder(u.Decideyourwaytext->Object()).With<Disableit>([](Disableit& d) {
            d.Timetodisable = 4;
        });
        u.Stationreachindication = Hint(root, "StationReachHint", "STATION AHEAD: SLOW DOWN");
        u.Trainjunctionindication = Hint(root, "TrainJunctionHint", "TRAIN AHEAD");
        u.Trackjunctionindication = Hint(root, "TrackJunctionHint", "JUNCTION AHEAD");
    }

    // A hint shown by a trigger that hides itself after 2 s.
    Ref<SceneObject> Hint(ObjectBuilder& root, const std::string& name, const std::string& text) {
        auto hint = root.Child(name).At({0, -2.5f, 0}).Active(false);
        hint.Add<TextMesh>(text, kit::colour::Hint, hud::BodySize).Add<Disableit>();
        hint.Get<TextMesh>()->SetOutline(kit::colour::Outline);
        return hint;
    }

    // The resume page's button calls the page, bound once both exist.
    void WireLate() {
        if (resume.button && resume.page) resume.button->Bind(resume.page, "Resumebuttonclicked");
        if (resume.home && parts.controls) resume.home->Bind(parts.controls, "PauseHomeClicked");
    }

    bool tutorial;
    Ref<Camera> cam;
    HudParts parts;
    hudparts::ResumeParts resume;
};

}  // namespace

HudParts Hud::Build(bool tutorial) {
    return Making(tutorial).Run();
}

}  // namespace content
