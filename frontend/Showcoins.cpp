/*
 * Reads the balance afresh from Prefs at each enable or Shownow call, so a label already on screen
 * keeps its text until then.
 */
#include "frontend/Showcoins.h"

#include <string>

#include "frontend/Upgradepage.h"
#include "platform/services/Prefs.h"

using namespace platform;

void Showcoins::Awake() {
    Obj = this;
}

void Showcoins::OnEnable() {
    Shownow();
}

void Showcoins::DeclareMethods(MethodTable& t) {
    t.Add("Shownow", &Showcoins::Shownow);
}

void Showcoins::Shownow() {
    if (_Currettext) _Currettext->SetText(std::to_string(Prefs::GetInt(Upgradepage::TotalCash)));
}
