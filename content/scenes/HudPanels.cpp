// The HUD's modal panels (level complete, level fail, pause, loading) and the resume page, each
// on a backdrop over a dimmed world, from the UI kit. The panels lie in front of the driving
// controls, which the HUD hides while a panel shows.
#include "content/scenes/CompleteStars.h"
#include "content/scenes/HudParts.h"
#include "content/scenes/PanelArrive.h"
#include "content/ui/Kit.h"
#include "level/Canvashandler.h"
#include "level/Resumepage.h"
#include "level/UIcontrols.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Image.h"
#include "platform/present/Text.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"

namespace content::hudparts {

using namespace platform;

namespace {

namespace hud = kit::hud;

// Width and height in HUD units, shared by the buttons of the action rows so that they match from
// panel to panel.
constexpr Vector2 WideButton{2.9f, 1.35f};
constexpr float ActionY = -3.0f;  // the panels' action row

// Puts the audio source on the panel object itself and returns the builder, so the caller can go
// on adding components to the same object.
ObjectBuilder WithJingle(ObjectBuilder panel, const char* clip) {
    panel.Add<AudioSource>(AudioSourceSettings{.clip = AudioClip::Create(clip, 3)});
    return panel;
}

// The complete panel's screen-UI figure set: written by the HUD with the same values as the
// panel's rows, and kept hidden so the panel shows each figure once.
void SecondFigures(ObjectBuilder& complete, UIcontrols& u) {
    auto figures = complete.Child("CompleteFigures")
                       .Add<Canvas>(CanvasMode::Overlay, 1)
                       .Add<CanvasScaler>(kit::Reference)
                       .Add<UIHitTester>();
    // Added after the canvas, scaler and hit tester, because it takes its references to all three
    // from this object.
    figures.With<Canvashandler>([&](Canvashandler& c) {
        c._Thiscanvas = figures.Get<Canvas>();
        c._Thiscanvasscaler = figures.Get<CanvasScaler>();
        c._Thisgraphicraycaster = figures.Get<UIHitTester>();
    });
    // Makes one hidden text and returns its reference. Each text is inactive by itself while the
    // canvas object stays active, so showing the complete panel doesn't bring these figures up
    // with it.
    auto text = [&](const char* name) {
        return figures.Child(name)
            .Active(false)
            .Add<UIRect>(Vector2{300, 40})
            .Add<Text>("", kit::colour::TextLight, kit::BodySize)
            .Get<Text>();
    };
    u.Totalstationtext = text("TotalStations");
    u.Totaltimetravelledtext = text("TotalTime");
    u.Totalpassengertravelledtext = text("TotalPassengers");
    u.Totalrewardtext = text("TotalReward");
}

// One set of figures, labelled: the stars, then time, stops, passengers and the reward.
void Complete(ObjectBuilder& root, UIcontrols& u) {
    // Built inactive, so nothing shows until the panel is activated through the reference stored
    // in u.Levelcomplete.
    auto complete = hud::Panel(root, "Levelcomplete", "LEVEL COMPLETE").Active(false);
    WithJingle(complete, "LevelCompleteJingle").Add<PanelArrive>();
    auto stars = hud::Stars(complete, {0, 1.95f, -0.15f});
    // The star objects go to the behaviour on this same panel, so their lighting runs only while
    // the panel is active.
    complete.With<CompleteStars>([&](CompleteStars& s) { s.Lit = stars; });
    // The four rows stand 0.8 apart, from 0.65 down to −1.75, which leaves 1.25 between the last
    // one and the centre of the action row at −3. A further row at the same step would run into
    // the button.
    u.Totaltimetext = hud::Row(complete, "Time", "TIME", 0.65f);
    u.NoofStopstext = hud::Row(complete, "Stops", "STOPS", -0.15f);
    u.Noofpassengerstext = hud::Row(complete, "Passengers", "PASSENGERS", -0.95f);
    u.Rewardtext = hud::Row(complete, "Reward", "REWARD", -1.75f);
    // The coin shares the reward row's height. White leaves the picture's colours untinted, and
    // the scale of about 0.39 brings a picture 1.28 units wide down to 0.5.
    hud::Plate(complete, "Coin", {1.2f, -1.75f, -0.2f}, {0.5f, 0.5f}, Color::White())
        .Set<SpriteRenderer>([](SpriteRenderer& r) { r.SetSprite(kit::CoinSprite()); })
        .Scale({0.5f / 1.28f, 0.5f / 1.28f, 1});
    // The tap dispatch goes by the object's name, here "Next"; the label can be reworded freely,
    // the name can't.
    hud::Button(complete, "Next", {0, ActionY, -0.2f}, "NEXT", WideButton, kit::Role::Primary);
    u.Levelcomplete = complete;
    SecondFigures(complete, u);
}

void Fail(ObjectBuilder& root, UIcontrols& u) {
    auto fail = hud::Panel(root, "Levelfail", "LEVEL FAILED").Active(false);
    WithJingle(fail, "LevelFailJingle").Add<PanelArrive>();
    hud::Label(fail, "Message", {0, 0.6f, -0.2f}, "TRY THE ROUTE AGAIN");
    // The names carry the panel's prefix, which keeps this retry and home apart from "Retry" and
    // "PauseHome" on the pause panel when a tap is dispatched.
    hud::Button(fail, "LevelfailHome", {-2.2f, ActionY, -0.2f}, "HOME", WideButton,
                kit::Role::Secondary);
    hud::Button(fail, "LevelfailRetry", {2.2f, ActionY, -0.2f}, "RETRY", WideButton,
                kit::Role::Primary);
    u.Levelfail = fail;
}

void Pause(ObjectBuilder& root, UIcontrols& u) {
    auto pause = hud::Panel(root, "Pauseset", "PAUSED").Active(false).Add<PanelArrive>();
    hud::Button(pause, "Resume", {0, 0.9f, -0.2f}, "RESUME", {4.2f, 1.5f}, kit::Role::Primary);
    hud::Button(pause, "Retry", {0, -0.9f, -0.2f}, "RETRY", WideButton, kit::Role::Secondary);
    // Raised by 0.3 to −2.7, so the three buttons at 0.9, −0.9 and −2.7 are evenly spaced by 1.8.
    hud::Button(pause, "PauseHome", {0, ActionY + 0.3f, -0.2f}, "HOME", WideButton,
                kit::Role::Danger);
    u.Pauseset = pause;
}

void Loading(ObjectBuilder& root, UIcontrols& u) {
    // Smaller than the other panels, with an empty title and no button, so it offers the player
    // nothing to press.
    auto loading = hud::Panel(root, "Loadingset", "", {7, 2.4f}).Active(false);
    hud::Label(loading, "Text", {0, 0, -0.2f}, "LOADING...", hud::TitleSize);
    u.Loadingset = loading;
}

}  // namespace

// Each helper hangs its panel under the root and fills its own fields of the HUD, so none depends
// on another having run.
void Panels(ObjectBuilder& root, UIcontrols& u) {
    Complete(root, u);
    Fail(root, u);
    Pause(root, u);
    Loading(root, u);
}

// Unlike the panels above, this is a screen-UI page with its own canvas. Its buttons are returned
// unbound, since the HUD binds them only once both the page and UIcontrols can be referred to.
ResumeParts ResumePage(ObjectBuilder& root, UIcontrols& u) {
    auto page = root.Child("Resumepage").Active(false);
    page.Add<Canvas>(CanvasMode::Overlay, 5)
        .Add<CanvasScaler>(kit::Reference, 0.5f)
        .Add<UIHitTester>();
    kit::DimLayer(page);
    auto panel = kit::Panel(page, {.name = "Panel", .size = {760, 460}});
    // The HUD keeps this reference, so the heading can be changed from its starting text.
    u._Resumepagetitletext = kit::Label(panel, {.name = "Title",
                                                .text = "CRASHED!",
                                                .at = {0, 150, 0},
                                                .size = kit::TitleSize,
                                                .colour = kit::colour::Hint});
    kit::Label(panel, {.name = "Offer", .text = "DRIVE ON WHERE YOU LEFT OFF", .at = {0, 40, 0}});
    // The video is the main action; without one the page is left for the fail panel.
    Vector3 action = kit::PanelActionAt(panel);
    // Centred on their positions, this button spans −120 to 340 and the home button −325 to −175.
    // That leaves a gap of 55 and keeps both inside the panel's half width of 380; a wider label
    // has little room to grow.
    auto watch = kit::UiButton(panel, {.name = "Watchvideobtn",
                                       .label = "WATCH A VIDEO TO CONTINUE",
                                       .at = {110, action.y, 0},
                                       .size = {460, kit::MinButton}});
    auto home = kit::UiButton(panel, {.name = "Resumehomebtn",
                                      .label = "HOME",
                                      .at = {-250, action.y, 0},
                                      .size = {150, kit::MinButton},
                                      .role = kit::Role::Secondary});
    // Comes last because it needs the finished watch button as well as the page's canvas, scaler
    // and hit tester.
    page.With<Resumepage>([&](Resumepage& r) {
        r.Watchvideobtn = watch;
        r._Thiscanvas = page.Get<Canvas>();
        r._Thiscanvasscaler = page.Get<CanvasScaler>();
        r._Thisgraphicraycaster = page.Get<UIHitTester>();
    });
    u.Resumepage = page;
    // The order matters: watch and home have the same type, so swapping them would still compile
    // and bind each button to the other's action.
    return {watch.Get<Button>(), home.Get<Button>(), page.Get<Resumepage>()};
}

}  // namespace content::hudparts
