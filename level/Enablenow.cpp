#include "level/Enablenow.h"

#include "platform/core/Log.h"

using namespace platform;

void Enablenow::Follow(bool on) {
    if (Enableobj) {
        Enableobj->SetActive(on);
    } else if (!Enableobj.Raw()) {
        // A target destroyed with the scene needs no message; one never set does.
        Log::Error("Enablenow on '" + Name() + "': Enableobj is not set");
    }
}
