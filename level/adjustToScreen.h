#pragma once
// Applies the screen multiplier of UIResolutionSet to its own object once, at start: the x of its
// world position, and optionally its width (or width and height). z never changes.
#include "platform/core/Behaviour.h"

class adjustToScreen : public platform::Behaviour {
  public:
    bool ShouldScale = false;  // also scale the width
    bool scalexy = false;      // also scale width and height; read only when ShouldScale is false

    void Start() override;
};
