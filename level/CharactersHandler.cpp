/*
 * Collects the passengers once at start and later sends the matching ones walking from that list,
 * so boarding reaches nobody before Start has run.
 */
#include "level/CharactersHandler.h"

using namespace platform;

void CharactersHandler::Start() {
    Obj = this;
    _Allchars.clear();
    Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        if (auto passenger = t.Child(i).GetComponent<Charactermove>())
            _Allchars.push_back(passenger);
    }
}

void CharactersHandler::MoveCharactersIntoBhogie() {
    for (const auto& passenger : _Allchars) {
        if (passenger && passenger->Level == CheckCharacterLevel) passenger->Walknow();
    }
}
