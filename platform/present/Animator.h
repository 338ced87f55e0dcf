#pragma once
// Plays the states of an AnimatorController on its object and the objects below it. Animators
// advance in the animation phase on scaled game time (they stand still at time scale 0),
// before tweens; each frame a live animator writes the pose of its current state, so objects
// with kinematic bodies that it moves are seen by physics at its next step. A disabled
// animator writes nothing and keeps its state.
//
// Bad data is logged once per animator and skipped: a track naming a missing child, a trigger or
// boolean no transition uses, a transition to an unknown state.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/present/AnimatorController.h"
#include "platform/present/LiveComponent.h"

namespace platform {

class Animator : public LiveComponent<Animator> {
  public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr)
        : controller(std::move(controller)) {}

    // Starts over in the new controller's default state at the next frame.
    void SetController(std::shared_ptr<const AnimatorController> c);
    [[nodiscard]] const std::shared_ptr<const AnimatorController>& Controller() const {
        return controller;
    }

    // ---- Parameters ----
    // A set trigger stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    [[nodiscard]] bool GetBool(const std::string& name);

    // Finds the animated objects again, goes back to the default state with parameters cleared,
    // and shows its first pose at once.
    void Rebind();

    // ---- State ----
    [[nodiscard]] std::string CurrentState();  // empty without a controller
    [[nodiscard]] float StateTime() const { return static_cast<float>(time); }  // seconds in it

  private:
    friend void detail::AdvanceAnimators();
    struct Parameter {
        std::string name;
        bool value = false;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        int trigger = -1;
        std::vector<std::pair<int, bool>> conditions;  // bool parameter, wanted value
    };
    struct Binding {
        Ref<Transform> target;
        const AnimationTrack* track = nullptr;
    };

    void EnsureReady();
    void Compile();
    void CompileTransitions();
    void Bind();
    void Advance(float seconds);
    bool TakeTransition();
    void ApplyPose();
    static int Find(const std::vector<Parameter>& list, const std::string& name);
    int StateIndex(const std::string& name) const;
    void ReportOnce(const std::string& key, const std::string& message);
    [[nodiscard]] std::string Who() const;

    std::shared_ptr<const AnimatorController> controller;
    bool compiled = false;
    bool bound = false;
    std::vector<Transition> transitions;
    std::vector<Parameter> triggers;
    std::vector<Parameter> bools;
    std::vector<std::vector<Binding>> bindings;  // per state
    unsigned bindGeneration = 0;
    int defaultState = -1;
    int current = -1;
    // The state for which no transition held with the parameters as they are; -1 once a
    // parameter or the controller changes. Transitions read nothing else.
    int settled = -1;
    double time = 0;
    std::vector<std::string> reported;
};

}  // namespace platform
