#pragma once
// The train's marker on the map: follows the player's engine across the map each late frame
// that a live camera draws the marker's layer, pointing the way the engine faces.
#include "platform/core/Behaviour.h"

namespace content {

class MapMarker : public platform::Behaviour {
  public:
    float Height = 300;  // world height the marker lies at, units (under the map camera)

    void LateUpdate() override;

  private:
    [[nodiscard]] bool Shown() const;
};

}  // namespace content
