#pragma once
// The four live-operations demo scenes, after the level scene in the scene list: menu, level
// selection, upgrade, and the in-game scene with its three pop-ups (level complete, pre-level
// fail, level fail). Each screen is one canvas of kit buttons bound to its sample's handlers.
namespace content {

class SampleScenes {
  public:
    static constexpr int LevelButtons = 5;  // LevelClick 1 .. 5
    static constexpr int CarButtons = 3;

    static void Register();
    static void BuildMenu();
    static void BuildLevelSelection();
    static void BuildUpgrade();
    static void BuildInGame();
};

}  // namespace content
