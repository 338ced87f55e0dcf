#pragma once
// Internal to platform/present: put on an object by its first tween, so that the tweens end the
// moment the object is deactivated or destroyed.
#include "platform/core/Component.h"

namespace platform {

class TweenHost : public Component {
  protected:
    void OnDead() override;
};

}  // namespace platform
