/*
 * Builds three pop-ups on one canvas, each as a page object that carries its component, with a
 * panel inside it. Every builder adds the component first, then makes the parts, binds the buttons
 * to it by method name and stores in it the handles it needs. The three share no objects except
 * the canvas. Rate and share close through an "X", while the exit dialog offers only YES and NO.
 */
#include "content/scenes/LiveOpsPopUps.h"

#include <string>

#include "content/scenes/PopUpParts.h"
#include "content/ui/Kit.h"
#include "liveops/ExitPopUp.h"
#include "liveops/RatePage.h"
#include "liveops/SharePage.h"
#include "platform/present/Button.h"
#include "platform/present/Image.h"
#include "platform/present/UIRect.h"

namespace content {
namespace {

using namespace platform;

constexpr float StarSize = 96;  // a thumb target each
// Centre to centre, which leaves 24 units between neighbouring stars.
constexpr float StarStep = 120;

void Rate(const ObjectBuilder& canvas) {
    auto page = canvas.Child("RatePage");
    Ref<RatePage> rate = page.Add<RatePage>().Get<RatePage>();
    auto panel = popup::Panel(page, "RATE US");
    rate->Desc = kit::Label(panel, {.name = "Desc",
                                    .text = "Enjoying the ride? Tap the stars!",
                                    .at = {0, 120, 0},
                                    .box = {680, 0}});
    auto row = panel.Child("Stars").At({0, 10, 0});
    row.Add<UIRect>(Vector2{StarStep * LiveOpsPopUps::StarCount, StarSize});
    for (int i = 0; i < LiveOpsPopUps::StarCount; ++i) {
        // Centres the row on zero: with five stars the middle index is 2, so star 0 sits at -240,
        // star 2 at 0 and star 4 at 240.
        const float x = (i - (LiveOpsPopUps::StarCount - 1) / 2.0f) * StarStep;
        auto star = row.Child("Star" + std::to_string(i + 1)).At({x, 0, 0});
        star.Add<UIRect>(Vector2{StarSize, StarSize})
            .Add<Image>(kit::StarSprite(false))
            .Add<Button>();
        // The click passes 1 to 5, while FillStars counts from 0: a click with value n belongs to
        // entry n - 1.
        star.Get<Button>()->Bind(rate, "StarClick", i + 1);
        // The lit picture is a child laid over the unlit one at the same size, so switching it on
        // or off changes the look while the star's button stays in place. It starts off, so no
        // star is lit at first.
        auto lit = star.Child("Fill").Active(false);
        lit.Add<UIRect>(Vector2{StarSize, StarSize}).Add<Image>(kit::StarSprite(true));
        rate->FillStars.push_back(lit);
    }
    const Vector3 action = kit::PanelActionAt(panel);
    rate->RateBtn = popup::BoundButton(
        panel, {.name = "RateBtn", .label = "RATE", .at = action, .size = {320, 110}}, rate,
        "RateClick");
    // Takes the same place and size as RATE. Both are left active here, so the component has to
    // show one at a time through the two handles.
    rate->ThankYouBtn = popup::BoundButton(panel,
                                           {.name = "ThankYouBtn",
                                            .label = "THANK YOU",
                                            .at = action,
                                            .size = {320, 110},
                                            .role = kit::Role::Secondary},
                                           rate, "ThankYouClick");
    popup::CloseButton(panel, rate);
    // The component sits on the page, but PopUp is the panel inside it, without the dim layer.
    rate->PopUp = panel;
}

void Share(const ObjectBuilder& canvas) {
    auto page = canvas.Child("SharePage");
    Ref<SharePage> share = page.Add<SharePage>().Get<SharePage>();
    auto panel = popup::Panel(page, "SHARE");
    share->Desc = kit::Label(panel, {.name = "Desc",
                                     .text = "Share the game with your friends!",
                                     .at = {0, 60, 0},
                                     .box = {680, 0}});
    popup::BoundButton(
        panel,
        {.name = "ShareBtn", .label = "SHARE", .at = kit::PanelActionAt(panel), .size = {320, 110}},
        share, "ShareClick");
    share->CloseBtn = popup::CloseButton(panel, share);
    share->PopUp = panel;
}

// The watcher stays active in every scene; only its dialog "ExitInNoNet" opens and closes.
void Exit(const ObjectBuilder& canvas) {
    auto watcher = canvas.Child("ExitPopUp");
    Ref<ExitPopUp> exit = watcher.Add<ExitPopUp>().Get<ExitPopUp>();
    // A child of the watcher, so that closing the dialog does not switch off the component that
    // has to open it again.
    auto dialog = watcher.Child("ExitInNoNet");
    auto panel = popup::Panel(dialog, "EXIT");
    kit::Label(panel, {.name = "Desc",
                       .text = "Do you really want to quit the game?",
                       .at = {0, 60, 0},
                       .box = {680, 0}});
    const Vector3 action = kit::PanelActionAt(panel);
    // YES and NO sit 170 units either side of the panel's action point, so their centres are 340
    // apart.
    exit->YesBtn = popup::BoundButton(panel,
                                      {.name = "YesBtn",
                                       .label = "YES",
                                       .at = {action.x - 170, action.y, 0},
                                       .role = kit::Role::Danger},
                                      exit, "YesClick");
    exit->NoBtn = popup::BoundButton(
        panel, {.name = "NoBtn", .label = "NO", .at = {action.x + 170, action.y, 0}}, exit,
        "NoClick");
    exit->PopUp = panel;
    exit->ExitInNoNet = dialog;
}

}  // namespace

void LiveOpsPopUps::Build(const ObjectBuilder& canvas) {
    Rate(canvas);
    Share(canvas);
    Exit(canvas);
}

}  // namespace content
