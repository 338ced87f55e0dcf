// The level-table reader, on the bundled network.
#include <cstdlib>
#include <memory>

#include "content/levels/LevelTableReader.h"
#include "content/network/NetworkReader.h"
#include "fuzz/FuzzInput.h"

namespace {

const content::TrackNetwork& Network() {
    // Built on the first input and shared by the later ones, so the network file is read once; the
    // static pointer keeps the returned reference valid between inputs.
    static const auto network = [] {
        // The environment variable wins over the compiled-in path of the same name, so the program
        // can run against another source folder.
        const char* root = std::getenv("RAILGAME_SOURCE_DIR");
        std::string dir = std::string(root != nullptr ? root : RAILGAME_SOURCE_DIR) + "/content";
        return std::make_unique<content::TrackNetwork>(
            content::NetworkReader::ReadFile(dir + "/network/network.json").network);
    }();
    return *network;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text = fuzz::Text(data, size);
    content::LevelTables tables = content::LevelTableReader::ReadText(text, "fuzz.json", Network());
    (void)tables.errors;
    return 0;
}
