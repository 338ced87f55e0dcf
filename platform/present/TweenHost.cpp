/*
 * Marks the object's tweens done when the component's OnDead runs.
 */
#include "platform/present/TweenHost.h"

#include "platform/present/TweenRunner.h"

namespace platform {

void TweenHost::OnDead() {
    TweenRunner::StopAll(&Object());
}

}  // namespace platform
