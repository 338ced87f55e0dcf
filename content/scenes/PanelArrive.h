#pragma once
// A modal panel arrives with a short ease-out grow each time it is switched on, in real time,
// so it also plays while the game is paused.
#include "platform/core/Behaviour.h"

namespace content {

class PanelArrive : public platform::Behaviour {
  public:
    float Seconds = 0.3f;  // real seconds
    float From = 0.85f;    // the scale it grows from

    void OnEnable() override;
};

}  // namespace content
