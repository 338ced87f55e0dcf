/*
 * Switches the station's objects through one helper, Switch, which hands the reference, this
 * component and the field's name to UseIfLive, so that a missing object is reported by its field.
 */
#include "sim/CheckStation.h"

#include "platform/core/LiveRef.h"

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
    UseIfLive(object, *this, field, [on](SceneObject& o) { o.SetActive(on); });
}
