#pragma once
// The frame loop. One frame, always in this order:
//   1 scene switch   2 service delivery   3 input snapshot   4 Start (by priority, creation)
//   5 physics: FixedUpdate then world step and contacts, per whole 0.02 s step due
//   6 Update   7 timers, then routines   8 animation and tweens   9 LateUpdate
//   10 drawing   11 removal of destroyed objects
// Platform modules hook into steps 2, 3, 5, 8 and 10 as systems.
#include <functional>
#include <string>

namespace platform {

enum class FramePhase {
    ServiceDelivery,  // step 2
    InputSnapshot,    // step 3
    PhysicsStep,      // step 5, once per fixed step, after the FixedUpdate callbacks
    Animation,        // step 8 (animators, then tweens: register in that order)
    Drawing,          // step 10
    EndOfFrame,       // step 11, after removal
};

class Runtime {
  public:
    // Runs one frame of the given real length (seconds); headless runs use FrameTime().
    static void Frame(double realSeconds);
    static void Frame() { Frame(FrameTime()); }
    static void RunFrames(int count);
    // Runs frames until the predicate holds or maxFrames pass; returns whether it held.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);
    static void RunSeconds(double realSeconds);
    static double FrameTime();
    static void SetFrameTime(double seconds);  // default 1/60

    // Registers a system; it runs in its phase in registration order until Reset().
    static void AddSystem(FramePhase phase, std::function<void()> step);
    // Called by Reset(), so modules can drop their process-wide state. An UntilReset hook is
    // dropped by the Reset() that runs it (modules register again at their next use). A Process
    // hook is kept and runs first at every Reset(): each game folder's Resets.cpp registers one
    // from a static initialiser to put its classes' statics back to their first-run values.
    // Returns true, for that initialiser.
    enum class HookLife { UntilReset, Process };
    static bool AddResetHook(std::function<void()> hook, HookLife life = HookLife::UntilReset);

    // Ends the loop after the current frame.
    static void Quit();
    [[nodiscard]] static bool QuitRequested();

    // Destroys every object, timer and routine, runs the reset hooks and clears systems, time
    // and scenes (tests, and a second start of the game inside one test). The frame time is kept.
    static void Reset();

    // Counts of live things, for tests and benchmarks.
    [[nodiscard]] static int ObjectCount();
    [[nodiscard]] static int PendingTimerCount();
    [[nodiscard]] static int RoutineCount();
};

}  // namespace platform
