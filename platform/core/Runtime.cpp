#include "platform/core/Runtime.h"

#include <algorithm>
#include <span>

#include "platform/core/Behaviour.h"
#include "platform/core/Guard.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RuntimeState.h"
#include "platform/core/Time.h"

namespace platform {

RuntimeState& State() {
    return ProcessState<RuntimeState>();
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
            ListRunning(*b);
            Guarded(*b, "Start", [&] { b->Start(); });
        }
    }
}

bool Core::RunsBefore(std::uint64_t order, const Behaviour* b) {
    return order < b->runOrder;
}

namespace {

constexpr Behaviour::Step PassStep[] = {Behaviour::Step::FixedUpdate, Behaviour::Step::Update,
                                        Behaviour::Step::LateUpdate};
constexpr int FixedUpdatePass = 0, UpdatePass = 1, LateUpdatePass = 2;

}  // namespace

void Core::ListRunning(Behaviour& b) {
    RuntimeState& s = State();
    for (int pass = 0; pass < 3; ++pass) {
        auto bit = static_cast<std::uint8_t>(1u << pass);
        if ((b.listedIn & bit) || b.Lacks(PassStep[pass])) continue;
        RuntimeState::RunList& r = s.running[static_cast<size_t>(pass)];
        b.listedIn |= bit;
        r.list.insert(std::upper_bound(r.list.begin(), r.list.end(), b.runOrder, RunsBefore), &b);
        ++r.edits;
    }
}

void Core::DropDeadRunning(int pass) {
    RuntimeState::RunList& r = State().running[static_cast<size_t>(pass)];
    if (r.stale == 0) return;
    r.stale = 0;
    auto bit = static_cast<std::uint8_t>(1u << pass);
    Behaviour::Step step = PassStep[pass];
    size_t before = r.list.size();
    std::erase_if(r.list, [&](Behaviour* b) {
        if (b->Token()->alive && b->IsLive() && !b->Lacks(step)) return false;
        b->listedIn &= static_cast<std::uint8_t>(~bit);
        return true;
    });
    if (r.list.size() != before) ++r.edits;
}

// Walks a pass's running behaviours in attach order, each one live when reached. A callback may
// enable, disable or destroy any of them: after a change the walk goes on after the last one it
// visited. One whose class turns out to lack the callback leaves the list at the next pass.
template <typename F>
void Core::ForEachStarted(const char* name, int pass, F&& call) {
    RuntimeState& s = State();
    if (s.passDepth == 0) DropDeadRunning(pass);
    ++s.passDepth;
    RuntimeState::RunList& r = s.running[static_cast<size_t>(pass)];
    Behaviour::Step step = PassStep[pass];
    std::uint64_t edits = r.edits;
    for (size_t i = 0; i < r.list.size();) {
        Behaviour* b = r.list[i];
        std::uint64_t order = b->runOrder;
        if (b->IsLive() && !b->Lacks(step)) {
            Guarded(*b, name, [&] { call(*b); });
            if (b->Lacks(step)) ++r.stale;
        }
        if (r.edits == edits) {
            ++i;
            continue;
        }
        edits = r.edits;
        i = static_cast<size_t>(std::upper_bound(r.list.begin(), r.list.end(), order, RunsBefore) -
                                r.list.begin());
    }
    --s.passDepth;
}

namespace {

void RunPhysics() {
    RuntimeState& s = State();
    constexpr double step = 0.02;
    s.fixedAccumulator += std::min<double>(s.delta, Time::MaxFrameTime);
    while (s.fixedAccumulator + 1e-9 >= step) {
        s.fixedAccumulator -= step;
        s.inFixedStep = true;
        Core::ForEachStarted("FixedUpdate", FixedUpdatePass, [](Behaviour& b) { b.FixedUpdate(); });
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

    RunSceneSwitch();                                                              // 1
    RunSystems(FramePhase::ServiceDelivery);                                       // 2
    RunSystems(FramePhase::InputSnapshot);                                         // 3
    Core::RunStarts();                                                             // 4
    RunPhysics();                                                                  // 5
    Core::ForEachStarted("Update", UpdatePass, [](Behaviour& b) { b.Update(); });  // 6
    RunTimerPass();                                                                // 7
    RunRoutinePass();
    RunSystems(FramePhase::Animation);                                                         // 8
    Core::ForEachStarted("LateUpdate", LateUpdatePass, [](Behaviour& b) { b.LateUpdate(); });  // 9
    RunSystems(FramePhase::Drawing);                                                           // 10
    Core::RemoveDestroyed();                                                                   // 11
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
void Core::Teardown(std::span<SceneObject* const> doomed) {
    for (SceneObject* o : doomed) o->PropagateActive(false);
    for (SceneObject* o : doomed) {
        for (auto& c : o->components) {
            if (c->created) c->OnRemoved();
            c->life->alive = false;
        }
        o->life->alive = false;
    }
}

// Every object of every hierarchy is marked before the first callback: whatever a teardown
// keeps up to date for objects that stay (a parent's watchers, its child list) is then skipped
// for the doomed ones, which keeps tearing down a scene linear. Callbacks still run hierarchy
// by hierarchy, as if each went alone.
std::vector<SceneObject*> Core::DestroyHierarchies(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> doomed;
    std::vector<size_t> ends;
    for (SceneObject* r : roots) {
        CollectSubtree(*r, doomed);
        ends.push_back(doomed.size());
    }
    for (SceneObject* o : doomed) o->destroyRequested = true;
    size_t from = 0;
    for (size_t i = 0; i < roots.size(); ++i) {
        Teardown(std::span<SceneObject* const>(doomed).subspan(from, ends[i] - from));
        from = ends[i];
        SceneObject* root = roots[i];
        if (root->parent) {
            auto& sib = root->parent->children;
            sib.erase(std::remove(sib.begin(), sib.end(), root), sib.end());
            root->parent = nullptr;
            root->GetTransform().ParentLinkChanged();
        }
    }
    return doomed;
}

// Frees objects whose teardown has run. Objects are kept in creation order, which is the
// order of their ids, so a few are found without looking at the others.
void Core::FreeObjects(const std::vector<SceneObject*>& gone) {
    RuntimeState& s = State();
    if (gone.empty()) return;
    auto& objects = s.objects;
    if (gone.size() * 8 >= objects.size()) {
        std::erase_if(objects,
                      [](const std::unique_ptr<SceneObject>& o) { return !o->life->alive; });
        return;
    }
    std::vector<size_t> at;
    at.reserve(gone.size());
    for (SceneObject* o : gone) {
        auto it = std::lower_bound(objects.begin(), objects.end(), o->creationId,
                                   [](const std::unique_ptr<SceneObject>& a, std::uint64_t id) {
                                       return a->creationId < id;
                                   });
        // Gone already when an earlier call freed every dead object at once.
        if (it != objects.end() && it->get() == o)
            at.push_back(static_cast<size_t>(it - objects.begin()));
    }
    if (at.empty()) return;
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    std::vector<std::unique_ptr<SceneObject>> freed;
    freed.reserve(at.size());
    size_t write = at.front(), next = 0;
    for (size_t read = at.front(); read < objects.size(); ++read) {
        if (next < at.size() && at[next] == read) {
            freed.push_back(std::move(objects[read]));
            ++next;
        } else {
            objects[write++] = std::move(objects[read]);
        }
    }
    objects.resize(write);
}

// Behaviours and their queued starts leave the frame's lists when any of them went.
void Core::ForgetDeadBehaviours() {
    RuntimeState& s = State();
    // Unlisted here, before they are freed, even when a pass is under way.
    for (RuntimeState::RunList& r : s.running) {
        std::erase_if(r.list, [](Behaviour* b) { return !b->Token()->alive; });
        ++r.edits;
    }
    std::erase_if(s.pendingStart, [](Behaviour* b) { return !b->Token()->alive; });
}

// The same for behaviours known to have gone: a few are found by their run order, without
// reading the others (the next pass then has none of them left to drop).
void Core::ForgetBehaviours(const std::vector<Behaviour*>& dead) {
    RuntimeState& s = State();
    if (dead.empty()) return;
    if (dead.size() > 8) {
        ForgetDeadBehaviours();
        return;
    }
    for (Behaviour* b : dead) {
        for (int pass = 0; pass < 3; ++pass) {
            auto bit = static_cast<std::uint8_t>(1u << pass);
            if (!(b->listedIn & bit)) continue;
            RuntimeState::RunList& r = s.running[static_cast<size_t>(pass)];
            auto it = std::lower_bound(
                r.list.begin(), r.list.end(), b->runOrder,
                [](const Behaviour* a, std::uint64_t order) { return a->runOrder < order; });
            if (it == r.list.end() || *it != b) continue;
            r.list.erase(it);
            b->listedIn &= static_cast<std::uint8_t>(~bit);
            if (r.stale > 0) --r.stale;  // it was counted when it went dead
            ++r.edits;
        }
    }
    std::erase_if(s.pendingStart, [](Behaviour* b) { return !b->Token()->alive; });
}

void Core::RemoveDestroyed() {
    RuntimeState& s = State();
    if (s.destroyRequests.empty() && s.componentDestroyRequests.empty()) return;
    // Requests whose target went meanwhile (with its scene) are dropped.
    std::vector<SceneObject*> requested;
    for (const Ref<SceneObject>& r : s.destroyRequests) {
        if (SceneObject* o = r.TryGet()) requested.push_back(o);
    }
    s.destroyRequests.clear();
    std::vector<Component*> components;
    for (const Ref<Component>& r : s.componentDestroyRequests) {
        if (Component* c = r.TryGet()) components.push_back(c);
    }
    s.componentDestroyRequests.clear();
    // Whole objects first, in creation order (a destroyed parent takes its children along).
    auto byCreation = [](const SceneObject* a, const SceneObject* b) {
        return a->creationId < b->creationId;
    };
    std::sort(requested.begin(), requested.end(), byCreation);
    std::vector<SceneObject*> roots;
    for (SceneObject* o : requested) {
        bool ancestorDoomed = false;
        for (SceneObject* p = o->parent; p; p = p->parent) ancestorDoomed |= p->destroyRequested;
        if (!ancestorDoomed) roots.push_back(o);
    }
    std::vector<SceneObject*> gone = DestroyHierarchies(roots);
    std::vector<Behaviour*> dead;
    for (SceneObject* o : gone) {
        for (auto& c : o->components) {
            if (c->IsBehaviour()) dead.push_back(static_cast<Behaviour*>(c.get()));
        }
    }
    // Then single components, by their object's creation order and their place on it.
    auto place = [](const Component* c) {
        const auto& list = c->owner->components;
        auto it = std::find_if(list.begin(), list.end(),
                               [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        return std::pair(c->owner->creationId, it - list.begin());
    };
    std::erase_if(components, [](const Component* c) { return !c->life->alive; });
    std::sort(components.begin(), components.end(),
              [&](const Component* a, const Component* b) { return place(a) < place(b); });
    std::vector<SceneObject*> changed;
    for (Component* c : components) {
        if (!c->life->alive) continue;
        bool wasLive = c->live;
        c->live = false;
        if (wasLive) c->OnDead();
        if (c->created) c->OnRemoved();
        c->life->alive = false;
        if (c->IsBehaviour()) dead.push_back(static_cast<Behaviour*>(c));
        if (changed.empty() || changed.back() != c->owner) changed.push_back(c->owner);
    }
    ForgetBehaviours(dead);
    for (SceneObject* o : changed) {
        if (o->life->alive) {
            std::erase_if(o->components,
                          [](const std::unique_ptr<Component>& c) { return !c->life->alive; });
        }
    }
    FreeObjects(gone);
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
    Core::DestroyHierarchies(roots);
    s.destroyRequests.clear();
    s.componentDestroyRequests.clear();
    for (RuntimeState::RunList& r : s.running) {
        r.list.clear();
        r.stale = 0;
        ++r.edits;
    }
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
