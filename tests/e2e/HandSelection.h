#pragma once
// The selection state the level grid's start writes before it loads a level scene, written by
// hand for the play-throughs that load a level scene directly. SelectionStateTest checks it
// against the grid's own start for every level.
#include "content/ContentData.h"
#include "frontend/Levelselction.h"
#include "level/UIcontrols.h"
#include "sim/AllstationsContainer.h"

namespace e2e {

inline void SelectByHand(int n) {
    const content::LevelTables& t = content::ContentData::Levels();
    const size_t k = static_cast<size_t>(n - 1);
    AllstationsContainer::MainstationNumber = t.config->Startpointindexes[k];
    AllstationsContainer::DestinationStationNumber = t.config->LevelIndexes[k];
    AllstationsContainer::TargetSubStationName = t.SubstationNames[k];
    const int price = t.LevelPrices[k];
    Levelselction::Rewardvalue = price == 0 ? 2000 : price == 5000 ? 4000 : 6000;
    UIcontrols::LevelNumber = n;
}

}  // namespace e2e
