/*
 * Schedules its label update by name, so the string given to CallLater must match the one added in
 * DeclareMethods.
 */
#include "liveops/Session_N_PageNav_CountDisplay.h"

#include <string>

#include "platform/present/Text.h"
#include "platform/services/Prefs.h"

using namespace platform;

void Session_N_PageNav_CountDisplay::Start() {
    CallLater("SetNavigationCountDisplay", 0.5f);
}

void Session_N_PageNav_CountDisplay::DeclareMethods(MethodTable& t) {
    t.Add("SetNavigationCountDisplay", &Session_N_PageNav_CountDisplay::SetNavigationCountDisplay);
}

void Session_N_PageNav_CountDisplay::SetNavigationCountDisplay() {
    // Read when the delayed call fires, so a flag set after Start but before then still counts.
    if (!isSessionNavteCount) return;
    GetComponent<Text>()->SetText("SessionCount=" +
                                  std::to_string(Prefs::GetInt("SessionCount", 1)));
}
