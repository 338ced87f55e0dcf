/*
 * Builds two advert pages and wires their buttons to the components that run them. In both, the
 * component is added first, because the buttons bind to it and it receives handles to the objects
 * made afterwards. No picture is set here: the images start without a sprite argument.
 */
#include "content/scenes/LiveOpsAdverts.h"

#include <string>

#include "content/scenes/PopUpParts.h"
#include "content/ui/Kit.h"
#include "liveops/LCMoreGames.h"
#include "liveops/MenuAdPage.h"
#include "platform/present/Button.h"
#include "platform/present/Image.h"
#include "platform/present/UIRect.h"

namespace content {

using namespace platform;

namespace {
constexpr Vector2 AdvertSize{1120, 630};  // 16:9, inside the safe margin of the reference screen
// Fits the 640 by 440 more-games panel with 60 units free on each side.
constexpr Vector2 TileSize{520, 292};
}  // namespace

void LiveOpsAdverts::MenuAd(const ObjectBuilder& canvas) {
    auto page = canvas.Child("MenuAdPage");
    Ref<MenuAdPage> ad = page.Add<MenuAdPage>().Get<MenuAdPage>();
    kit::DimLayer(page).Add<Button>();
    auto picture = page.Child("MenuAdImg").Add<UIRect>(AdvertSize).Add<Image>().Add<Button>();
    picture.Get<Button>()->Bind(ad, "MenuAdClick");
    ad->MenuAdImg = picture.Get<Image>();
    // Offsets count from the page's centre, as the picture's do, so the button's centre lies at
    // (520, 275), 40 units in from the picture's top-right corner.
    ad->CloseBtn = popup::BoundButton(page,
                                      {.name = "CloseBtn",
                                       .label = "X",
                                       .at = {AdvertSize.x / 2 - 40, AdvertSize.y / 2 - 40, 0},
                                       .size = {kit::MinButton, kit::MinButton},
                                       .role = kit::Role::Danger},
                                      ad, "Close");
}

void LiveOpsAdverts::MoreGames(const ObjectBuilder& root) {
    auto screen = kit::Screen(root, "LCMoreGames", 45);
    Ref<LCMoreGames> games = screen.Add<LCMoreGames>().Get<LCMoreGames>();
    auto panel = kit::Panel(
        screen, {.name = "Panel", .title = "MORE GAMES", .at = {0, -60, 0}, .size = {640, 440}});
    // The tiles all lie on the same spot, so two active at once would cover each other. Each
    // passes its own k to MGBtnClick and is pushed in the same order, so the argument is also the
    // tile's index in MGList; keep the two in step.
    for (int k = 0; k < TileCount; ++k) {
        auto tile = panel.Child("Tile" + std::to_string(k))
                        .At({0, -20, 0})
                        .Add<UIRect>(TileSize)
                        .Add<Image>()
                        .Add<Button>();
        tile.Get<Button>()->Bind(games, "MGBtnClick", k);
        games->MGList.push_back(tile.Object());
    }
    // 320 and 220 are half the panel's size above, so a new panel size needs new numbers here.
    popup::BoundButton(panel,
                       {.name = "CloseBtn",
                        .label = "X",
                        .at = {320 - 56, 220 - 56, 0},
                        .size = {kit::MinButton, kit::MinButton},
                        .role = kit::Role::Danger},
                       games, "Close");
}

}  // namespace content
