// The tutorial level's two prompt groups. Every prompt sits on one banner above the middle of
// the screen, in the hint colour with an outline, and carries an arrow at the control its step
// asks for, so a newcomer sees where to put a finger.
#include <optional>

#include "content/scenes/HudParts.h"
#include "content/ui/Kit.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/TextMesh.h"
#include "sim/Controlsdrag.h"

namespace content::hudparts {

using namespace platform;

namespace {

namespace hud = kit::hud;

// Over the coupling hint's place: while a step shows, its opaque banner hides that hint, so
// one message shows at a time.
constexpr Vector3 PromptAt{0, 2.2f, -0.5f};
constexpr Color Banner{0.07f, 0.09f, 0.15f, 1};
constexpr Vector2 BannerSize{12.5f, 0.85f};

// Where on the HUD each step's control is (HUD root units), and the arrow's turn to it.
struct Aim {
    Vector3 at;
    float degrees;
};
constexpr Aim AtGear{{4.3f, -3.95f, 0}, 90};
constexpr Aim AtThrottle{{7.4f, -0.75f, 0}, 0};
constexpr Aim AtSlider{{0.9f, -3.1f, 0}, 0};
constexpr Aim AtView{{-6.25f, 3.95f, 0}, -90};

ObjectBuilder Prompt(ObjectBuilder& group, const char* name, const char* text,
                     std::optional<Aim> aim, bool active) {
    auto prompt = group.Child(name).At(PromptAt).Active(active);
    prompt.Add<TextMesh>(text, kit::colour::Hint, hud::BodySize);
    prompt.Get<TextMesh>()->SetOutline(kit::colour::Outline);
    hud::Plate(prompt, "Banner", {0, 0, 0.1f}, BannerSize, Banner);
    if (aim) hud::Arrow(prompt, "Arrow", aim->at - PromptAt, aim->degrees);
    return prompt;
}

}  // namespace

void Tutorials(ObjectBuilder& root, UIcontrols& u) {
    auto first = root.Child("Tutorialobj").Active(false);
    auto text = [&](const char* name, const char* words, std::optional<Aim> aim) {
        return Prompt(first, name, words, aim, false).Get<TextMesh>();
    };
    Ref<Controlsdrag> throttle =
        u.Verticalset ? u.Verticalset->GetComponent<Controlsdrag>() : Ref<Controlsdrag>();
    first.With<Tutorial>([&](Tutorial& t) {
        t.Swipetochangecameratext = text("SwipeText", "SWIPE TO TURN THE CAMERA", std::nullopt);
        t.Reversenow = text("ReverseText", "TAP GEAR TO SELECT REVERSE", AtGear);
        t.Reversaccelaratetext = text("AccelerateText", "PUSH THE THROTTLE UP", AtThrottle);
        t.Forwardnowtext = text("ForwardText", "TAP GEAR TO SELECT FORWARD", AtGear);
        t.Turntext = text("TurnText", "SLIDE RIGHT TO SWITCH TRACK", AtSlider);
        t.Deaccelnow = text("BrakeText", "PULL THE THROTTLE DOWN TO BRAKE", AtThrottle);
        t.Pausebtn = u.Pausebtn;
        t.Camerabtn = u.Camerabtn;
        t.Horizontalcontrol = u.Turncollider;
        t.Verticalcontrol = u.Accelcollider;
        t.Gearcontrol = u.Gearbutton;
        t.Mapbutton = u.Mapbutton->GetComponent<Collider>();
        t._Controlsdragobj = throttle;
    });
    // The cab's levers are in the world, in front of the cab camera; only the view button is
    // on the HUD.
    auto cab = root.Child("Tutorialobj2").Active(false);
    auto step = [&](const char* name, const char* words, std::optional<Aim> aim) {
        return Prompt(cab, name, words, aim, true).Object();
    };
    cab.With<TutorialControls3d>([&](TutorialControls3d& t) {
        t.Cameratext = step("CameraText", "TAP VIEW TO ENTER THE CAB", AtView);
        t.Geartext = step("GearText", "PUSH THE GEAR LEVER FORWARD", std::nullopt);
        t.Acceltext = step("AccelText", "PUSH THE THROTTLE LEVER UP", std::nullopt);
        t.Turntext = step("TurnText", "TURN THE TRACK LEVER LEFT", std::nullopt);
        t.Deacceltext = step("BrakeText", "PULL THE THROTTLE LEVER DOWN", std::nullopt);
    });
    u.Tutorialobj = first;
    u.Tutorialobj2 = cab;
}

}  // namespace content::hudparts
