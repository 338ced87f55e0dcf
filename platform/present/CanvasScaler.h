#pragma once
// Scales a canvas's units to the screen: a layout made for the reference resolution keeps its
// proportions on other screens. Sits on the canvas's object; without one a unit is a pixel.
#include "platform/core/Vector2.h"
#include "platform/present/LiveComponent.h"

namespace platform {

class CanvasScaler : public LiveComponent<CanvasScaler> {
  public:
    // match 0 follows the screen's width, 1 its height, values between blend the two.
    explicit CanvasScaler(Vector2 referenceResolution = {800, 600}, float match = 0);

    [[nodiscard]] Vector2 ReferenceResolution() const { return reference; }  // pixels
    void SetReferenceResolution(Vector2 pixels);  // both positive, else logged and ignored
    [[nodiscard]] float Match() const { return match; }
    void SetMatch(float m);  // clamped to 0..1

    // Pixels per canvas unit on the current screen.
    [[nodiscard]] float ScaleFactor() const;

  private:
    Vector2 reference{800, 600};
    float match = 0;
};

}  // namespace platform
