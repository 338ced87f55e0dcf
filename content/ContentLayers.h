#pragma once
// The layers content names and the collision rules it relies on. Nothing here relies on layers 0
// and 8 colliding: the menu turns that pair off for the process.
namespace content::layers {

inline constexpr int Default = 0;
inline constexpr int Controls3d = 9;  // the cab levers, picked by the cab camera's ray only
inline constexpr int NoCrash = 15;    // solid props the train may touch without crashing
inline constexpr int Hud = 5;         // "UI": the HUD, far from the world
inline constexpr int Map = 12;        // drawn by the map camera alone: map lines, labels, markers

// Culling masks: the world's cameras leave the map's drawing to the map camera.
inline constexpr unsigned WorldMask = ~(1u << Map);
inline constexpr unsigned MapMask = 1u << Map;

// Names the layers and keeps the cab levers out of every contact (they are only ray targets).
// Safe to call again; the names and the matrix are process-wide.
void Prepare();

}  // namespace content::layers
