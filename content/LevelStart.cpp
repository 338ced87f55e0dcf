#include "content/LevelStart.h"

#include <algorithm>
#include <string>

#include "content/ContentData.h"
#include "content/scenes/TutorialScene.h"
#include "frontend/Levelselction.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "sim/AllstationsContainer.h"

namespace content {

using namespace platform;

namespace {

// The level grid's reward by price; any other price keeps the reward as it was.
void RewardByPrice(int price) {
    if (price == 0) Levelselction::Rewardvalue = 2000;
    if (price == 5000) Levelselction::Rewardvalue = 4000;
    if (price == 10000) Levelselction::Rewardvalue = 6000;
}

bool Fault(int level, const std::string& what) {
    Log::Error("LEVELS: level " + std::to_string(level) + " " + what + "; no level is started");
    return false;
}

}  // namespace

int LevelCount() {
    const LevelTables& t = ContentData::Levels();
    if (!t.config) return 0;
    return static_cast<int>(
        std::min({t.config->Startpointindexes.size(), t.config->LevelIndexes.size(),
                  t.SubstationNames.size(), t.LevelPrices.size(), t.levels.size()}));
}

bool StartLevel(int level) {
    const LevelTables& t = ContentData::Levels();
    const int count = LevelCount();
    if (count == 0) return Fault(level, "cannot start: the level tables are missing");
    if (level < 1 || level > count)
        return Fault(level, "is not one of the levels 1.." + std::to_string(count));
    const std::size_t k = static_cast<std::size_t>(level - 1);
    const int start = t.config->Startpointindexes[k], destination = t.config->LevelIndexes[k];
    if (start < 0 || start > 9 || destination < 0 || destination > 9)
        return Fault(level, "has a station outside 0..9 in the level tables");
    Levelselction::Selectedlevlenumber = level;
    Levelselction::Startpointindex = start;
    Levelselction::Destinationpointindex = destination;
    AllstationsContainer::MainstationNumber = start;
    AllstationsContainer::DestinationStationNumber = destination;
    AllstationsContainer::TargetSubStationName = t.SubstationNames[k];
    RewardByPrice(t.LevelPrices[k]);
    UIcontrols::LevelNumber = level;
    if (level == 1) {
        Scenes::Load(TutorialScene::Name);
        return true;
    }
    Levelselction::AssignTimerIndexvalue = level;
    Scenes::Load(t.snm.LevelName);
    return true;
}

}  // namespace content
