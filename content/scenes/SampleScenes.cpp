/*
 * Builds four demo screens in code, each a canvas with a title and a component whose handlers the
 * buttons call. A builder adds the component before it binds buttons to it, because a binding
 * needs the target as well as the handler's name. The in-game builder also makes three pop-ups on
 * a second canvas, each with its component on a page object and its panel built under that page.
 * Small helpers share the button grid, the coin label and the binding.
 */
#include "content/scenes/SampleScenes.h"

#include <string>

#include "content/scenes/PopUpParts.h"
#include "content/ui/Kit.h"
#include "liveops/InGameSample.h"
#include "liveops/LevelCompleteSample.h"
#include "liveops/LevelFailSample.h"
#include "liveops/LevelSelectionSample.h"
#include "liveops/MenuSample.h"
#include "liveops/PreLFPage.h"
#include "liveops/UpgradeSample.h"
#include "platform/core/Scenes.h"
#include "platform/present/Button.h"

namespace content {
namespace {

using namespace platform;

constexpr float Column = 300;  // between button columns
constexpr float RowStep = 116;

// A screen with its title and coin label at the top.
ObjectBuilder Page(const std::string& title) {
    auto canvas = kit::Screen(Build("SampleCanvas"), "Canvas", 10);
    kit::Label(canvas, {.name = "Title", .text = title, .at = {0, 300, 0}, .size = kit::TitleSize});
    return canvas;
}

// Made without text; the caller stores the returned reference in its component's CoinsTxt.
Ref<Text> CoinsLabel(const ObjectBuilder& canvas) {
    return kit::Label(canvas, {.name = "CoinsTxt", .at = {440, 300, 0}, .box = {360, 0}});
}

// Buttons in a grid of three columns from the top row down.
Vector3 Cell(int i) {
    // Integer division picks the row and the remainder the column, so i counts from 0. Cell 0 is
    // (-300, 160), cell 4 is (0, 44), and cell 9, the menu's last, is (-300, -188).
    return {(i % 3 - 1) * Column, 160 - (i / 3) * RowStep, 0};
}

// The handler is passed by name as a string, so the compiler can't catch a misspelling. Renaming a
// handler means changing the string here too.
ObjectBuilder Button(const ObjectBuilder& parent, const std::string& name, const std::string& label,
                     Vector3 at, const Ref<Behaviour>& target, const std::string& method,
                     kit::Role role = kit::Role::Secondary) {
    return popup::BoundButton(parent, {.name = name, .label = label, .at = at, .role = role},
                              target, method);
}

// Sits at the lower left, below the two rows of cells that the level and upgrade screens fill. The
// target must offer a handler named BackClick.
ObjectBuilder Back(const ObjectBuilder& canvas, const Ref<Behaviour>& target) {
    return Button(canvas, "BackBtn", "BACK", {-480, -280, 0}, target, "BackClick",
                  kit::Role::Danger);
}

void LevelComplete(const ObjectBuilder& canvas) {
    auto page = canvas.Child("LevelCompleteSample");
    // The component goes on the page object and not on the panel it is given as PopUp, so it stays
    // outside what it is told to control.
    Ref<LevelCompleteSample> lc = page.Add<LevelCompleteSample>().Get<LevelCompleteSample>();
    auto panel = popup::Panel(page, "LEVEL COMPLETE");
    lc->PopUp = panel;
    lc->CoinsTxt = kit::Coins(panel, "CoinsTxt", {0, 100, 0}, "1000");
    // The double-reward button takes the upper row at -40; retry and next share the row one
    // RowStep lower, at -156.
    const float y = -40;
    lc->DoubleRewardBtn = Button(panel, "DoubleRewardBtn", "DOUBLE", {0, y, 0}, lc,
                                 "WatchVideoDoubleReward", kit::Role::Primary);
    Button(panel, "RetryBtn", "RETRY", {-200, y - RowStep, 0}, lc, "RetryBtnClick");
    Button(panel, "NextBtn", "NEXT", {200, y - RowStep, 0}, lc, "NextBtnClick", kit::Role::Primary);
    popup::CloseButton(panel, lc);
}

void LevelFail(const ObjectBuilder& canvas) {
    auto page = canvas.Child("LevelFailSample");
    Ref<LevelFailSample> lf = page.Add<LevelFailSample>().Get<LevelFailSample>();
    auto panel = popup::Panel(page, "LEVEL FAILED");
    lf->PopUp = panel;
    Button(panel, "RetryBtn", "RETRY", kit::PanelActionAt(panel), lf, "RetryBtnClick",
           kit::Role::Primary);
    popup::CloseButton(panel, lf);
}

void PreLevelFail(const ObjectBuilder& canvas) {
    auto page = canvas.Child("PreLFPage");
    Ref<PreLFPage> pre = page.Add<PreLFPage>().Get<PreLFPage>();
    auto panel = popup::Panel(page, "OH NO");
    pre->PopUp = panel;
    pre->Desc = kit::Label(panel, {.name = "Desc", .at = {0, 80, 0}});
    // Continue and watch-to-continue are placed at the same spot, so they overlap whenever both
    // are active. The component gets a reference to each of them, which lets it treat them
    // separately.
    const Vector3 action = kit::PanelActionAt(panel);
    pre->ContinueBtn = Button(panel, "ContinueBtn", "CONTINUE", action, pre, "ContinueBtnClick",
                              kit::Role::Primary);
    pre->WatchToContinueBtn = Button(panel, "WatchToContinueBtn", "WATCH TO CONTINUE", action, pre,
                                     "WatchVideoBtnClick", kit::Role::Primary);
    // Unlike the other two pop-ups, this one keeps the close button, as its component has a field
    // for it.
    pre->CloseBtn = popup::CloseButton(panel, pre);
}

}  // namespace

// Hands over the builders as functions under their scene names and builds nothing itself. Code
// that loads a scene by name has to use these exact strings.
void SampleScenes::Register() {
    Scenes::Add("MenuSample", BuildMenu);
    Scenes::Add("LevelSelectionSample", BuildLevelSelection);
    Scenes::Add("UpgradeSample", BuildUpgrade);
    Scenes::Add("InGameSample", BuildInGame);
}

void SampleScenes::BuildMenu() {
    BuildScope scope;
    auto canvas = Page("MENU SAMPLE");
    Ref<MenuSample> menu = canvas.Add<MenuSample>().Get<MenuSample>();
    menu->CoinsTxt = CoinsLabel(canvas);
    // Label and handler name, in grid order. The object name is the handler name plus "Btn", such
    // as "PlayClickBtn", so a handler listed twice would give two objects the same name.
    const std::pair<const char*, const char*> buttons[] = {
        {"PLAY", "PlayClick"},
        {"WATCH VIDEO", "WatchVideo"},
        {"REWARD VIDEO", "ShowRewardVideoAd"},
        {"SHOW AD", "ShowAd"},
        {"SUBMIT SCORE", "SubmitScore"},
        {"LEADERBOARDS", "LBClick"},
        {"ACHIEVEMENTS", "ACHClick"},
        {"MORE GAMES", "MoreGamesClick"},
        {"FB LOGIN", "FBLoginClick"},
        {"FB SHARE", "FBShareClick"},
    };
    // The index sets the cell and also makes the first entry the primary button, so reordering the
    // table moves that emphasis.
    int i = 0;
    for (auto [label, method] : buttons) {
        Button(canvas, std::string(method) + "Btn", label, Cell(i), menu, method,
               i == 0 ? kit::Role::Primary : kit::Role::Secondary);
        ++i;
    }
}

void SampleScenes::BuildLevelSelection() {
    BuildScope scope;
    auto canvas = Page("LEVEL SELECTION");
    Ref<LevelSelectionSample> ls = canvas.Add<LevelSelectionSample>().Get<LevelSelectionSample>();
    ls->CoinsTxt = CoinsLabel(canvas);
    for (int level = 1; level <= LevelButtons; ++level) {
        auto b = kit::UiButton(canvas, {.name = "Level" + std::to_string(level),
                                        .label = "LEVEL " + std::to_string(level),
                                        .at = Cell(level - 1)});
        // All level buttons share one handler and differ by the number bound to them. That number
        // starts at 1 while cells start at 0, hence level - 1 for the place: level 5 goes to cell
        // 4.
        b.Get<platform::Button>()->Bind(ls, "LevelClick", level);
    }
    // Cell(LevelButtons) is the first free cell after the levels. With 5 levels that is cell 5, at
    // (300, 44), and it moves along if the count changes.
    Button(canvas, "WatchVideoBtn", "WATCH VIDEO", Cell(LevelButtons), ls, "WatchVideo",
           kit::Role::Primary);
    Back(canvas, ls);
}

void SampleScenes::BuildUpgrade() {
    BuildScope scope;
    auto canvas = Page("UPGRADE");
    Ref<UpgradeSample> up = canvas.Add<UpgradeSample>().Get<UpgradeSample>();
    up->CoinsTxt = CoinsLabel(canvas);
    for (int car = 1; car <= CarButtons; ++car) {
        auto b = kit::UiButton(canvas, {.name = "Car" + std::to_string(car),
                                        .label = "CAR " + std::to_string(car),
                                        .at = Cell(car - 1)});
        // The car number, from 1, is the handler's argument, as with the levels. The three cars
        // fill the top row, and the video button starts the next one.
        b.Get<platform::Button>()->Bind(up, "CarClick", car);
    }
    Button(canvas, "WatchVideoBtn", "WATCH VIDEO", Cell(CarButtons), up, "WatchVideo",
           kit::Role::Primary);
    Back(canvas, up);
}

void SampleScenes::BuildInGame() {
    BuildScope scope;
    auto canvas = Page("IN GAME");
    // The pop-ups first: they register and hide themselves before the level's buttons exist.
    auto popUps = kit::Screen(Build("SamplePopUps"), "PopUps", 20);
    LevelComplete(popUps);
    PreLevelFail(popUps);
    LevelFail(popUps);
    auto level = canvas.Child("InGame");
    Ref<InGameSample> game;
    // The component needs both buttons and both buttons need the component as their target. The
    // buttons are therefore made unbound, handed to the component, and bound once it can be
    // fetched.
    auto lc = kit::UiButton(canvas, {.name = "LCBtn", .label = "COMPLETE", .at = {-200, -200, 0}});
    auto lf = kit::UiButton(
        canvas,
        {.name = "LFBtn", .label = "FAIL", .at = {200, -200, 0}, .role = kit::Role::Danger});
    level.With<InGameSample>([&](InGameSample& g) {
        g.LCBtn = lc;
        g.LFBtn = lf;
    });
    game = level.Get<InGameSample>();
    game->LvlNo = kit::Label(canvas, {.name = "LvlNo", .at = {0, 160, 0}, .size = kit::TitleSize});
    lc.Get<platform::Button>()->Bind(game, "LCClick");
    lf.Get<platform::Button>()->Bind(game, "LFClick");
}

}  // namespace content
