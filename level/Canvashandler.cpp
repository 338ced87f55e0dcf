#include "level/Canvashandler.h"

#include "platform/core/Log.h"

using namespace platform;

namespace {

// A field left empty in the scene is reported and the others are still switched.
template <typename T>
void SwitchOne(const Ref<T>& part, bool on, const char* field, const std::string& object) {
    if (part) {
        part->SetEnabled(on);
    } else if (!part.Raw()) {
        Log::Error("Canvashandler on '" + object + "': " + field + " is not set");
    }
}

}  // namespace

void Canvashandler::Switch(bool on) {
    SwitchOne(_Thiscanvas, on, "_Thiscanvas", Name());
    SwitchOne(_Thiscanvasscaler, on, "_Thiscanvasscaler", Name());
    SwitchOne(_Thisgraphicraycaster, on, "_Thisgraphicraycaster", Name());
}
