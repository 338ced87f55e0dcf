#include "content/library/LibraryPanels.h"

#include <string>

#include "content/library/LibraryTemplate.h"
#include "content/ui/Kit.h"
#include "platform/present/Button.h"
#include "platform/present/Image.h"
#include "platform/present/RawImage.h"
#include "platform/present/Text.h"
#include "platform/present/UIRect.h"
#include "promo/QuitGameNormal.h"
#include "promo/UISdkInterstitial.h"
#include "promo/UISdkMoreGame.h"

namespace content {

using namespace platform;

namespace {

constexpr Vector2 TileSize{540, 150};
constexpr Vector2 SlideSize{860, 322};
constexpr float SlideStep = 892;  // the carousel's offsets: slide i sits at (i - 1) * step
constexpr Vector2 CloseSize{kit::MinButton, kit::MinButton};
constexpr Color PopAdBack{0.1f, 0.12f, 0.19f, 1};  // opaque, so the covers hide the strip

Ref<Button> ButtonOf(const ObjectBuilder& b) {
    return b.Get<Button>();
}

ObjectBuilder Picture(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                      Vector2 size) {
    auto picture = parent.Child(name).At(at);
    picture.Add<UIRect>(size).Add<RawImage>();
    return picture;
}

// A tile of the list: the game's icon, its title and its line of description.
Ref<SceneObject> Tile(const ObjectBuilder& list, int index, Vector3 at) {
    auto tile = list.Child("Tile" + std::to_string(index)).At(at);
    tile.Add<UIRect>(TileSize).Add<Image>(Sprite{}, kit::colour::Surface).Add<Button>();
    Picture(tile, "Icon", {-195, 0, 0}, {120, 120});
    kit::Label(tile, {.name = "Title", .at = {70, 30, 0}, .box = {370, 44}, .outline = false});
    kit::Label(tile, {.name = "Des",
                      .at = {70, -28, 0},
                      .size = kit::SmallSize,
                      .colour = kit::colour::Gold,
                      .box = {370, 36},
                      .outline = false});
    return tile;
}

Ref<SceneObject> MoreGamesList(const ObjectBuilder& screen) {
    auto panel =
        kit::Panel(screen, {.name = "MoreGamesPanel", .title = "MORE GAMES", .size = {1180, 660}});
    std::vector<Ref<SceneObject>> tiles;
    for (int i = 0; i < LibraryTemplate::Tiles; ++i) {
        tiles.push_back(
            Tile(panel, i, {i % 2 == 0 ? -285.0f : 285.0f, 120.0f - 175.0f * (i / 2), 0}));
    }
    auto close = kit::UiButton(panel, {.name = "Close",
                                       .label = "X",
                                       .at = {520, 262, 0},
                                       .size = CloseSize,
                                       .role = kit::Role::Danger});
    panel.With<UISdkMoreGame>([&](UISdkMoreGame& list) { list.allIconObj = tiles; });
    Ref<UISdkMoreGame> list = panel.Get<UISdkMoreGame>();
    // A button passes no object by binding: each tile's listener names its own tile.
    for (const Ref<SceneObject>& tile : tiles) {
        tile->GetComponent<Button>()->AddListener([list, tile] {
            if (list) list->ClickIconURL(tile);
        });
    }
    ButtonOf(close)->Bind(list, "OnBtnCloseClick");
    return panel;
}

// The strip of three slides behind a window of one, its edges hidden by two covers.
Ref<SceneObject> Strip(const ObjectBuilder& panel, UISdkInterstitial& c) {
    auto banner = panel.Child("Banner").At({0, 90, 0});
    banner.Add<UIRect>(SlideSize).Add<Button>();
    auto strip = banner.Child("Strip").At({SlideStep, 0, 0});
    strip.Add<UIRect>(SlideSize);
    for (int i = 0; i < 3; ++i) {
        c.pop_image.push_back(
            Picture(strip, "Slide" + std::to_string(i), {(i - 1) * SlideStep, 0, 0}, SlideSize)
                .Get<RawImage>());
    }
    c.content = Ref<Transform>(&strip.GetTransform());
    for (float side : {-1.0f, 1.0f}) {
        panel.Child(side < 0 ? "CoverLeft" : "CoverRight")
            .At({side * (SlideSize.x / 2 + 1000), 90, 0})
            .Add<UIRect>(Vector2{2000, SlideSize.y + 20})
            .Add<Image>(Sprite{}, PopAdBack);
    }
    return banner;
}

void GameOnShow(const ObjectBuilder& panel, UISdkInterstitial& c) {
    auto dot = [&](int i) {
        return panel.Child("Dot" + std::to_string(i))
            .At({(i - 2) * 40.0f, -92, 0})
            .Add<UIRect>(Vector2{22, 22})
            .Add<Image>()
            .Get<Image>();
    };
    c.dot1 = dot(1);
    c.dot2 = dot(2);
    c.dot3 = dot(3);
    c.pop_icon = Picture(panel, "Icon", {-300, -170, 0}, {96, 96}).Get<RawImage>();
    c.pop_name = kit::Label(panel, {.name = "Name", .at = {40, -150, 0}, .box = {560, 44}});
    c.pop_pinglun = kit::Label(panel, {.name = "Reviews",
                                       .at = {40, -192, 0},
                                       .size = kit::SmallSize,
                                       .colour = kit::colour::Gold,
                                       .box = {560, 32}});
}

Ref<SceneObject> PopAd(const ObjectBuilder& screen) {
    auto panel = kit::Panel(
        screen, {.name = "PopAdPanel", .title = "LEAVING? TRY OUR GAMES", .size = kit::Reference});
    panel.Set<Image>([](Image& i) { i.SetColor(PopAdBack); });
    Ref<SceneObject> banner;
    panel.With<UISdkInterstitial>([&](UISdkInterstitial& c) {
        banner = Strip(panel, c);
        GameOnShow(panel, c);
    });
    Ref<UISdkInterstitial> c = panel.Get<UISdkInterstitial>();
    banner->GetComponent<Button>()->Bind(c, "OpenBigURL");
    const float y = -282;
    ButtonOf(kit::UiButton(panel, {.name = "No",
                                   .label = "NO",
                                   .at = {-330, y, 0},
                                   .size = {260, kit::MinButton},
                                   .role = kit::Role::Secondary}))
        ->Bind(c, "QuitGame_BtnNo");
    ButtonOf(kit::UiButton(panel, {.name = "MoreGame",
                                   .label = "MORE GAMES",
                                   .at = {0, y, 0},
                                   .size = {260, kit::MinButton}}))
        ->Bind(c, "QuitGame_BtnMoreGame");
    ButtonOf(kit::UiButton(panel, {.name = "Yes",
                                   .label = "QUIT",
                                   .at = {330, y, 0},
                                   .size = {260, kit::MinButton},
                                   .role = kit::Role::Danger}))
        ->Bind(c, "QuitGame_BtnYes");
    auto close = kit::UiButton(panel, {.name = "Close",
                                       .label = "X",
                                       .at = {556, 288, 0},
                                       .size = CloseSize,
                                       .role = kit::Role::Danger});
    Ref<SceneObject> closeObj = close;
    ButtonOf(close)->AddListener([c, closeObj] {
        if (c) c->OnBtnCloseClick(closeObj);
    });
    return panel;
}

Ref<SceneObject> QuitDialog(const ObjectBuilder& screen) {
    auto panel =
        kit::Panel(screen, {.name = "QuitPanel", .title = "QUIT GAME?", .size = {800, 460}});
    kit::Label(panel, {.name = "Body",
                       .text = "Rate us, or find more of our games.",
                       .at = {0, 60, 0},
                       .box = {700, 0},
                       .outline = false});
    const float y = kit::PanelActionAt(panel).y;
    kit::UiButton(
        panel,
        {.name = "Rate", .label = "RATE US", .at = {-250, y, 0}, .size = {230, kit::MinButton}});
    kit::UiButton(panel, {.name = "More",
                          .label = "MORE GAMES",
                          .at = {0, y, 0},
                          .size = {230, kit::MinButton},
                          .role = kit::Role::Secondary});
    kit::UiButton(panel, {.name = "Quit",
                          .label = "QUIT",
                          .at = {250, y, 0},
                          .size = {230, kit::MinButton},
                          .role = kit::Role::Danger});
    kit::UiButton(panel, {.name = "Close",
                          .label = "X",
                          .at = {330, 160, 0},
                          .size = CloseSize,
                          .role = kit::Role::Secondary});
    return panel;
}

void BindChild(const Ref<SceneObject>& panel, const char* child, const Ref<Behaviour>& target,
               const char* method) {
    Transform* t = panel->GetTransform().Find(child);
    if (t) t->Object().GetComponent<Button>()->Bind(target, method);
}

}  // namespace

LibraryPanels LibraryPanels::Make(const ObjectBuilder& screen) {
    LibraryPanels p;
    p.moreGames = MoreGamesList(screen);
    p.popAd = PopAd(screen);
    p.quit = QuitDialog(screen);
    // Hidden from the first frame; MoreGames hides them again at its start.
    for (const Ref<SceneObject>& panel : {p.moreGames, p.popAd, p.quit}) panel->SetActive(false);
    return p;
}

void LibraryPanels::Wire(const Ref<QuitGameNormal>& owner) const {
    BindChild(quit, "Rate", owner, "RateApp");
    BindChild(quit, "More", owner, "MoreGame");
    BindChild(quit, "Quit", owner, "QuitGame");
    BindChild(quit, "Close", owner, "UnShowUI");
}

}  // namespace content
