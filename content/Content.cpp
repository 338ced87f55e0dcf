#include "content/Content.h"

#include <filesystem>

#include "content/scenes/DemoScene.h"
#include "platform/core/Scenes.h"

namespace content {

void RegisterAll() { platform::Scenes::Add("Demo", BuildDemoScene); }

std::string FindContentDir(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> starts = {fs::absolute(executablePath, ec).parent_path(), fs::current_path(ec)};
    for (fs::path dir : starts) {
        for (int up = 0; up < 5 && !dir.empty(); ++up) {
            if (fs::exists(dir / "content" / "settings.json", ec)) return (dir / "content").string();
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return "";
}

}  // namespace content
