#include "sim/CheckStation.h"

#include <string>

#include "platform/core/Log.h"

using namespace platform;

void CheckStation::DisableColliderobj() {
    Switch(Colliderobj, "Colliderobj", false);
}

void CheckStation::EnableColliderobj() {
    Switch(Colliderobj, "Colliderobj", true);
    Switch(TrainObj, "TrainObj", true);
}

void CheckStation::DisableTrainobj() {
    Switch(TrainObj, "TrainObj", false);
}

void CheckStation::Switch(const Ref<SceneObject>& object, const char* field, bool on) {
    if (SceneObject* o = object.TryGet()) {
        o->SetActive(on);
        return;
    }
    Log::Error("SIM: CheckStation on '" + Name() + "': " + field +
               " is missing; set it in the scene");
}
