/*
 * Loads networks and level tables on first request and keeps them in one process-wide store, so
 * later calls return the same objects. The level tables are worked out on the main network, so
 * asking for them loads it too. The folder is set by UseFolder or, failing that, by a search on
 * first use.
 */
#include "content/ContentData.h"

#include <map>
#include <memory>

#include "content/Content.h"
#include "content/levels/LevelTableReader.h"
#include "content/network/NetworkReader.h"

namespace content {

namespace {

struct Store {
    std::string folder;
    std::map<std::string, std::unique_ptr<TrackNetwork>> networks;
    std::unique_ptr<LevelTables> levels;
};

Store& Data() {
    static Store store;
    return store;
}

}  // namespace

void ContentData::UseFolder(const std::string& contentDir) {
    Store& s = Data();
    if (s.folder == contentDir) return;
    // Everything cached came from the old folder, so it is dropped; references handed out earlier
    // end here.
    s = Store{};
    s.folder = contentDir;
}

const std::string& ContentData::Folder() {
    Store& s = Data();
    if (s.folder.empty()) {
        s.folder = FindContentDir("");
#ifdef RAILGAME_SOURCE_DIR
        if (s.folder.empty()) s.folder = std::string(RAILGAME_SOURCE_DIR) + "/content";
#endif
    }
    return s.folder;
}

const TrackNetwork& ContentData::NetworkFile(const std::string& relativePath) {
    // Adding other files to the map does not move this entry, so the reference holds.
    auto& slot = Data().networks[relativePath];
    if (!slot)
        slot = std::make_unique<TrackNetwork>(
            NetworkReader::ReadFile(Folder() + "/" + relativePath).network);
    return *slot;
}

const TrackNetwork& ContentData::Network() {
    return NetworkFile("network/network.json");
}

const LevelTables& ContentData::Levels() {
    Store& s = Data();
    if (!s.levels)
        s.levels = std::make_unique<LevelTables>(
            LevelTableReader::ReadFile(Folder() + "/levels/levels.json", Network()));
    return *s.levels;
}

}  // namespace content
