#pragma once
// The levels as the level file describes them, and the tables the game reads, worked out from
// them and the network: the level record (GameConfigure), the level selection's per-level names
// and prices, the HUD's finish targets, and each level's planned route.
#include <memory>
#include <string>
#include <vector>

#include "content/network/RoutePlanner.h"
#include "frontend/StringNameManager.h"
#include "sim/GameConfigure.h"

namespace content {

struct LevelDesign {
    int level = 0;        // 1..90
    int start = 0;        // main station 0..9
    int destination = 0;  // main station 0..9 (for a middle-station route: the last one before it)
    std::string subStation;       // NAME of the target middle station, or ""
    int price = 0;                // coins: 0, 5000 or 10000
    int finishTarget = 0;         // finish hits that complete the level; 0: won by the station stop
    std::vector<float> finishAt;  // counting levels: units from the start to each finish trigger
    bool obstacle = false;        // an obstacle on the first branch the route leaves aside
    int aiTrains = 0;             // AI trains running beside the route
};

struct LevelTables {
    StringNameManager snm;  // names the scene that holds levels 2..90
    std::shared_ptr<GameConfigure> config;
    std::vector<std::string> SubstationNames;  // by level − 1
    std::vector<int> LevelPrices;              // by level − 1
    std::vector<int> LevelTarget;              // by level − 1
    std::vector<LevelDesign> levels;           // by level − 1
    std::vector<PlannedRoute> routes;          // by level − 1; empty for a level without one
    int errors = 0;
};

}  // namespace content
