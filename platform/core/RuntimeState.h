#pragma once
// Process-wide state of the runtime, shared by the core's own .cpp files only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"

namespace platform {

class Behaviour;
class Component;
class SceneObject;

struct TimerEntry {
    Behaviour* owner = nullptr;
    LifeToken life;
    std::string method;
    double due = 0;
    double period = 0;
    bool repeating = false;
    bool cancelled = false;
    std::uint64_t seq = 0;
};

struct RoutineEntry {
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    LifeToken life;
    std::shared_ptr<RoutineState> state;
    std::string label;
    std::uint64_t seq = 0;
    bool running = false;
};

struct SceneListener {
    int id = 0;
    Scenes::Listener fn;
    bool owned = false;
    Ref<Behaviour> owner;
};

struct RuntimeState {
    // Objects in creation order.
    std::vector<std::unique_ptr<SceneObject>> objects;
    // One per frame pass (FixedUpdate, Update, LateUpdate): the started behaviours that went live
    // and have that callback, in the order they were attached; the pass walks these only. One that
    // goes dead, or turns out to lack the callback, stays listed until the pass next begins.
    struct RunList {
        std::vector<Behaviour*> list;
        std::uint64_t edits = 0;  // bumped by each change, so a pass finds its place again
        int stale = 0;  // entries gone dead or found lacking since the last drop (a bound)
    };
    std::array<RunList, 3> running;
    std::uint64_t nextRunOrder = 1;
    int passDepth = 0;
    std::vector<Behaviour*> pendingStart;
    // Asked for during the frame, removed at its end (each at most once).
    std::vector<Ref<SceneObject>> destroyRequests;
    std::vector<Ref<Component>> componentDestroyRequests;
    std::uint64_t nextCreationId = 1;

    // Hierarchies being built by a scene builder or a template: activated when the outermost
    // build ends.
    int buildDepth = 0;
    std::vector<SceneObject*> suspendedRoots;

    // Time.
    double gameNow = 0, realNow = 0;
    float delta = 0, realDelta = 0, timeScale = 1;
    long long frame = 0;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
    double frameTime = 1.0 / 60.0;

    // Timers: a binary heap by (due, seq); timers set during the timer pass wait in `incoming`.
    std::vector<TimerEntry> timers;
    std::vector<TimerEntry> incoming;
    bool inTimerPass = false;
    size_t cancelledTimers = 0;  // since the last compaction; an upper bound
    std::uint64_t timerSeq = 0;

    std::vector<std::unique_ptr<RoutineEntry>> routines;
    std::uint64_t routineSeq = 0;

    // A deque, so a module that registers a system from inside another system of the same
    // phase does not move the one that is running.
    std::array<std::deque<std::function<void()>>, 6> systems;
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void()>> processResetHooks;  // kept across Reset()

    // Scenes.
    struct SceneEntry {
        std::string name;
        Scenes::Builder builder;
    };
    std::vector<SceneEntry> scenes;
    SceneInfo activeScene;
    std::optional<int> pendingScene;
    std::vector<SceneListener> sceneListeners;
    int nextListenerId = 1;

    bool quit = false;
};

RuntimeState& State();

// Internal operations shared between the core's files (friends of the object classes).
struct Core {
    static void BeginBuild();
    static void EndBuild();
    static void RemoveDestroyed();
    // Tears down each root with its hierarchy, now; returns every object torn down. The caller
    // forgets their behaviours and frees them before anything else is torn down.
    static std::vector<SceneObject*> DestroyHierarchies(const std::vector<SceneObject*>& roots);
    static void FreeObjects(const std::vector<SceneObject*>& gone);
    static void ForgetDeadBehaviours();
    static void ForgetBehaviours(const std::vector<Behaviour*>& dead);
    static void RunStarts();
    // Puts a started, live behaviour on the list the frame's passes walk.
    static void ListRunning(Behaviour& b);
    static void DropDeadRunning(int pass);
    static bool RunsBefore(std::uint64_t order, const Behaviour* b);
    template <typename F>
    static void ForEachStarted(const char* name, int pass, F&& call);
    static void Teardown(std::span<SceneObject* const> doomed);
    static void CollectSubtree(SceneObject& o, std::vector<SceneObject*>& out);
    static bool IsKeptAlive(const SceneObject& o);
};
void RunTimerPass();
void RunRoutinePass();
void StopRoutinesOf(const Behaviour* owner);
void ResumeRoutine(RoutineEntry& e);
void DropTimersOf(const Behaviour* owner);
void RunSceneSwitch();

}  // namespace platform
