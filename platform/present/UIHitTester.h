#pragma once
// Lets the pointer reach the buttons and scroll bars of the canvas on its object. A canvas
// without a live hit-tester takes no clicks; switching it off is how a canvas stops taking
// touches while it is still drawn.
#include "platform/present/LiveComponent.h"

namespace platform {

class UIHitTester : public LiveComponent<UIHitTester> {};

}  // namespace platform
