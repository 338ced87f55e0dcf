#pragma once
// Base of the UI controls the pointer can use: buttons and scroll bars. A control needs a UIRect
// on its object and a canvas with a live UIHitTester at or above it.
//
// Pointer routing (input snapshot phase, right after the snapshot): a press goes to the topmost
// live, interactable control under the pointer (see Canvas for the drawing order); only
// controls take part, so texts and images never block a press, and a control that is not
// interactable is passed over as if it were not there. The pressed control follows the pointer
// until the release.
#include "platform/core/Vector2.h"
#include "platform/present/LiveComponent.h"

namespace platform {

class Selectable : public LiveComponent<Selectable> {
  public:
    [[nodiscard]] bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // Held down by the pointer now (from the press to the release), so it can show pressed.
    [[nodiscard]] bool IsPressed() const { return pressed; }

  protected:
    friend class UIRouter;
    // Pointer positions in pixels. `over` tells whether the release is over this control.
    virtual void OnPointerPress(Vector2 pixel) { (void)pixel; }
    virtual void OnPointerDrag(Vector2 pixel) { (void)pixel; }
    virtual void OnPointerRelease(Vector2 pixel, bool over) {
        (void)pixel;
        (void)over;
    }

  private:
    bool interactable = true;
    bool pressed = false;
    bool warnedNoRect = false;
};

}  // namespace platform
