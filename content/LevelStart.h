#pragma once
// Starting a level from outside the menu (`railgame --level N`, tests): writes the selection
// state the level grid's start writes (start and destination stations, target sub-station,
// reward by the level's price, level number, timer index) and loads the level's scene.
// Once the menu scene is in the scene list this goes through its level grid instead.
namespace content {

// Levels 1..LevelCount(); 1 is the tutorial scene. An unknown level is logged and loads nothing.
bool StartLevel(int level);
// How many levels the level tables hold.
[[nodiscard]] int LevelCount();

}  // namespace content
