/*
 * Turns a component's live-state changes into the game's callbacks and runs the methods, timers
 * and routines a behaviour starts by name or handle. Timers sit in a heap ordered by due time,
 * with a second queue for those added while RunTimerPass is firing; routines sit in one shared
 * list and get their first run inside StartRoutine. Both kinds of entry carry the owner's life
 * token. Cancelling or stopping only sets flags, so it can be done from inside a running callback.
 */
#include "platform/core/Behaviour.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/RuntimeState.h"

namespace platform {

void Behaviour::OnCreated() {
    Guarded(*this, "Awake", [&] { Awake(); });
}

void Behaviour::OnLive() {
    // Only a behaviour that has already started is listed again here; one that has not goes
    // through pendingStart below.
    if (started) Core::ListRunning(*this);
    Guarded(*this, "OnEnable", [&] { OnEnable(); });
    // IsLive is asked again because OnEnable may have switched the behaviour off. startQueued
    // keeps one that is toggled before its Start from being queued twice.
    if (!started && !startQueued && IsLive()) {
        startQueued = true;
        State().pendingStart.push_back(this);
    }
}

void Behaviour::OnDead() {
    for (int pass = 0; pass < 3; ++pass) {
        // The entry is counted as stale, not erased. Example: listedIn 5 (binary 101) raises the
        // count of lists 0 and 2.
        if (listedIn & (1u << pass)) ++State().running[static_cast<size_t>(pass)].stale;
    }
    Guarded(*this, "OnDisable", [&] { OnDisable(); });
}

void Behaviour::OnRemoved() {
    // OnDestroy goes first so that timers it sets are cancelled too by the clean-up below.
    Guarded(*this, "OnDestroy", [&] { OnDestroy(); });
    StopRoutinesOf(this);
    DropTimersOf(this);
}

// The table is built once per concrete class, by the first instance that asks, and then shared.
// DeclareMethods must therefore not depend on the state of one instance. Returned references stay
// valid as the map grows, since unordered_map does not move its elements.
const MethodTable& Behaviour::Methods() {
    static std::unordered_map<std::type_index, MethodTable> tables;
    std::type_index key(typeid(*this));
    auto it = tables.find(key);
    if (it != tables.end()) return it->second;
    MethodTable t;
    DeclareMethods(t);
    return tables.emplace(key, std::move(t)).first->second;
}

bool Behaviour::HasMethod(const std::string& method) {
    return Methods().Find(method) != nullptr;
}

bool Behaviour::Invoke(const std::string& method, const MethodArg& arg) {
    const MethodTable::Call* call = Methods().Find(method);
    if (!call) {
        Log::Error("CORE: " + ClassName() + " on '" + Name() + "' has no method '" + method +
                   "' callable by name; declare it in DeclareMethods");
        return false;
    }
    // The guard's result is dropped: true means the method was found, even if it threw.
    Guarded(*this, method.c_str(), [&] { (*call)(*this, arg); });
    return true;
}

// ---- Timers ----

namespace {

// Puts the earliest timer at the heap's front: due 2.0 comes before due 5.0, and with equal due
// times the lower seq, set first, fires first.
bool TimerLess(const TimerEntry& a, const TimerEntry& b) {
    // std heap is a max-heap: "less" means fires later.
    if (a.due != b.due) return a.due > b.due;
    return a.seq > b.seq;
}

}  // namespace

static void Schedule(Behaviour& b, const std::string& method, float delay, float period,
                     bool repeating) {
    // The name is checked when the timer is set, so a misspelt one is reported here and not at the
    // due time.
    if (!b.HasMethod(method)) {
        Log::Error("CORE: timer on " + b.ClassName() + " '" + b.Name() + "': no method '" + method +
                   "' callable by name; declare it in DeclareMethods");
        return;
    }
    RuntimeState& s = State();
    TimerEntry e{&b,
                 b.Token(),
                 method,
                 s.gameNow + static_cast<double>(delay),
                 static_cast<double>(period),
                 repeating,
                 false,
                 s.timerSeq++};
    // While a pass runs, new timers wait in incoming. A callback that sets a zero-delay timer for
    // itself thus fires once per pass instead of looping for ever.
    if (s.inTimerPass) {
        s.incoming.push_back(std::move(e));
    } else {
        s.timers.push_back(std::move(e));
        std::push_heap(s.timers.begin(), s.timers.end(), TimerLess);
    }
}

void Behaviour::CallLater(const std::string& method, float delaySeconds) {
    Schedule(*this, method, delaySeconds, 0, false);
}

void Behaviour::CallRepeating(const std::string& method, float delaySeconds, float periodSeconds) {
    // Written as a negation so that NaN is refused as well; a plain "<= 0" test would let it
    // through.
    if (!(periodSeconds > 0)) {
        Log::Error("CORE: CallRepeating '" + method + "' on '" + Name() +
                   "': period must be positive, got " + std::to_string(periodSeconds));
        return;
    }
    Schedule(*this, method, delaySeconds, periodSeconds, true);
}

template <typename F>
static void ForEachTimer(F&& f) {
    RuntimeState& s = State();
    for (auto& e : s.timers) f(e);
    for (auto& e : s.incoming) f(e);
}

// A null method matches all of the owner's timers. Entries are only marked, because erasing from
// the middle would break the heap and the loops over it.
static void CancelWhere(const Behaviour* owner, const std::string* method) {
    ForEachTimer([&](TimerEntry& e) {
        if (e.owner == owner && !e.cancelled && (!method || e.method == *method)) {
            e.cancelled = true;
            ++State().cancelledTimers;
        }
    });
}

void Behaviour::CancelCalls(const std::string& method) {
    CancelWhere(this, &method);
}

void Behaviour::CancelCalls() {
    CancelWhere(this, nullptr);
}

bool Behaviour::IsCalling(const std::string& method) const {
    bool found = false;
    ForEachTimer([&](TimerEntry& e) {
        if (e.owner == this && !e.cancelled && e.method == method && e.life->alive) found = true;
    });
    return found;
}

bool Behaviour::IsCalling() const {
    bool found = false;
    ForEachTimer([&](TimerEntry& e) {
        if (e.owner == this && !e.cancelled && e.life->alive) found = true;
    });
    return found;
}

void DropTimersOf(const Behaviour* owner) {
    CancelWhere(owner, nullptr);
}

void RunTimerPass() {
    RuntimeState& s = State();
    s.inTimerPass = true;
    while (!s.timers.empty() && s.timers.front().due <= s.gameNow) {
        std::pop_heap(s.timers.begin(), s.timers.end(), TimerLess);
        TimerEntry e = std::move(s.timers.back());
        s.timers.pop_back();
        // The life token is checked before owner is touched: owner is a raw pointer and may dangle
        // once the behaviour is gone.
        if (e.cancelled || !e.life->alive) continue;
        if (e.repeating) {
            // The next time follows from the previous one; it waits for the next pass at least.
            TimerEntry next = e;
            // Counting from due and not from gameNow avoids drift: due 1.0 with period 0.5, fired
            // at 1.3, comes next at 1.5. After a long frame it catches up by one call per pass.
            next.due = e.due + e.period;
            next.seq = s.timerSeq++;
            // Queued before the call, so that CancelCalls inside the callback also ends the
            // repetition.
            s.incoming.push_back(std::move(next));
        }
        e.owner->Invoke(e.method);
    }
    s.inTimerPass = false;
    for (auto& e : s.incoming) {
        if (e.cancelled) continue;
        s.timers.push_back(std::move(e));
        std::push_heap(s.timers.begin(), s.timers.end(), TimerLess);
    }
    s.incoming.clear();
    // Cancelled entries are dropped lazily; compact when they may dominate.
    if (s.cancelledTimers > 64 && s.cancelledTimers * 2 > s.timers.size()) {
        std::erase_if(s.timers, [](const TimerEntry& e) { return e.cancelled || !e.life->alive; });
        std::make_heap(s.timers.begin(), s.timers.end(), TimerLess);
        s.cancelledTimers = 0;
    }
}

// ---- Routines ----

RoutineHandle Behaviour::StartRoutine(Routine routine, const std::string& label) {
    if (!routine.IsValid()) {
        Log::Error("CORE: StartRoutine on '" + Name() + "': the routine is empty");
        return {};
    }
    if (!Object().ActiveInHierarchy()) {
        Log::Error("CORE: StartRoutine '" + label + "' on '" + Name() +
                   "': the object is inactive; activate it before starting a routine");
        return {};
    }
    RuntimeState& s = State();
    auto entry = std::make_unique<RoutineEntry>();
    entry->handle = routine.Release();
    entry->owner = this;
    entry->life = Token();
    entry->state = std::make_shared<RoutineState>();
    entry->label = label;
    entry->seq = s.routineSeq++;
    // The pointer stays good if the routine starts others and the vector grows, since the entry
    // itself lives on the heap.
    RoutineEntry* raw = entry.get();
    s.routines.push_back(std::move(entry));
    RoutineHandle handle(raw->state);
    // Runs the routine right away up to its first suspension, so it may already be finished when
    // the caller gets the handle.
    ResumeRoutine(*raw);
    return handle;
}

RoutineHandle Behaviour::StartRoutine(const std::string& method) {
    const MethodTable::RoutineCall* call = Methods().FindRoutine(method);
    if (!call) {
        Log::Error("CORE: " + ClassName() + " on '" + Name() + "' has no routine '" + method +
                   "' startable by name; declare it with AddRoutine");
        return {};
    }
    Routine r;
    // Guards only the making of the routine. The method name becomes its label, which StopRoutine
    // by name looks for.
    if (!Guarded(*this, method.c_str(), [&] { r = (*call)(*this); })) return {};
    return StartRoutine(std::move(r), method);
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (auto& st = handle.State()) {
        if (!st->finished) {
            st->stopRequested = true;
            st->finished = true;
        }
    }
}

// Stops all of this behaviour's routines with that label, including those started from a Routine
// object with the label given.
void Behaviour::StopRoutine(const std::string& method) {
    for (auto& e : State().routines) {
        if (e->owner == this && e->label == method) {
            e->state->stopRequested = true;
            e->state->finished = true;
        }
    }
}

void Behaviour::StopRoutines() {
    StopRoutinesOf(this);
}

void StopRoutinesOf(const Behaviour* owner) {
    for (auto& e : State().routines) {
        if (e->owner == owner) {
            e->state->stopRequested = true;
            e->state->finished = true;
        }
    }
}

}  // namespace platform
