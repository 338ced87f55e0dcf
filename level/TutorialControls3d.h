#pragma once
// The cab tutorial: a step machine, `Count` 0..7, switched on near the end of the first level.
// It teaches the cab levers: enter the cab view (HUD camera button, 0-1), select the gear (gear
// lever, 1-2), accelerate (throttle lever, 2-3), switch track (a tutorial trigger 3-4, the track
// lever 4-5) and brake (the last tutorial trigger 5-6, the throttle lever 6-7). The classes that
// see each action advance it; a live instance puts a cab lever into tutorial mode when reset.
#include "platform/core/Behaviour.h"

class Controls3d;
class Engine;

class TutorialControls3d : public platform::Behaviour {
  public:
    static inline platform::Ref<TutorialControls3d> Obj;  // the live cab tutorial
    platform::Ref<platform::SceneObject> Cameratext;      // step 0: change to the cab view
    platform::Ref<platform::SceneObject> Geartext;        // step 1
    platform::Ref<platform::SceneObject> Acceltext;       // step 2
    platform::Ref<platform::SceneObject> Turntext;        // step 4
    platform::Ref<platform::SceneObject> Deacceltext;     // step 6
    int Count = 0;                                        // current step, 0..7

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void ShowCameraNow();  // also by "ShowCameraNow", 5 s after coupling
    void ShowGerarNow();   // step 0 to 1: the gear lever back to 0 with reverse set
    void ShowAccelnow();   // step 1 to 2
    void ShowTurnnow();    // step 3 to 4
    void Deaccelnow();     // step 5 to 6

    // Shows (true) or hides a prompt; an unset one is logged and skipped.
    void ShowPrompt(const platform::Ref<platform::SceneObject>& prompt, const char* field,
                    bool on) const;

  private:
    // The train's lever in tutorial mode; a missing train or lever is logged and skipped.
    void SetTutorialLever(platform::Ref<Controls3d> Engine::*lever, const char* name,
                          const char* step);
};
