#pragma once
// The level HUD: 3D buttons, bars and texts seen by an orthographic camera far from the world
// (around x = 50000, so no world collider lies near its tap rays), the result panels, the pause
// set, the resume page, and the two tutorial groups. Every tappable object is named as the HUD's
// tap dispatch reads it ("Camview", "Reverse", "Pause", ...).
#include "platform/core/Builder.h"
#include "platform/present/Camera.h"

class UIcontrols;
class Controlsdrag;

namespace content {

struct HudParts {
    platform::Ref<UIcontrols> controls;
    platform::Ref<Controlsdrag> throttle, slider;
    platform::Ref<platform::Camera> camera;
};

class Hud {
  public:
    static constexpr float X = 50000;              // world x of the HUD's frame
    static constexpr float ThrottleHome = -4.12f;  // world height of the throttle knob at rest

    // `tutorial`: the scene carries the two tutorial groups (the tutorial level).
    static HudParts Build(bool tutorial);
};

}  // namespace content
