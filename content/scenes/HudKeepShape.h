#pragma once
// On a screen of another shape the HUD's root is squeezed or stretched across (so the side
// controls reach the screen's edges); this gives every text, button, control and plate under it
// its own shape back, so letters and thumb targets keep their size (down to 4:3; below that
// they shrink evenly) while their places follow the screen. Start step, once, after the root
// has been adjusted at creation.
#include "platform/core/Behaviour.h"

namespace content {

class HudKeepShape : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Root;  // the adjusted HUD root

    void Start() override;

  private:
    void Keep(platform::Transform& t, float across);

    float size = 1;  // the widgets' own scale, both ways
};

}  // namespace content
