// Sections: the page and its items; the sounds; the backdrop and its camera; the loading panel.
#include "content/scenes/menu/MenuPageContent.h"

#include <array>
#include <string>

#include "content/ui/Kit.h"
#include "frontend/Menumove.h"
#include "frontend/Menupage.h"
#include "frontend/Showcoins.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Button.h"
#include "platform/present/Camera.h"
#include "platform/present/ClipSynth.h"
#include "platform/present/Image.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/UIRect.h"

namespace content {

using namespace platform;

namespace {

constexpr float CoverSize = 4000;  // past the edges of any screen shape
constexpr Color LoadingBack{0.05f, 0.07f, 0.12f, 1};
constexpr Vector3 BackdropAt{0, 0, 150};  // in front of the menu camera at the origin
constexpr int Rays = 12;
// The rays alternate between these two by index. An even ray count keeps neighbours different all
// the way round; with an odd one the last and first would match.
constexpr Color RayColours[2] = {{0.16f, 0.3f, 0.55f}, {0.22f, 0.4f, 0.68f}};
constexpr Color DiscColour{0.08f, 0.14f, 0.3f};

// One row per menu button. The method is the name of a handler on the page component, given as a
// string that the compiler can't check.
struct ItemButton {
    const char* name;
    const char* label;
    const char* method;
    Vector3 at;
    Vector2 size;
    kit::Role role;
};

// Every item is a child of the page, so it drops in and out with the others.
constexpr std::array<ItemButton, 6> Buttons = {{
    {"Playbtn", "PLAY", "ShowUpgradepage", {0, 30, 0}, {360, 120}, kit::Role::Primary},
    {"Levelsbtn", "LEVELS", "ShowLevelSelection", {0, -110, 0}, {300, 96}, kit::Role::Secondary},
    {"Settingsbtn",
     "SETTINGS",
     "ShowSettingsPage",
     {-470, -280, 0},
     {240, 96},
     kit::Role::Secondary},
    {"Achievementsbtn",
     "ACHIEVEMENTS",
     "Showachievements",
     {-160, -280, 0},
     {280, 96},
     kit::Role::Secondary},
    {"Leaderboardbtn",
     "LEADERBOARD",
     "Showleaderboard",
     {160, -280, 0},
     {280, 96},
     kit::Role::Secondary},
    {"Ratebtn", "RATE US", "Showratingnow", {470, -280, 0}, {240, 96}, kit::Role::Secondary},
}};

// Adds the title, the coin display and the six buttons to the page and lists each in Allobjs,
// eight entries in that order. An item left out of the list would not move with the others.
void Items(const ObjectBuilder& page, Menupage& menu) {
    Ref<Text> title = kit::Label(page, {.name = "Title",
                                        .text = "TRAIN DRIVER",
                                        .at = {0, 210, 0},
                                        .size = kit::TitleSize * 2,
                                        .colour = kit::colour::Gold,
                                        .box = {1000, 0}});
    menu.Allobjs.push_back(&title->Object());
    Ref<Text> amount = kit::Coins(page, "Coins", {470, 300, 0}, "0");
    // kit::Coins returns the text, but the whole display is its parent. The component and the list
    // entry go on the parent, so that the amount and its surroundings move as one.
    SceneObject& coins = *amount->Object().ParentObject();
    coins.AddComponent<Showcoins>()->_Currettext = amount;
    menu.Allobjs.push_back(&coins);
    Ref<Menupage> target(&menu);
    for (const ItemButton& b : Buttons) {
        auto button = kit::UiButton(
            page, {.name = b.name, .label = b.label, .at = b.at, .size = b.size, .role = b.role});
        button.Get<Button>()->Bind(target, b.method);
        menu.Allobjs.push_back(button);
    }
}

// A single note of 0.08 seconds. The span points at a local variable, so the notes have to be read
// before this function returns.
AudioClip Click(const char* name, float hz) {
    const Note note{hz, 0.08f};
    return ClipSynth::Jingle(name, std::span<const Note>(&note, 1));
}

// Twelve entries of pitch and seconds, 4.5 seconds in all. The entries with pitch 0 are rests, and
// the last leaves a 0.6 second gap before the loop starts again.
AudioClip Music() {
    static const Note tune[] = {{392, 0.3f}, {494, 0.3f}, {587, 0.3f}, {494, 0.3f},
                                {440, 0.3f}, {523, 0.3f}, {659, 0.6f}, {0, 0.3f},
                                {587, 0.3f}, {494, 0.3f}, {392, 0.6f}, {0, 0.6f}};
    return ClipSynth::Jingle("MenuMusic", tune);
}

void Sounds(Menupage& menu) {
    auto sounds = platform::Build("MenuSounds");
    // Puts each source on a child object of its own and returns the reference for the page's
    // field. Settings not named in a call keep their defaults.
    auto source = [&](const char* name, AudioSourceSettings s) {
        return sounds.Child(name).Add<AudioSource>(s).Get<AudioSource>();
    };
    menu.Buttonsound = source("Buttonsound", {.clip = Click("ButtonClick", 880)});
    menu.Bgsound = source("Bgsound", {.clip = Music(), .volume = 0.5f, .loop = true});
    menu.Selectionbuttonsound = source("Selectionbuttonsound", {.clip = Click("Selection", 660)});
    // The two train sounds ask to play on awake. The first is a horn that doesn't set loop, the
    // second a hum that repeats.
    menu.Trainpassound1 =
        source("Trainpassound1",
               {.clip = ClipSynth::Horn("TrainPass1", 1.5f), .volume = 0.4f, .playOnAwake = true});
    menu.Trainpasssound2 =
        source("Trainpasssound2", {.clip = ClipSynth::EngineHum("TrainPass2", 45, 3),
                                   .volume = 0.3f,
                                   .loop = true,
                                   .playOnAwake = true});
}

// A sunburst facing the camera: the body's own x axis points back at the camera, so the
// torque about it turns the rays in the picture's plane.
void Backdrop(MenuParts& parts) {
    parts.menucam = platform::Build("Menucam").Add<Camera>(
        CameraSettings{.fieldOfView = 60, .farClip = 400, .depth = 0});
    // The yaw of 90 degrees points the local x axis at the camera, so a larger local x is nearer
    // to it. The disc at -1 lies at depth 151 and the blades at 2 lie at 148, in front of it.
    auto backdrop = platform::Build("MenuBackdrop")
                        .Layer(Menumove::BackdropLayer)
                        .At(BackdropAt)
                        .Euler({0, 90, 0});
    // Without gravity the backdrop stays where it is placed, and the angular drag lets a spin die
    // away.
    backdrop.Add<RigidBody>(RigidBodyDef{.mass = 1, .angularDrag = 2.5f, .useGravity = false})
        .Add<BoxCollider>(BoxColliderDef{.size = {1, 240, 240}})
        .Add<Menumove>();
    // At a distance of 150 a 60 degree view reaches about 87 units from its centre, so the disc's
    // 240 each way covers it with room for wide screens.
    backdrop.Child("Disc")
        .At({-1, 0, 0})
        .Scale({0.2f, 480, 480})
        .Add<MeshRenderer>(PrimitiveShape::Cube, DiscColour);
    for (int i = 0; i < Rays; ++i) {
        // Each arm is an empty pivot turned about the shared x axis, 30 degrees further than the
        // one before.
        auto arm = backdrop.Child("Ray" + std::to_string(i))
                       .Euler({static_cast<float>(i) * 360.0f / Rays, 0, 0});
        // A blade 180 long centred at 90 starts at the hub and reaches outwards, so turning the
        // arm sweeps it round the centre.
        arm.Child("Blade")
            .At({2, 0, 90})
            .Scale({0.5f, 24, 180})
            .Add<MeshRenderer>(PrimitiveShape::Cube, RayColours[i % 2]);
    }
}

// Made under the UI root and not under the page, and left out of Allobjs, so it doesn't move with
// the menu items. The backing carries the colour and the text is its child.
void Loading(MenuParts& parts, Menupage& menu) {
    auto loading = kit::Screen(parts.ui, "LoadinSet", 40);
    loading.Add<UIRect>(Vector2{CoverSize, CoverSize}).Add<Image>(Sprite{}, LoadingBack);
    kit::Label(loading, {.name = "Text", .text = "LOADING...", .size = kit::TitleSize});
    menu.LoadinSet = loading;
}

}  // namespace

// Needs parts.ui to be set beforehand and fills in parts.menucam and parts.menupage. The page
// component is filled inside the callback that adds it, and its reference is fetched once the
// items, sounds and loading panel are in place.
void MenuPageContent::Build(MenuParts& parts) {
    auto canvas = kit::Screen(parts.ui, "MenuCanvas", 0);
    auto page = canvas.Child("Menupage");
    page.Add<UIRect>(kit::Reference);
    page.With<Menupage>([&](Menupage& menu) {
        Items(page, menu);
        Sounds(menu);
        Backdrop(parts);
        Loading(parts, menu);
    });
    parts.menupage = page.Get<Menupage>();
}

}  // namespace content
