/*
 * Adds the social buttons to pages that already exist: two columns at the sides of the menu page,
 * and a row on the settings panel. Build needs the menu page and the settings page in MenuParts,
 * and finds the rate button and the settings panel by their object names. A button gets its
 * behaviour in one of two ways: a click bound by method name to a controller or pop-up, or a
 * handler component added to the button itself. Panel and Handlers take just a parent and a place,
 * so they can also be used apart from Build.
 */
#include "content/scenes/menu/SocialPanelContent.h"

#include <string>

#include "content/ui/Kit.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "liveops/FBLikeHandler.h"
#include "liveops/FBShareHandler.h"
#include "liveops/InstagramFollowHandler.h"
#include "liveops/RateBtnHandler.h"
#include "liveops/RatePage.h"
#include "liveops/SharePage.h"
#include "liveops/ShowAchHandler.h"
#include "liveops/ShowLBHandler.h"
#include "liveops/SocialBtnsController.h"
#include "liveops/TwitterFollowHandler.h"
#include "liveops/YoutubeSubscribeHandler.h"
#include "platform/present/Button.h"
#include "platform/present/UIRect.h"

namespace content {

using namespace platform;

namespace {

// The columns are as wide as one button, so their rects take this width too.
constexpr Vector2 SideButton{210, kit::MinButton};
constexpr float Step = 104;          // one side button and a gap
constexpr float SideX = 505;         // the columns' centres, left and right of the items
constexpr float ColumnTop = 170;     // the top button's centre
constexpr float SettingsRowY = -70;  // under the sound button of the settings panel

ObjectBuilder SideButtonAt(const ObjectBuilder& parent, const std::string& name,
                           const std::string& label, float y,
                           kit::Role role = kit::Role::Secondary) {
    return kit::UiButton(
        parent, {.name = name, .label = label, .at = {0, y, 0}, .size = SideButton, .role = role});
}

// A network's button in the panel's one slot, with its reward under it.
Ref<SceneObject> NetworkButton(const ObjectBuilder& slot, const Ref<SocialBtnsController>& panel,
                               const std::string& name, const std::string& label,
                               const std::string& click, Ref<Text>& coinsTxt) {
    // The four networks are all placed at y 0 of the same slot and so lie on top of one another;
    // the controller holds a reference to each to choose between them.
    auto button = SideButtonAt(slot, name, label, 0, kit::Role::Primary);
    button.Get<Button>()->Bind(panel, click);
    // coinsTxt refers to a field of the controller, so this assignment hands the label straight to
    // it. The "0" is just the starting text; the amounts are set in Panel.
    coinsTxt = kit::Coins(button, "Reward", {0, -66, 0}, "0", kit::SmallSize);
    return button;
}

// Without a pop-up the button is still made and shown, but gets no click from here.
void OpensPopUp(const ObjectBuilder& button, const Ref<Behaviour>& popUp) {
    if (popUp) button.Get<Button>()->Bind(popUp, "Open");
}

// Both lookups must succeed before anything is added: with no child "Ratebtn" or no rate pop-up,
// the button gets neither the handler nor the click.
void RateButton(const MenuParts& parts) {
    Transform* rate = parts.menupage->GetTransform().Find("Ratebtn");
    if (!rate || !RatePage::instance) return;
    rate->Object().AddComponent<RateBtnHandler>();
    rate->Object().GetComponent<Button>()->Bind(RatePage::instance, "Open");
}

// Depends on the child name "Panel" given by SettingsPanelContent; if that name changes, this
// returns early and both buttons are left out. The pair sits evenly about the centre: 300 wide at
// -175 and 175, they cover -325 to -25 and 25 to 325, with a gap of 50 between.
void GameServices(const MenuParts& parts) {
    Transform* panel = parts.settings->GetTransform().Find("Panel");
    if (!panel) return;
    ObjectBuilder settingsPanel(Ref<SceneObject>(&panel->Object()));
    kit::UiButton(settingsPanel, {.name = "Achievementsbtn",
                                  .label = "ACHIEVEMENTS",
                                  .at = {-175, SettingsRowY, 0},
                                  .size = {300, kit::MinButton},
                                  .role = kit::Role::Secondary})
        .Add<ShowAchHandler>();
    kit::UiButton(settingsPanel, {.name = "Leaderboardbtn",
                                  .label = "LEADERBOARD",
                                  .at = {175, SettingsRowY, 0},
                                  .size = {300, kit::MinButton},
                                  .role = kit::Role::Secondary})
        .Add<ShowLBHandler>();
}

}  // namespace

// The click names passed here are methods of the controller, looked up by text. Each network needs
// three things on the controller: its button, its coin label and its reward amount.
Ref<SocialBtnsController> SocialPanelContent::Panel(const ObjectBuilder& parent, Vector3 at) {
    auto column = parent.Child("SocialBtns").At(at);
    column.Add<UIRect>(Vector2{SideButton.x, 3 * Step});
    Ref<SocialBtnsController> panel =
        column.Add<SocialBtnsController>().Get<SocialBtnsController>();
    auto slot = column.Child("Slot").At({0, 0, 0});
    panel->FacebookBtn = NetworkButton(slot, panel, "FacebookBtn", "FACEBOOK", "FacebookBtnClick",
                                       panel->FBCoinsTxt);
    panel->YoutubeBtn = NetworkButton(slot, panel, "YoutubeBtn", "YOUTUBE", "YoutubeBtnClick",
                                      panel->YoutubeCoinsTxt);
    panel->TwitterBtn = NetworkButton(slot, panel, "TwitterBtn", "TWITTER", "TwitterBtnClick",
                                      panel->TwitterCoinsTxt);
    panel->InstagramBtn = NetworkButton(slot, panel, "InstagramBtn", "INSTAGRAM",
                                        "InstagramBtnClick", panel->InstagramCoinsTxt);
    panel->FBRewardCoins = FBRewardCoins;
    panel->YoutubeRewardCoins = YoutubeRewardCoins;
    panel->TwitterRewardCoins = TwitterRewardCoins;
    panel->InstagramRewardCoins = InstagramRewardCoins;
    return panel;
}

// Places go down from the column's own origin, one Step at a time: 0, -104, -208 and -312. In
// Build the column stands at ColumnTop, so on the page the centres are 170, 66, -38 and -142.
ObjectBuilder SocialPanelContent::Handlers(const ObjectBuilder& parent, Vector3 at) {
    auto column = parent.Child("SocialHandlers").At(at);
    column.Add<UIRect>(Vector2{SideButton.x, 4 * Step});
    OpensPopUp(SideButtonAt(column, "Sharebtn", "SHARE", 0, kit::Role::Primary),
               SharePage::instance);
    SideButtonAt(column, "ShareLinkbtn", "SEND LINK", -Step).With<FBShareHandler>([](auto& h) {
        h.RewardCoins = ShareLinkCoins;
    });
    SideButtonAt(column, "Likebtn", "LIKE US", -2 * Step).With<FBLikeHandler>([](auto& h) {
        h.RewardCoins = LikeCoins;
    });
    SideButtonAt(column, "Instagrambtn", "INSTAGRAM", -3 * Step)
        .With<InstagramFollowHandler>([](auto& h) { h.RewardCoins = LikeCoins; });
    return column;
}

// Wraps the existing menu page object in a builder, so the columns become its children and need no
// canvas of their own.
void SocialPanelContent::Build(MenuParts& parts) {
    auto page = ObjectBuilder(Ref<SceneObject>(&parts.menupage->Object()));
    auto left = page.Child("SocialLeft").At({-SideX, ColumnTop, 0});
    left.Add<UIRect>(Vector2{SideButton.x, 4 * Step});
    Panel(left, {0, 0, 0});
    // Under the panel's reward line, the two networks whose buttons pay nothing.
    SideButtonAt(left, "Youtubebtn", "SUBSCRIBE", -1.25f * Step).Add<YoutubeSubscribeHandler>();
    // The two lower buttons start a quarter step further down than an even grid would put them:
    // 130 and 234 below the network slot, which leaves room for the reward label 66 below it.
    SideButtonAt(left, "Twitterbtn", "FOLLOW", -2.25f * Step).Add<TwitterFollowHandler>();
    auto right = Handlers(page, {SideX, ColumnTop, 0});
    // The columns enter the menu page's list whole, not button by button, so a button added to a
    // column later needs no entry of its own.
    parts.menupage->Allobjs.push_back(left);
    parts.menupage->Allobjs.push_back(right);
    RateButton(parts);
    GameServices(parts);
}

}  // namespace content
