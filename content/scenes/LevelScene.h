#pragma once
// The level scene that holds levels 2 to 90: the network with its ten main stations and middle
// stations, the station set-up with the level tables, the HUD and cameras, the passengers, the
// scenery, a background train, and one group per level, of which the level selection's choice
// is switched on.
namespace content {

class LevelScene {
  public:
    static void Build();
};

}  // namespace content
