/*
 * Shows or hides one referenced object through two methods registered by name; with an empty
 * reference both do nothing.
 */
#include "frontend/CheckToggle.h"

using namespace platform;

void CheckToggle::DeclareMethods(MethodTable& t) {
    t.Add("SetToggleobj", &CheckToggle::SetToggleobj);
    t.Add("DisableToggleobj", &CheckToggle::DisableToggleobj);
}

void CheckToggle::SetToggleobj() {
    if (Toggleobj) Toggleobj->SetActive(true);
}

void CheckToggle::DisableToggleobj() {
    if (Toggleobj) Toggleobj->SetActive(false);
}
