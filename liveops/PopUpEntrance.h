#pragma once
// The one entrance of the live-operations pop-ups. Both tweens ignore the time scale, so a
// pop-up opened during a pause (time scale 0) still arrives; timers stay on game time.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class PopUpEntrance {
  public:
    // The panel is put at local zero, then springs back to it from local y = 1000 in 0.4 s.
    static void PanelIn(const platform::Ref<platform::SceneObject>& panel);
    // A close button: at once scale 0 in width and height, then back to the scale it has now
    // over 0.5 s after `delaySeconds`, spring ease. At scale 0 it covers nothing, so it cannot
    // be pressed until it grows.
    static void ButtonInLate(const platform::Ref<platform::SceneObject>& button,
                             float delaySeconds = 2.5f);
};
