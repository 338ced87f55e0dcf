/*
 * Builds the live-operations objects under one root and wires them by reference. The manager is
 * set up first, from settings and the constants of FirstScene, since the loading panel is then
 * stored in it. Each pop-up helper makes a page object holding the behaviour and a panel below it,
 * and gives the behaviour its labels, buttons and panel. Clicks reach the behaviours through
 * method names given as strings.
 */
#include "content/scenes/FirstScene.h"

#include <string>

#include "content/scenes/LibraryObject.h"
#include "content/scenes/LiveOpsAdverts.h"
#include "content/scenes/LiveOpsPopUps.h"
#include "content/scenes/PopUpParts.h"
#include "content/ui/Kit.h"
#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/CoinsAddedPopUp.h"
#include "liveops/FacebookController.h"
#include "liveops/NotificationController.h"
#include "liveops/PlayServicesController.h"
#include "liveops/SceneKeeper.h"
#include "liveops/Session_N_PageNav_CountDisplay.h"
#include "liveops/WebViewController.h"
#include "liveops/WelcomeGiftPage.h"
#include "liveops/XMLReader.h"
#include "platform/core/Builder.h"
#include "platform/present/Button.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Image.h"
#include "platform/present/Text.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"
#include "platform/services/Settings.h"

namespace content {
namespace {

using namespace platform;

constexpr Color LoadingBack{0.05f, 0.07f, 0.12f, 1};
constexpr float CoverSize = 4000;  // past the edges of any screen shape
void WelcomeGift(const ObjectBuilder& canvas) {
    auto page = canvas.Child("WelcomeGiftPage");
    Ref<WelcomeGiftPage> gift = page.Add<WelcomeGiftPage>().Get<WelcomeGiftPage>();
    auto panel = popup::Panel(page, "WELCOME GIFT!");
    // Both texts are made from the constant that Build also gives the manager, so the amount
    // promised and the amount configured change together: 500 gives "500 coins!" and "+500".
    const std::string coins = std::to_string(FirstScene::WelcomeGiftReward);
    gift->Desc = kit::Label(panel, {.name = "Desc",
                                    .text = "A gift for your first ride: " + coins + " coins!",
                                    .at = {0, 90, 0},
                                    .box = {680, 0}});
    kit::Coins(panel, "Amount", {0, 0, 0}, "+" + coins, kit::TitleSize);
    // The click is bound by the method's name, so a renamed handler needs this string changed too;
    // the compiler won't notice a mismatch.
    gift->ClaimBtn = popup::BoundButton(
        panel,
        {.name = "ClaimBtn", .label = "CLAIM", .at = kit::PanelActionAt(panel), .size = {320, 110}},
        gift, "claimBtnClick");
    popup::CloseButton(panel, gift);
    // The behaviour sits on the page and refers to the panel below it, so the panel can be hidden
    // while the page object stays active.
    gift->PopUp = panel;
}

void CoinsAdded(const ObjectBuilder& canvas) {
    auto page = canvas.Child("CoinsAddedPopUp");
    Ref<CoinsAddedPopUp> coins = page.Add<CoinsAddedPopUp>().Get<CoinsAddedPopUp>();
    auto panel = popup::Panel(page, "COINS ADDED");
    coins->Desc = kit::Label(
        panel, {.name = "Desc", .text = "Thank you!", .at = {0, 100, 0}, .box = {680, 0}});
    // Built without a text, unlike Desc above; the behaviour holds the reference through which the
    // amount can be written.
    coins->RewardDesc = kit::Label(panel, {.name = "RewardDesc",
                                           .at = {0, 10, 0},
                                           .size = kit::TitleSize,
                                           .colour = kit::colour::Gold,
                                           .box = {680, 0}});
    popup::BoundButton(panel,
                       {.name = "WatchVideoBtn",
                        .label = "WATCH A VIDEO FOR MORE",
                        .at = kit::PanelActionAt(panel),
                        .size = {480, 110},
                        .role = kit::Role::Secondary},
                       coins, "WatchVideoClick");
    coins->CloseBtn = popup::CloseButton(panel, coins);
    coins->PopUp = panel;
}

// Takes the manager by reference because it must exist already: the finished panel is stored in it
// as the last step, which lets the manager switch the panel later.
void LoadingPanel(const ObjectBuilder& root, AdManager& manager) {
    auto loading = kit::Screen(root, "Loading", 40);
    loading.Add<UIRect>(Vector2{CoverSize, CoverSize}).Add<Image>(Sprite{}, LoadingBack);
    kit::Label(loading, {.name = "Title",
                         .text = "TRAIN DRIVER",
                         .at = {0, 50, 0},
                         .size = kit::TitleSize,
                         .colour = kit::colour::Gold,
                         .box = {900, 0}});
    kit::Label(loading, {.name = "Text", .text = "LOADING...", .at = {0, -30, 0}});
    Ref<Text> count = kit::Label(
        loading,
        {.name = "SessionCount", .at = {-440, -320, 0}, .size = kit::SmallSize, .box = {340, 0}});
    // The counter component goes on the label's own object, and the flag is set straight after it
    // is added. The label itself starts without text.
    count->Object().AddComponent<Session_N_PageNav_CountDisplay>()->isSessionNavteCount = true;
    manager.Loading = loading;
}

}  // namespace

void FirstScene::Build() {
    // Lives until Build returns, so it spans the making of every object below.
    BuildScope scope;
    auto root = platform::Build("LiveOpsRoot");
    // Added to the root, so what it keeps covers the loading panel, pop-ups and receiver built as
    // children.
    root.Add<SceneKeeper>();
    root.With<AdManager>([](AdManager& m) {
        m.AllCommonUrl = Settings::GetString("docs.commonConfigUrl");
        m.MenuAdUrl = Settings::GetString("docs.menuAdUrl");
        m.WelcomeGiftReward = WelcomeGiftReward;
        m.RewardToWatchAnotherVideo = RewardToWatchAnotherVideo;
        m.Game_Category = AdManager::GameCategory::Driving;
        m.menuAdDelay = 1;
    });
    root.Add<CallbacksController>().Add<PlayServicesController>().Add<FacebookController>();
    root.With<NotificationController>([](NotificationController& n) {
        using R = NotificationController::RewardType;
        // The three lists are read together by index and must stay equally long: entry 1 pairs the
        // gift message with Coins and 50, while entries 0 and 2 pair with None and 0. The message
        // spells out its 50, so a change of NotificationCoins needs the text changed as well.
        n.LocalNotifications = {"Your train is waiting at the platform. Come back and drive!",
                                "A gift of 50 coins is waiting for you. Open to collect!",
                                "New routes are open. Can you reach every station on time?"};
        n.RewardTypeList = {R::None, R::Coins, R::None};
        n.RewardCoins = {0, NotificationCoins, 0};
        n.duration = 48;
    });
    root.Add<XMLReader>();
    // Dereferences the manager added above, so this call can't move ahead of that step.
    LoadingPanel(root, *root.Get<AdManager>());
    // The object's name comes from the setting, with "WebViewController" as the fallback, because
    // the host addresses its receiver by name.
    root.Child(Settings::GetString("host.receiverObject", "WebViewController"))
        .Add<WebViewController>();
    auto popUps = kit::Screen(root, "PopUps", 50);
    // These pages share one canvas, and each gets its own child object there; the more-games tiles
    // go under the root instead.
    WelcomeGift(popUps);
    CoinsAdded(popUps);
    LiveOpsPopUps::Build(popUps);
    LiveOpsAdverts::MenuAd(popUps);
    LiveOpsAdverts::MoreGames(root);
    LibraryObject::Build();
}

}  // namespace content
