/*
 * Starts a level and counts the levels, both from the tables ContentData holds.
 */
#include "content/LevelStart.h"

#include <algorithm>

#include "content/ContentData.h"
#include "frontend/Levelselction.h"

namespace content {

int LevelCount() {
    const LevelTables& t = ContentData::Levels();
    if (!t.config) return 0;
    // The smallest table decides, so a counted level has an entry in each; LevelIndexes is longer,
    // since it also holds the slots of start 9.
    return static_cast<int>(
        std::min({t.config->Startpointindexes.size(), t.config->LevelIndexes.size(),
                  t.SubstationNames.size(), t.LevelPrices.size(), t.levels.size()}));
}

// The level grid's own start, on the bundled level tables.
bool StartLevel(int level) {
    const LevelTables& t = ContentData::Levels();
    return Levelselction::StartLevel(
        level, {t.config.get(), &t.SubstationNames, &t.LevelPrices, t.snm.LevelName});
}

}  // namespace content
