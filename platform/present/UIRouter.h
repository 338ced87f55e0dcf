#pragma once
// Internal to platform/present: routes the pointer to UI controls each frame (see Selectable).
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"

namespace platform {

class Selectable;

class UIRouter {
  public:
    static void Step();
    static void Reset();
    // The topmost live, interactable control under the pixel, on a canvas with a live
    // hit-tester; empty when there is none.
    static Selectable* TopmostAt(Vector2 pixel);

  private:
    static bool CanTake(Selectable& control, Vector2 pixel);
    static bool IsAbove(Selectable& a, Selectable& b);
};

}  // namespace platform
