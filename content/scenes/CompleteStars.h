#pragma once
// Lights the level-complete panel's stars from the count the HUD worked out for the run. Late
// frame, while the panel shows.
#include <array>

#include "platform/core/Behaviour.h"

namespace content {

class CompleteStars : public platform::Behaviour {
  public:
    std::array<platform::Ref<platform::SceneObject>, 3> Lit;  // the lit stars, left to right

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace content
