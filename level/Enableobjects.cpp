/*
 * Works through the list with a call that books itself again, switching on one object each time
 * and keeping its place in count.
 */
#include "level/Enableobjects.h"

#include <string>

#include "platform/core/Log.h"

using namespace platform;

void Enableobjects::OnEnable() {
    CallLater("Enaleobjectnow", Starttimedelay);
}

void Enableobjects::DeclareMethods(MethodTable& table) {
    table.Add("Enaleobjectnow", &Enableobjects::Enaleobjectnow);
}

void Enableobjects::Enaleobjectnow() {
    // Ends the chain: after the last object one more call is booked, and it stops here without
    // booking another.
    if (count >= static_cast<int>(Allobjs.size())) return;
    const auto& next = Allobjs[static_cast<size_t>(count)];
    if (next) {
        next->SetActive(true);
    } else {
        Log::Error("Enableobjects on '" + Name() + "': Allobjs entry " + std::to_string(count) +
                   " is empty; skipped");
    }
    ++count;
    CallLater("Enaleobjectnow", Timedelay);
}
