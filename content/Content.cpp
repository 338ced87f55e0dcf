/*
 * Fills the platform's scene list and asset registries at start, and settles which folder the data
 * files come from. Registering already reads the level tables, because the level scene is added
 * under the name they hold. A folder passed to UseContentDir therefore has to be set before
 * RegisterAll.
 */
#include "content/Content.h"

#include <filesystem>

#include "content/ContentData.h"
#include "content/assets/AudioAssets.h"
#include "content/scenes/FirstScene.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/SampleScenes.h"
#include "content/scenes/Scenery.h"
#include "content/scenes/TutorialScene.h"
#include "content/scenes/menu/MenuScene.h"
#include "content/train/TrainTemplate.h"
#include "platform/core/Scenes.h"

namespace content {

// Index 0 is the live-operations first scene, loaded once at start; it hands over to the menu
// scene at 1; then the tutorial, the level scene and the live-operations demo scenes.
void RegisterAll() {
    platform::Scenes::Add(FirstScene::Name, FirstScene::Build);
    platform::Scenes::Add(MenuScene::Name, MenuScene::Build);
    platform::Scenes::Add(TutorialScene::Name, TutorialScene::Build);
    // An empty name means the level file gave no usable 'sceneName'; the scene is then registered
    // under the fixed text.
    platform::Scenes::Add(ContentData::Levels().snm.LevelName.empty()
                              ? "TOTAL SCENES"
                              : ContentData::Levels().snm.LevelName,
                          LevelScene::Build);
    SampleScenes::Register();
    TrainTemplate::Register();
    Scenery::RegisterTemplates();
    AudioAssets::Register();
}

void UseContentDir(const std::string& contentDir) {
    ContentData::UseFolder(contentDir);
}

std::string FindContentDir(const std::string& executablePath) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> starts = {fs::absolute(executablePath, ec).parent_path(),
                                    fs::current_path(ec)};
    for (fs::path dir : starts) {
        // Tries the start folder and up to four parents: from /g/build/bin these are /g/build/bin,
        // /g/build, /g and /. The root is its own parent, which ends the walk early.
        for (int up = 0; up < 5 && !dir.empty(); ++up) {
            if (fs::exists(dir / "content" / "settings.json", ec))
                return (dir / "content").string();
            if (dir == dir.parent_path()) break;
            dir = dir.parent_path();
        }
    }
    return "";
}

}  // namespace content
