#pragma once
// A game behaviour: a component whose callbacks the frame calls (see Runtime.h for the order).
// Every callback runs inside the error guard: an exception ends that call only and is logged.
#include <cstdint>
#include <string>

#include "platform/core/MethodTable.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Collider;    // platform/physics
struct Collision;  // platform/physics

class Behaviour : public Component {
  public:
    Behaviour() { isBehaviour = true; }

    // ---- Lifecycle callbacks (each a no-op by default) ----
    // The defaults of the per-step callbacks also note that the class lacks them, so the frame's
    // passes and the contact dispatch skip them from then on: an override never calls
    // Behaviour's own version.
    virtual void Awake() {}     // once, when the object is first active
    virtual void OnEnable() {}  // after Awake, and at each re-activation or re-enable
    virtual void Start() {}     // once, before the first frame update (frame step 4)
    // Each physics step, before the world step.
    virtual void FixedUpdate() { Lack(Step::FixedUpdate); }
    // Each frame.
    virtual void Update() { Lack(Step::Update); }
    // Each frame, after timers, routines, animation and tweens.
    virtual void LateUpdate() { Lack(Step::LateUpdate); }
    virtual void OnDisable() {}  // on deactivation or disable, and before destruction
    virtual void OnDestroy() {}  // at removal, end of frame

    // ---- Contact callbacks (physics step; `other` is valid during the call only) ----
    virtual void OnTriggerEnter(Collider& other) { Lack(Step::TriggerEnter, other); }
    virtual void OnTriggerStay(Collider& other) { Lack(Step::TriggerStay, other); }
    virtual void OnTriggerExit(Collider& other) { Lack(Step::TriggerExit, other); }
    virtual void OnCollisionEnter(const Collision& c) { Lack(Step::CollisionEnter, c); }
    virtual void OnCollisionStay(const Collision& c) { Lack(Step::CollisionStay, c); }
    virtual void OnCollisionExit(const Collision& c) { Lack(Step::CollisionExit, c); }

    // The per-step callbacks, for Lacks().
    enum class Step : std::uint16_t {
        FixedUpdate = 1 << 0,
        Update = 1 << 1,
        LateUpdate = 1 << 2,
        TriggerEnter = 1 << 3,
        TriggerStay = 1 << 4,
        TriggerExit = 1 << 5,
        CollisionEnter = 1 << 6,
        CollisionStay = 1 << 7,
        CollisionExit = 1 << 8,
    };
    // True once the default of that callback ran: calling it again would do nothing.
    [[nodiscard]] bool Lacks(Step step) const {
        return (lacked & static_cast<std::uint16_t>(step)) != 0;
    }

    // Lower starts first; ties go by creation order.
    [[nodiscard]] virtual int StartPriority() const { return 0; }
    // Registers the methods callable by name; subclasses call their base's first.
    virtual void DeclareMethods(MethodTable& table) { (void)table; }

    // ---- Named methods ----
    // Calls a declared method now; logs an error and returns false when the name is unknown.
    bool Invoke(const std::string& method, const MethodArg& arg = {});
    [[nodiscard]] bool HasMethod(const std::string& method);
    const MethodTable& Methods();

    // ---- Timers (scaled game time; they fire in the timer pass, never inside this call) ----
    void CallLater(const std::string& method, float delaySeconds);
    void CallRepeating(const std::string& method, float delaySeconds, float periodSeconds);
    void CancelCalls(const std::string& method);
    void CancelCalls();
    [[nodiscard]] bool IsCalling(const std::string& method) const;
    [[nodiscard]] bool IsCalling() const;

    // ---- Routines (end when this object is deactivated or destroyed) ----
    RoutineHandle StartRoutine(Routine routine, const std::string& label = "routine");
    RoutineHandle StartRoutine(const std::string& method);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutine(const std::string& method);
    void StopRoutines();

    [[nodiscard]] bool IsStarted() const { return started; }

  protected:
    void OnCreated() override;
    void OnLive() override;
    void OnDead() override;
    void OnRemoved() override;

  private:
    template <typename... Unused>
    void Lack(Step step, const Unused&...) {
        lacked |= static_cast<std::uint16_t>(step);
    }

    friend class Runtime;
    friend class SceneObject;
    friend struct Core;
    bool started = false;
    bool startQueued = false;
    std::uint8_t listedIn = 0;   // bit per frame pass whose list of running behaviours has it
    std::uint64_t runOrder = 0;  // when it was attached; orders the frame's passes
    std::uint16_t lacked = 0;    // Step bits of the defaults that ran
};

}  // namespace platform
