#pragma once
// On each station: shows and hides its finish trigger, its train marker and its target marker.
// A missing object is reported and skipped; the other objects are still switched.
#include "platform/core/Behaviour.h"

class CheckStation : public platform::Behaviour {
  public:
    // The finish trigger object ("FinishStation"), the train marker (hidden once served) and the
    // target marker of the route.
    platform::Ref<platform::SceneObject> Colliderobj;
    platform::Ref<platform::SceneObject> TrainObj;
    platform::Ref<platform::SceneObject> Finderobj;

    void DisableColliderobj();  // finish trigger off (a stop is armed)
    void EnableColliderobj();   // finish trigger and train marker on (re-armed)
    void DisableTrainobj();     // train marker off (stop complete)

  private:
    void Switch(const platform::Ref<platform::SceneObject>& object, const char* field, bool on);
};
