#pragma once
// Scene references that the scene should have set, used under one policy.
//
// A field that the scene fills (a HUD button, a prompt, a camera) is bad data when it is empty:
// the step that needs it is skipped, the rest of the call goes on, and one error names the
// owner's class, its object, the field and what is skipped —
//   "UIcontrols on 'Hud': TimerText is not set in the scene; skipped"
// — logged once per owner and field, so a path that runs every frame does not flood the log.
// A reference that was set and whose object has since been destroyed (most often with its
// scene, while the owner is torn down too) is skipped without a message: the scene was sound.
//
//   UseIfLive(Pausebtn, *this, "Pausebtn", [](Collider& c) { c.SetEnabled(false); });
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {

// Logs that owner's `field` is not set, once per owner and field; `otherwise` says what happens
// instead ("the gear button goes on without it"), "skipped" when null.
void ReportMissingRef(const Component& owner, const char* field, const char* otherwise = nullptr);

// Calls use(target) when `ref` is live and returns true; otherwise returns false, after
// ReportMissingRef when the reference was never set.
template <typename T, typename Use>
bool UseIfLive(const Ref<T>& ref, const Component& owner, const char* field, Use&& use,
               const char* otherwise = nullptr) {
    if (T* target = ref.TryGet()) {
        use(*target);
        return true;
    }
    if (!ref.Raw()) ReportMissingRef(owner, field, otherwise);
    return false;
}

}  // namespace platform
