#pragma once
// The more-games list page: one tile per promoted game, filled once at start, and the tile
// taps that open a game's store page. A tile is named by a 4-character prefix and its index
// ("Tile2") and has the children "Icon" (raw image), "Title" and "Des" (texts). Main thread.
#include <vector>

#include "platform/core/Behaviour.h"

class UISdkMoreGame : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> allIconObj;  // the tiles, in index order

    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void InitUI();
    void InitPage();  // fills the first MoreGames::count tiles, switches the others off
    // Opens the store page of the game whose index follows the 4-character prefix of the
    // tile's name; a tail that is not wholly a decimal number does nothing.
    void ClickIconURL(const platform::Ref<platform::SceneObject>& _obj);
    void OnBtnCloseClick();  // MoreGames::CloseMoreGames, which has no effect
    void UpdateBanner() {}
    void CheckDot() {}

  private:
    // The same with a 6-character prefix and the carousel's link; no caller.
    void ClickBannerURL(const platform::Ref<platform::SceneObject>& obj);
};
