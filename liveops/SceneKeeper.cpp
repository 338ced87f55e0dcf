/*
 * Marks its object to survive scene loads as it wakes.
 */
#include "liveops/SceneKeeper.h"

using namespace platform;

void SceneKeeper::Awake() {
    SceneObject::KeepAlive(Ref<SceneObject>(Object()));
}
