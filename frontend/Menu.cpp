/*
 * Swaps the level list for the loading panel and loads the scene of the level's theme; Start sets
 * the opposite state.
 */
#include "frontend/Menu.h"

#include <string>

#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"

using namespace platform;

void Menu::Start() {
    if (Levelscontainer) Levelscontainer->SetActive(true);
    if (Loadingset) Loadingset->SetActive(false);
}

void Menu::DeclareMethods(MethodTable& t) {
    t.Add("GotoLevelNow", &Menu::GotoLevelNow);
}

void Menu::GotoLevelNow(int level) {
    // Tested before a panel changes, so a refused level leaves the list in view.
    if (level < 1 || level > static_cast<int>(ThemeNumber.size())) {
        Log::Error("MENU: Menu.GotoLevelNow: level " + std::to_string(level) +
                   " has no theme number (ThemeNumber holds " + std::to_string(ThemeNumber.size()) +
                   "); nothing is loaded");
        return;
    }
    if (Levelscontainer) Levelscontainer->SetActive(false);
    if (Loadingset) Loadingset->SetActive(true);
    UIcontrols::LevelNumber = level;
    // With theme numbers 2 and 5, level 2 loads "Theme5".
    Scenes::Load("Theme" + std::to_string(ThemeNumber[static_cast<size_t>(level - 1)]));
}
