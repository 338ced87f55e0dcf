#pragma once
// The resume page of a level scene, shown after a crash, a missed station or a time-up. Its
// watch-video button asks the library for a rewarded video; when the video has been watched the
// library runs Resumenow, which takes the train back to its last save point (or, after a
// time-up, grants a fresh 120 seconds) and lets the level go on.
#include "platform/core/Behaviour.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/UIHitTester.h"

class Resumepage : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject>
        Watchvideobtn;                            // its click is bound to Resumebuttonclicked
    static inline platform::Ref<Resumepage> Obj;  // the page of the running level scene
    platform::Ref<platform::Canvas> _Thiscanvas;
    platform::Ref<platform::CanvasScaler> _Thiscanvasscaler;
    platform::Ref<platform::UIHitTester> _Thisgraphicraycaster;

    void Awake() override;
    void OnEnable() override;   // the page's canvas takes touches
    void OnDisable() override;  // and stops taking them
    void DeclareMethods(platform::MethodTable& t) override;

    void Resumebuttonclicked();  // a rewarded video, with Resumenow as its completion action
    void Resumenow();            // also from the library, after the scene may have gone

  private:
    void SetCanvas(bool on);
    void ResumeTimeUp();
    void ReshowMissedStation();
};
