#pragma once
// The level-selection page of the menu scene: the level grid (90 tiles in nine pages of 1200
// units, a scroll bar and paging arrows), the coin label and the rewarded-video button, the
// route controls and the state list, and the route map of the ten states, seen by its own camera
// far from the menu set and the trains.
#include "platform/core/Builder.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

class Levelselction;
class Menupage;
class Upgradepage;

namespace content {

struct LevelSelectionLinks {
    platform::Ref<Menupage> menupage;        // loading panel, sounds, the menu hand-over
    platform::Ref<Upgradepage> upgradepage;  // the train page and its coin credit
};

class LevelSelectionPage {
  public:
    static constexpr platform::Vector3 MapOrigin{30000, 0, 0};  // world, far from the menu set
    static constexpr int Tiles = 90;
    static constexpr int TilesPerPage = 10;
    static constexpr float PageWidth = 1200;  // canvas units between grid pages

    // Adds the page, hidden at its creation, and the route map to the scene being built.
    static platform::Ref<Levelselction> Build(const LevelSelectionLinks& links);
};

}  // namespace content
