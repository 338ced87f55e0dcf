/*
 * Shows one promoted game per opening and remembers which came last in the preferences.
 * CreateMGList should run before Open, because it puts the pictures on the tiles and sets the
 * count at which the turn wraps. AdManager's picture and link lists are read by index, so tile,
 * picture and link of one game must share the same position.
 */
#include "liveops/LCMoreGames.h"

#include "liveops/AdManager.h"
#include "platform/core/Log.h"
#include "platform/present/Image.h"
#include "platform/services/App.h"
#include "platform/services/Prefs.h"

using namespace platform;

void LCMoreGames::Awake() {
    instance = this;
    IsCreatedMGList = false;
    Object().SetActive(false);
}

void LCMoreGames::DeclareMethods(MethodTable& t) {
    t.Add("Open", &LCMoreGames::Open);
    t.Add("Close", &LCMoreGames::Close);
    t.Add("MGBtnClick", &LCMoreGames::MGBtnClick);
}

void LCMoreGames::CreateMGList(int count) {
    MgListCount = count;
    IsCreatedMGList = true;
    const auto& pictures = AdManager::instance->MgImgList;
    for (size_t i = 0; i < pictures.size(); ++i) {
        // More pictures than tiles: the extra ones have nowhere to go.
        if (i >= MGList.size()) {
            Log::Error("LCMoreGames: " + std::to_string(pictures.size()) + " pictures for " +
                       std::to_string(MGList.size()) + " tiles");
            break;
        }
        if (Ref<Image> image = MGList[i]->GetComponent<Image>()) image->SetSprite(pictures[i]);
    }
}

void LCMoreGames::Open() {
    // With no pictures the panel stays hidden, so an empty frame never appears.
    if (AdManager::instance->MgImgList.empty()) return;
    Object().SetActive(true);
    for (auto& tile : MGList) tile->SetActive(false);
    SetMGList();
}

void LCMoreGames::SetMGList() {
    if (MGList.empty()) return;
    // The default of -1 makes the first opening show tile 0. With a count of 3, a stored 1 gives
    // tile 2, and the next opening computes 3 and wraps to 0.
    int i = Prefs::GetInt("LastShownMGIndex", -1) + 1;
    if (i >= MgListCount) i = 0;
    // A stored index below -1, or one past the tiles, shows nothing rather than reading outside.
    if (i < 0 || i >= static_cast<int>(MGList.size())) {
        Log::Error("LCMoreGames: no tile " + std::to_string(i));
        return;
    }
    MGList[i]->SetActive(true);
    // Saved only once a tile is shown; the error path above leaves the stored index as it was.
    Prefs::SetInt("LastShownMGIndex", i);
}

void LCMoreGames::MGBtnClick(int index) {
    const auto& links = AdManager::instance->MgLinkToList;
    if (index < 0 || index >= static_cast<int>(links.size())) return;  // no link target
    App::OpenURL(links[index]);
}

void LCMoreGames::Close() {
    Object().SetActive(false);
}
