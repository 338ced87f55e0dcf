#pragma once
// A game behaviour: a component whose callbacks the frame calls (see Runtime.h for the order).
// Every callback runs inside the error guard: an exception ends that call only and is logged.
#include <string>

#include "platform/core/MethodTable.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Collider;    // platform/physics
struct Collision;  // platform/physics

class Behaviour : public Component {
  public:
    // ---- Lifecycle callbacks (each a no-op by default) ----
    virtual void Awake() {}        // once, when the object is first active
    virtual void OnEnable() {}     // after Awake, and at each re-activation or re-enable
    virtual void Start() {}        // once, before the first frame update (frame step 4)
    virtual void FixedUpdate() {}  // each physics step, before the world step
    virtual void Update() {}       // each frame
    virtual void LateUpdate() {}   // each frame, after timers, routines, animation and tweens
    virtual void OnDisable() {}    // on deactivation or disable, and before destruction
    virtual void OnDestroy() {}    // at removal, end of frame

    // ---- Contact callbacks (physics step; `other` is valid during the call only) ----
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& c) { (void)c; }
    virtual void OnCollisionStay(const Collision& c) { (void)c; }
    virtual void OnCollisionExit(const Collision& c) { (void)c; }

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
    friend class Runtime;
    friend struct Core;
    bool started = false;
    bool startQueued = false;
};

}  // namespace platform
