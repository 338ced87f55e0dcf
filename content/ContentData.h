#pragma once
// The data files content reads, loaded once per process: the network (resolved) and the level
// tables worked out on it. A missing or faulty file is logged where it is read; what could be
// read is kept, so a scene still builds (without track, or with safe tables).
#include <string>

#include "content/levels/LevelDesign.h"
#include "content/network/TrackNetwork.h"

namespace content {

class ContentData {
  public:
    // The folder the data files are read from (holding network/ and levels/).
    static void UseFolder(const std::string& contentDir);
    [[nodiscard]] static const std::string& Folder();

    [[nodiscard]] static const TrackNetwork& Network();
    [[nodiscard]] static const LevelTables& Levels();
    // A network read from another file of the folder (the tutorial's), loaded once.
    [[nodiscard]] static const TrackNetwork& NetworkFile(const std::string& relativePath);
};

}  // namespace content
