/*
 * Matches triggers to recorded pieces through the number in each trigger's object name, and
 * switches off those whose number is found. Without a live piece record no name is parsed and no
 * trigger changes.
 */
#include "level/ThemeTriggerhandler.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "level/InstantiateThemePieces.h"
#include "platform/core/Log.h"

using namespace platform;

void ThemeTriggerhandler::Awake() {
    Obj = this;
    if (InstantiateThemePieces::Obj && InstantiateThemePieces::Obj->_AllthemePieces.size() >= 30) {
        Object().SetActive(false);
    }
    CheckThemeTriggers();
}

void ThemeTriggerhandler::CheckThemeTriggers() {
    if (!InstantiateThemePieces::Obj) return;
    const std::vector<int>& record = InstantiateThemePieces::Obj->_Allthemecount;
    for (const auto& trigger : AllthemeTriggers) {
        if (!trigger) continue;
        int number = PieceNumber(*trigger);
        // An unreadable name arrives here as -1, so it stays active unless the record holds -1.
        if (std::find(record.begin(), record.end(), number) != record.end())
            trigger->SetActive(false);
    }
}

int ThemeTriggerhandler::PieceNumber(const SceneObject& trigger) const {
    const std::string& name = trigger.Name();
    int value = -1;
    // The minimum keeps the start inside names shorter than two characters. "PC44" gives 44, while
    // "PC4a" is refused because parsing stops before the end.
    const char* first = name.data() + std::min<size_t>(2, name.size());
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || first == last) {
        Log::Error("ThemeTriggerhandler on '" + Name() + "': trigger '" + name +
                   "' carries no piece number after its first two characters; skipped");
        return -1;
    }
    return value;
}
