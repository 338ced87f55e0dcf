/*
 * Paints one tile of the level grid from the saved progress and starts its level on a press.
 * Enabling schedules Checklevelstatus; Gotolevel asks the save model again, records the number in
 * Levelselction and hands over to the page's Playbuttonclicked. Getlevelelements collects the
 * references the refresh writes to.
 */
#include "frontend/Levelstatus.h"

#include <algorithm>
#include <string>

#include "frontend/Levelselction.h"
#include "platform/core/Log.h"

using namespace platform;

void Levelstatus::OnEnable() {
    CallLater("Checklevelstatus", 0.1f);
}

void Levelstatus::DeclareMethods(MethodTable& t) {
    t.Add("Checklevelstatus", &Levelstatus::Checklevelstatus);
    t.Add("Gotolevel", &Levelstatus::Gotolevel);
    t.Add("Getlevelelements", &Levelstatus::Getlevelelements);
}

void Levelstatus::Checklevelstatus() {
    if (_currentbutton) _currentbutton->SetEnabled(true);
    if (Currentimage) Currentimage->SetSprite(Lockedlevel);
    // The tile is painted as locked first, so a level whose status is not 1 needs just its stars
    // put out.
    if (Levelselction::GetLevelStatus(Levelnumber) != 1) {
        for (auto& star : Allstars) {
            if (star) star->SetActive(false);
        }
        return;
    }
    if (Currentimage) Currentimage->SetSprite(Unlockedlevel);
    if (_levelnumbertext) _levelnumbertext->SetText(std::to_string(Levelnumber));
    // A tile lights at most the stars it has; those beyond the count keep their state.
    const int lit =
        std::min(Levelselction::GetLevelStarstatus(Levelnumber), static_cast<int>(Allstars.size()));
    for (int i = 0; i < lit; ++i) {
        if (Allstars[static_cast<size_t>(i)]) Allstars[static_cast<size_t>(i)]->SetActive(true);
    }
}

void Levelstatus::Gotolevel() {
    // Checklevelstatus leaves the button enabled on a locked tile, so the lock is enforced here.
    if (Levelselction::GetLevelStatus(Levelnumber) != 1) return;
    // Playbuttonclicked reads this number, so it has to be set before the call.
    Levelselction::Selectedlevlenumber = Levelnumber;
    if (!Levelselction::Obj) {
        Log::Error("Levelstatus on '" + Name() + "': no level-selection page (Levelselction.Obj)" +
                   "; level " + std::to_string(Levelnumber) + " is not started");
        return;
    }
    Levelselction::Obj->Playbuttonclicked();
}

void Levelstatus::Getlevelelements() {
    Transform& tile = Object().GetTransform();
    if (tile.ChildCount() < 4) {
        Log::Error("Levelstatus on '" + Name() + "': a tile needs its number (child 0) and " +
                   "three stars (children 1..3), got " + std::to_string(tile.ChildCount()) +
                   " children");
        return;
    }
    // Cleared after the layout check, so a short tile keeps its old stars and a second call gives
    // three, not six.
    Allstars.clear();
    for (int i = 1; i <= 3; ++i) Allstars.push_back(Ref<SceneObject>(tile.Child(i).Object()));
    _levelnumbertext = tile.Child(0).Object().GetComponent<Text>();
    Currentimage = GetComponent<Image>();
    _currentbutton = GetComponent<Button>();
    if (_levelnumbertext) _levelnumbertext->SetText(std::to_string(Levelnumber));
}
