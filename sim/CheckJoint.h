#pragma once
// The coach side of the coupling, on a body (kinematic until coupling) with a trigger. When the
// engine's "AttachEngine" trigger enters it, the two coach joints join the engine's first two
// bodies, the train switches to its coupled step and is held for 5 s while the doors open and the
// passengers board; then the doors close, the controls return, the train is released and the
// first save point is taken. Timers run on game time, so a pause delays the end of boarding.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/physics/HingeJoint.h"

class Engine;
class UIcontrols;

class CheckJoint : public platform::Behaviour {
  public:
    static constexpr float BoardingSeconds = 5;

    platform::Ref<Engine> _Engineref;  // the player's train
    // The coaches' joints: [0] joins the engine's body 0, [1] its body 1.
    std::vector<platform::Ref<platform::HingeJoint>> Jointobjs;

    void OnTriggerEnter(platform::Collider& col) override;  // physics step contacts
    void DeclareMethods(platform::MethodTable& table) override;

    void Enablecontrolsnow();  // by name, 5 s after coupling: controls back, train released
    void ResetDragvalues();    // by name, 5 s after coupling: coach bodies' mass 10 and drag 0

  private:
    void Couple(platform::Collider& col);
    [[nodiscard]] bool CanCouple() const;
    void FreezeAndSound(Engine& engine);
    void AdvanceTutorials();
    void HideControlsForBoarding(Engine& engine);
    void KeepCabInView(Engine& engine);
    static bool PageUp(const UIcontrols& hud);  // a page or result panel is shown
    void Report(const char* step, const std::string& problem) const;
};
