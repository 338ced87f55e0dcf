/*
 * Sets the other object's active state through UseIfLive, which deals with an empty Enableobj.
 */
#include "level/Enablenow.h"

#include "platform/core/LiveRef.h"

using namespace platform;

void Enablenow::Follow(bool on) {
    UseIfLive(Enableobj, *this, "Enableobj", [on](SceneObject& o) { o.SetActive(on); });
}
