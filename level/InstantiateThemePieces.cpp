/*
 * Builds the scenery piece by piece from timed calls, each handling one entry of Piecenumbers with
 * Themecount as the position. A created piece is attached to this object and listed before the
 * trigger handler is asked to check its triggers. The calls go by name, so the strings used to
 * book and cancel them must match the registered ones.
 */
#include "level/InstantiateThemePieces.h"

#include <algorithm>
#include <string>

#include "frontend/Levelselction.h"
#include "level/ThemeTriggerhandler.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"

using namespace platform;

void InstantiateThemePieces::Awake() {
    Levelselction::Initializedata();
}

void InstantiateThemePieces::DeclareMethods(MethodTable& table) {
    table.Add("CreateThemesNow", &InstantiateThemePieces::CreateThemesNow);
    table.Add("GotoTotalscenes", &InstantiateThemePieces::GotoTotalscenes);
}

void InstantiateThemePieces::CreateThemesNow() {
    if (Themecount >= static_cast<int>(Piecenumbers.size())) {
        CancelCalls("CreateThemesNow");
        return;
    }
    int number = Piecenumbers[static_cast<size_t>(Themecount)];
    // A number already listed in CreatedThemePieces is not built, but it still uses up its turn,
    // because Themecount advances either way.
    bool created = std::find(CreatedThemePieces.begin(), CreatedThemePieces.end(), number) !=
                   CreatedThemePieces.end();
    if (!created) CreatePiece(number);
    ++Themecount;
    // After the twelfth entry the pace changes to one call every 6 seconds, the first without
    // delay. The old schedule is cancelled first, or both would run side by side.
    if (Themecount == 12 && !Onlyonce) {
        Onlyonce = true;
        CancelCalls("CreateThemesNow");
        CallRepeating("CreateThemesNow", 0, 6);
    }
    // Stops as soon as the work is done, rather than leaving it to one more call to find the list
    // used up.
    if (_AllthemePieces.size() >= Piecenumbers.size() ||
        Themecount >= static_cast<int>(Piecenumbers.size())) {
        CancelCalls("CreateThemesNow");
    }
}

void InstantiateThemePieces::CreatePiece(int number) {
    std::string name = "PC" + std::to_string(number);
    Template piece = Resources::Load("ThemePieces/" + name);
    if (!piece) {
        Log::Error("InstantiateThemePieces on '" + Name() +
                   "': no stored template at \"ThemePieces/" + name + "\"; piece skipped");
        return;
    }
    Ref<SceneObject> copy = Instantiate(piece);
    if (!copy) return;
    // Nothing is recorded until the copy exists, so a failed piece adds to neither this list nor
    // the list of numbers.
    _AllthemePieces.push_back(copy);
    copy->GetTransform().SetParent(&GetTransform(), true);
    copy->SetName(name);
    _Allthemecount.push_back(number);
    // Comes last so that the check finds the new piece already parented, named and listed.
    if (ThemeTriggerhandler::Obj) ThemeTriggerhandler::Obj->CheckThemeTriggers();
}

void InstantiateThemePieces::GotoTotalscenes() {
    Scenes::Load("Menupage");
}
