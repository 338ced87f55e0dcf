/*
 * Copies the template as soon as the object awakes; an unset field is logged with the object's
 * name instead.
 */
#include "level/Instantiateobject.h"

#include "platform/core/Log.h"

using namespace platform;

void Instantiateobject::Awake() {
    if (!Objecttoinstantiate) {
        Log::Error("Instantiateobject on '" + Name() +
                   "': Objecttoinstantiate is not set; nothing created");
        return;
    }
    Instantiate(Objecttoinstantiate, GetTransform().Position(), GetTransform().Rotation());
}
