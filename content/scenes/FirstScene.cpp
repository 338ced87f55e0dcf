#include "content/scenes/FirstScene.h"

#include <string>

#include "content/scenes/LibraryObject.h"
#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/CoinsAddedPopUp.h"
#include "liveops/FacebookController.h"
#include "liveops/PlayServicesController.h"
#include "liveops/SceneKeeper.h"
#include "liveops/Session_N_PageNav_CountDisplay.h"
#include "liveops/WebViewController.h"
#include "liveops/WelcomeGiftPage.h"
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

constexpr Vector2 Reference{1280, 720};
constexpr Color Backdrop{0.07f, 0.09f, 0.15f, 0.88f}, Surface{0.16f, 0.2f, 0.3f, 1},
    Primary{0.1f, 0.48f, 0.2f, 1}, Secondary{0.15f, 0.35f, 0.7f, 1}, Danger{0.72f, 0.15f, 0.15f, 1},
    Gold{1, 0.78f, 0.15f, 1}, Dim{0, 0, 0, 0.5f}, LoadingBack{0.05f, 0.07f, 0.12f, 1};
constexpr int TitleSize = 48, BodySize = 28, SmallSize = 20;
constexpr Vector2 PanelSize{760, 480};

ObjectBuilder OverlayCanvas(const ObjectBuilder& parent, const std::string& name, int order) {
    return parent.Child(name)
        .Add<Canvas>(CanvasMode::Overlay, order)
        .Add<CanvasScaler>(Reference, 0.5f)
        .Add<UIHitTester>();
}

ObjectBuilder Label(const ObjectBuilder& parent, const std::string& name, Vector3 at, Vector2 size,
                    const std::string& text, int fontSize, Color color = Color::White()) {
    return parent.Child(name).At(at).Add<UIRect>(size).Add<Text>(text, color, fontSize);
}

// A coloured button with a label; `method` is bound on `target` as the editor would.
ObjectBuilder UiButton(const ObjectBuilder& parent, const std::string& name, Vector3 at,
                       Vector2 size, const std::string& label, Color color,
                       const Ref<Behaviour>& target, const std::string& method) {
    auto b = parent.Child(name).At(at).Add<UIRect>(size).Add<Image>(Sprite{}, color).Add<Button>();
    b.Get<Button>()->Bind(target, method);
    Label(b, "Label", {}, size, label, BodySize);
    return b;
}

// The dim layer behind a modal pop-up; its empty button keeps taps from what lies behind.
void DimLayer(const ObjectBuilder& popUp) {
    popUp.Child("Dim").Add<UIRect>(Vector2{4000, 4000}).Add<Image>(Sprite{}, Dim).Add<Button>();
}

ObjectBuilder Panel(const ObjectBuilder& popUp, const std::string& title) {
    auto panel = popUp.Child("PopUp").Add<UIRect>(PanelSize).Add<Image>(Sprite{}, Backdrop);
    Label(panel, "Title", {0, 180, 0}, {700, 64}, title, TitleSize, Gold);
    return panel;
}

// The close button sits inside the panel's top-right corner, a full thumb target.
constexpr Vector3 CloseAt{PanelSize.x / 2 - 64, PanelSize.y / 2 - 64, 0};

void WelcomeGift(const ObjectBuilder& canvas) {
    auto page = canvas.Child("WelcomeGiftPage");
    Ref<WelcomeGiftPage> gift = page.Add<WelcomeGiftPage>().Get<WelcomeGiftPage>();
    DimLayer(page);
    auto panel = Panel(page, "WELCOME GIFT!");
    auto desc = Label(
        panel, "Desc", {0, 70, 0}, {680, 90},
        "A gift for your first ride: " + std::to_string(FirstScene::WelcomeGiftReward) + " coins!",
        BodySize);
    Label(panel, "Amount", {0, -20, 0}, {400, 64},
          "+" + std::to_string(FirstScene::WelcomeGiftReward), TitleSize, Gold);
    auto claim = UiButton(panel, "ClaimBtn", {0, -150, 0}, {320, 110}, "CLAIM", Primary, gift,
                          "claimBtnClick");
    UiButton(panel, "CloseBtn", CloseAt, {96, 96}, "X", Danger, gift, "Close");
    gift->PopUp = panel;
    gift->ClaimBtn = claim;
    gift->Desc = desc.Get<Text>();
}

void CoinsAdded(const ObjectBuilder& canvas) {
    auto page = canvas.Child("CoinsAddedPopUp");
    Ref<CoinsAddedPopUp> coins = page.Add<CoinsAddedPopUp>().Get<CoinsAddedPopUp>();
    DimLayer(page);
    auto panel = Panel(page, "COINS ADDED");
    auto desc = Label(panel, "Desc", {0, 80, 0}, {680, 60}, "Thank you!", BodySize);
    auto reward = Label(panel, "RewardDesc", {0, 0, 0}, {680, 64}, "", TitleSize, Gold);
    UiButton(panel, "WatchVideoBtn", {0, -150, 0}, {560, 110}, "WATCH A VIDEO FOR MORE", Secondary,
             coins, "WatchVideoClick");
    auto close = UiButton(panel, "CloseBtn", CloseAt, {96, 96}, "X", Danger, coins, "Close");
    coins->PopUp = panel;
    coins->CloseBtn = close;
    coins->Desc = desc.Get<Text>();
    coins->RewardDesc = reward.Get<Text>();
}

void LoadingPanel(const ObjectBuilder& root, AdManager& manager) {
    auto loading = OverlayCanvas(root, "Loading", 40);
    loading.Add<Image>(Sprite{}, LoadingBack).Add<UIRect>(Vector2{4000, 4000});
    Label(loading, "Title", {0, 40, 0}, {900, 80}, "TRAIN DRIVER", TitleSize, Gold);
    Label(loading, "Text", {0, -40, 0}, {600, 50}, "LOADING...", BodySize);
    Label(loading, "SessionCount", {-470, -320, 0}, {300, 40}, "", SmallSize, Surface)
        .With<Session_N_PageNav_CountDisplay>(
            [](Session_N_PageNav_CountDisplay& d) { d.isSessionNavteCount = true; });
    manager.Loading = loading;
}

}  // namespace

void FirstScene::Build() {
    BuildScope scope;
    auto root = platform::Build("LiveOpsRoot");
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
    LoadingPanel(root, *root.Get<AdManager>());
    root.Child(Settings::GetString("host.receiverObject", "WebViewController"))
        .Add<WebViewController>();
    auto popUps = OverlayCanvas(root, "PopUps", 50);
    WelcomeGift(popUps);
    CoinsAdded(popUps);
    LibraryObject::Build();
}

}  // namespace content
