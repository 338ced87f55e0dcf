/*
 * Refreshes the level tiles one after another in list order, passing over empty references; timers
 * can reach it by name.
 */
#include "frontend/Setlevelvalues.h"

using namespace platform;

void Setlevelvalues::DeclareMethods(MethodTable& t) {
    t.Add("CheckAlllevelstatus", &Setlevelvalues::CheckAlllevelstatus);
}

void Setlevelvalues::CheckAlllevelstatus() {
    for (auto& tile : Alllevelstatus) {
        if (tile) tile->Checklevelstatus();
    }
}
