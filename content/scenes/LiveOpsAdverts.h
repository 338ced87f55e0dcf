#pragma once
// The cross-promotion pages of the live-operations root: the full-screen menu advert on the
// pop-ups canvas (the picture taps through to the advert's link, an "X" closes it), and the
// more-games panel on its own canvas with its ten tiles, one shown per open. Both are active at
// load, so they register and hide themselves before the documents arrive.
#include "platform/core/Builder.h"

namespace content {

class LiveOpsAdverts {
  public:
    static constexpr int TileCount = 10;
    static void MenuAd(const platform::ObjectBuilder& canvas);
    static void MoreGames(const platform::ObjectBuilder& root);
};

}  // namespace content
