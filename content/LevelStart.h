#pragma once
// Starting a level from outside the menu (`railgame --level N`, tests) through the level grid's
// own start (Levelselction.StartLevel) on the bundled tables: the same selection state (start
// and destination stations, target sub-station, reward by the level's price, level number,
// timer index) and the same scene.
namespace content {

// Levels 1..LevelCount(); 1 is the tutorial scene. An unknown level is logged and loads nothing.
bool StartLevel(int level);
// How many levels the level tables hold.
[[nodiscard]] int LevelCount();

}  // namespace content
