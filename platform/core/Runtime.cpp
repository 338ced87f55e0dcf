#include "platform/core/Runtime.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Guard.h"
#include "platform/core/RuntimeState.h"
#include "platform/core/Time.h"

namespace platform {

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

namespace {

void RunSystems(FramePhase phase) {
    auto& list = State().systems[static_cast<size_t>(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i]();
}

}  // namespace

void Core::RunStarts() {
    RuntimeState& s = State();
    // Behaviours that go live during a Start are started in this same pass.
    while (!s.pendingStart.empty()) {
        std::vector<Behaviour*> batch;
        batch.swap(s.pendingStart);
        std::stable_sort(batch.begin(), batch.end(), [](Behaviour* a, Behaviour* b) {
            int pa = a->StartPriority(), pb = b->StartPriority();
            return pa != pb ? pa < pb : a->CreationId() < b->CreationId();
        });
        for (Behaviour* b : batch) {
            b->startQueued = false;
            if (b->started || !b->IsLive() || b->IsDestroyed()) continue;
            b->started = true;
            Guarded(*b, "Start", [&] { b->Start(); });
        }
    }
}

template <typename F>
void Core::ForEachStarted(const char* name, F&& call) {
    RuntimeState& s = State();
    size_t n = s.behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = s.behaviours[i];
        if (b->started && b->IsLive()) Guarded(*b, name, [&] { call(*b); });
    }
}

namespace {

void RunPhysics() {
    RuntimeState& s = State();
    constexpr double step = 0.02;
    s.fixedAccumulator += std::min<double>(s.delta, Time::MaxFrameTime);
    while (s.fixedAccumulator + 1e-9 >= step) {
        s.fixedAccumulator -= step;
        s.inFixedStep = true;
        Core::ForEachStarted("FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        RunSystems(FramePhase::PhysicsStep);
        s.inFixedStep = false;
    }
    if (s.fixedAccumulator < 0) s.fixedAccumulator = 0;
}

}  // namespace

void Runtime::Frame(double realSeconds) {
    RuntimeState& s = State();
    ++s.frame;
    s.realDelta =
        static_cast<float>(std::min<double>(std::max(realSeconds, 0.0), Time::MaxFrameTime));
    s.realNow += std::max(realSeconds, 0.0);
    s.delta = s.realDelta * s.timeScale;
    s.gameNow += s.delta;

    RunSceneSwitch();                                                  // 1
    RunSystems(FramePhase::ServiceDelivery);                           // 2
    RunSystems(FramePhase::InputSnapshot);                             // 3
    Core::RunStarts();                                                 // 4
    RunPhysics();                                                      // 5
    Core::ForEachStarted("Update", [](Behaviour& b) { b.Update(); });  // 6
    RunTimerPass();                                                    // 7
    RunRoutinePass();
    RunSystems(FramePhase::Animation);                                         // 8
    Core::ForEachStarted("LateUpdate", [](Behaviour& b) { b.LateUpdate(); });  // 9
    RunSystems(FramePhase::Drawing);                                           // 10
    Core::RemoveDestroyed();                                                   // 11
    RunSystems(FramePhase::EndOfFrame);
}

void Runtime::RunFrames(int count) {
    for (int i = 0; i < count && !State().quit; ++i) Frame();
}

bool Runtime::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Frame();
    }
    return done();
}

void Runtime::RunSeconds(double realSeconds) {
    int frames = static_cast<int>(realSeconds / FrameTime() + 0.5);
    RunFrames(frames);
}

double Runtime::FrameTime() {
    return State().frameTime;
}
void Runtime::SetFrameTime(double seconds) {
    if (seconds > 0) State().frameTime = seconds;
}

void Runtime::AddSystem(FramePhase phase, std::function<void()> step) {
    State().systems[static_cast<size_t>(phase)].push_back(std::move(step));
}

bool Runtime::AddResetHook(std::function<void()> hook, HookLife life) {
    auto& hooks = life == HookLife::Process ? State().processResetHooks : State().resetHooks;
    hooks.push_back(std::move(hook));
    return true;
}

void Runtime::Quit() {
    State().quit = true;
}
bool Runtime::QuitRequested() {
    return State().quit;
}

int Runtime::ObjectCount() {
    return static_cast<int>(State().objects.size());
}
int Runtime::PendingTimerCount() {
    int n = 0;
    for (auto& e : State().timers) n += (!e.cancelled && e.life->alive) ? 1 : 0;
    return n;
}
int Runtime::RoutineCount() {
    int n = 0;
    for (auto& e : State().routines) n += e->state->finished ? 0 : 1;
    return n;
}

// ---- Building and destruction ----

bool Core::IsKeptAlive(const SceneObject& o) {
    return o.keepAlive;
}

void Core::BeginBuild() {
    ++State().buildDepth;
}

void Core::EndBuild() {
    RuntimeState& s = State();
    if (--s.buildDepth > 0) return;
    // Activation may build more (Instantiate in Awake): take the list first.
    std::vector<SceneObject*> roots;
    roots.swap(s.suspendedRoots);
    for (SceneObject* o : roots) {
        if (!o->life->alive) continue;
        o->suspended = false;
        o->PropagateActive(o->ParentActive());
    }
}

void Core::CollectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (SceneObject* c : o.children) CollectSubtree(*c, out);
}

// Disable, then destroy callbacks, then mark gone. Objects are freed by the caller.
void Core::Teardown(const std::vector<SceneObject*>& doomed) {
    for (SceneObject* o : doomed) {
        o->destroyRequested = true;
        o->PropagateActive(false);
    }
    for (SceneObject* o : doomed) {
        for (auto& c : o->components) {
            if (c->created) c->OnRemoved();
            c->life->alive = false;
        }
        o->life->alive = false;
    }
}

void Core::DestroyImmediately(SceneObject& root) {
    std::vector<SceneObject*> doomed;
    CollectSubtree(root, doomed);
    Teardown(doomed);
    if (root.parent) {
        auto& sib = root.parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), &root), sib.end());
        root.parent = nullptr;
    }
}

void Core::RemoveDestroyed() {
    RuntimeState& s = State();
    if (!s.anyDestroyRequested) return;
    s.anyDestroyRequested = false;
    // Whole objects first (a destroyed parent takes its children along).
    std::vector<SceneObject*> roots;
    for (auto& o : s.objects) {
        if (!o->life->alive || !o->destroyRequested) continue;
        bool ancestorDoomed = false;
        for (SceneObject* p = o->parent; p; p = p->parent) ancestorDoomed |= p->destroyRequested;
        if (!ancestorDoomed) roots.push_back(o.get());
    }
    for (SceneObject* r : roots) Core::DestroyImmediately(*r);
    // Then single components.
    for (auto& o : s.objects) {
        if (!o->life->alive) continue;
        for (auto& c : o->components) {
            if (!c->destroyRequested || !c->life->alive) continue;
            bool wasLive = c->live;
            c->live = false;
            if (wasLive) c->OnDead();
            if (c->created) c->OnRemoved();
            c->life->alive = false;
        }
    }
    std::erase_if(s.behaviours, [](Behaviour* b) { return !b->Token()->alive; });
    std::erase_if(s.pendingStart, [](Behaviour* b) { return !b->Token()->alive; });
    for (auto& o : s.objects) {
        if (o->life->alive) {
            std::erase_if(o->components,
                          [](const std::unique_ptr<Component>& c) { return !c->life->alive; });
        }
    }
    std::erase_if(s.objects, [](const std::unique_ptr<SceneObject>& o) { return !o->life->alive; });
}

void Runtime::Reset() {
    RuntimeState& s = State();
    for (auto& e : s.routines) {
        if (!e->running) e->handle.destroy();
    }
    s.routines.clear();
    std::vector<SceneObject*> roots;
    for (auto& o : s.objects) {
        if (o->life->alive && !o->parent) roots.push_back(o.get());
    }
    for (SceneObject* r : roots) Core::DestroyImmediately(*r);
    s.behaviours.clear();
    s.pendingStart.clear();
    s.objects.clear();
    // Game statics first: they may hold platform objects whose modules reset next. By index,
    // since a hook may make a module register its own hook.
    for (size_t i = 0; i < s.processResetHooks.size(); ++i) s.processResetHooks[i]();
    for (size_t i = 0; i < s.resetHooks.size(); ++i) s.resetHooks[i]();
    s.timers.clear();
    s.incoming.clear();
    s.cancelledTimers = 0;
    s.systems = {};
    s.resetHooks.clear();
    s.scenes.clear();
    s.activeScene = {};
    s.pendingScene.reset();
    s.sceneListeners.clear();
    s.gameNow = s.realNow = 0;
    s.delta = s.realDelta = 0;
    s.timeScale = 1;
    s.frame = 0;
    s.fixedAccumulator = 0;
    s.buildDepth = 0;
    s.suspendedRoots.clear();
    s.quit = false;
}

}  // namespace platform
