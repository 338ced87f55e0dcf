#pragma once
// The menu page's social corner: on the left the social panel (one network at a time, with its
// reward) over the YouTube and Twitter buttons; on the right SHARE, which opens the share
// pop-up, the share-link, like and Instagram buttons; the achievements and leaderboards
// buttons on the settings panel. The menu's RATE US button also opens the rate pop-up, and
// turns off once the player has rated. The pop-ups live on the first scene's kept-alive root;
// without it (a menu scene started on its own) those two bindings are left out.
#include "content/scenes/menu/MenuParts.h"

class SocialBtnsController;

namespace content {

class SocialPanelContent {
  public:
    static constexpr int FBRewardCoins = 25;
    static constexpr int YoutubeRewardCoins = 25;
    static constexpr int TwitterRewardCoins = 25;
    static constexpr int InstagramRewardCoins = 25;
    static constexpr int ShareLinkCoins = 30;  // the share-link button's reward
    static constexpr int LikeCoins = 25;       // the like and Instagram buttons' reward

    static void Build(MenuParts& parts);
    // The social panel alone, under `parent` at `at`.
    static platform::Ref<SocialBtnsController> Panel(const platform::ObjectBuilder& parent,
                                                     platform::Vector3 at);
    // The one-button handlers' column under `parent` at `at`, top first.
    static platform::ObjectBuilder Handlers(const platform::ObjectBuilder& parent,
                                            platform::Vector3 at);
};

}  // namespace content
