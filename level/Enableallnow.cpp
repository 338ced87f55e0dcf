/*
 * Runs a chain of delayed calls in which each call switches on one piece and books the next, with
 * count as the position in the fixed order.
 */
#include "level/Enableallnow.h"

#include <string>

#include "platform/core/Log.h"

using namespace platform;

void Enableallnow::Awake() {
    Instanceobj = this;
    count = 0;
    CallLater("Enableall", 1);
}

void Enableallnow::DeclareMethods(MethodTable& table) {
    table.Add("Enableall", &Enableallnow::Enableall);
}

void Enableallnow::Enableall() {
    if (count >= static_cast<int>(Piecenumbers.size())) return;
    int number = Piecenumbers[static_cast<size_t>(count)];
    // A number beyond the list ends the chain there; an empty entry inside it is skipped.
    if (number < 1 || number > static_cast<int>(obj.size())) {
        Log::Error("Enableallnow on '" + Name() + "': obj has no piece " + std::to_string(number) +
                   " (it holds " + std::to_string(obj.size()) +
                   " entries); the pieces after it stay off");
        return;
    }
    if (obj[static_cast<size_t>(number - 1)]) {
        // Piece numbers start at 1 and the list at 0, so piece 73 is entry 72.
        obj[static_cast<size_t>(number - 1)]->SetActive(true);
    } else {
        Log::Error("Enableallnow on '" + Name() + "': piece " + std::to_string(number) +
                   " is empty; skipped");
    }
    // Reached for an empty entry too, which is how the chain gets past it.
    ++count;
    // Nothing is booked after the last piece; 76 pieces take 1 + 75 * 0.15 = 12.25 s of game time.
    if (count < static_cast<int>(Piecenumbers.size())) CallLater("Enableall", 0.15f);
}
