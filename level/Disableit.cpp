/*
 * Hides the object through a delayed call made by name, dropping any pending one first.
 */
#include "level/Disableit.h"

using namespace platform;

void Disableit::OnEnable() {
    CancelCalls("Disableitnow");
    CallLater("Disableitnow", static_cast<float>(Timetodisable));
}

void Disableit::DeclareMethods(MethodTable& table) {
    table.Add("Disableitnow", &Disableit::Disableitnow);
}
