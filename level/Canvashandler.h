#pragma once
// Switches a screen canvas's drawing, scaling and touch handling with its own object: all three
// on when the object is enabled, off when it is disabled.
#include "platform/core/Behaviour.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/UIHitTester.h"

class Canvashandler : public platform::Behaviour {
  public:
    platform::Ref<platform::Canvas> _Thiscanvas;
    platform::Ref<platform::CanvasScaler> _Thiscanvasscaler;
    platform::Ref<platform::UIHitTester> _Thisgraphicraycaster;

    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

  private:
    void Switch(bool on);
};
