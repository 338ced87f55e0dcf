#include "level/Canvashandler.h"

#include "platform/core/LiveRef.h"

using namespace platform;

// A field left empty in the scene is reported and the others are still switched.
void Canvashandler::Switch(bool on) {
    auto enable = [on](Component& part) { part.SetEnabled(on); };
    UseIfLive(_Thiscanvas, *this, "_Thiscanvas", enable);
    UseIfLive(_Thiscanvasscaler, *this, "_Thiscanvasscaler", enable);
    UseIfLive(_Thisgraphicraycaster, *this, "_Thisgraphicraycaster", enable);
}
