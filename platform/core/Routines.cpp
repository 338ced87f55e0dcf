// The routine scheduler: resumes suspended routines whose wait has ended (frame step 7).
#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Guard.h"
#include "platform/core/RuntimeState.h"

namespace platform {
namespace {

// The owner is a raw pointer, so its names are read only while the life token says it is alive.
std::string Who(const RoutineEntry& e) {
    return e.life->alive ? e.owner->ClassName() + " on '" + e.owner->Name() + "'"
                         : std::string("routine");
}

// Sets dueKey, the game time by which RunRoutinePass orders the routines that are ready.
bool WaitEnded(RoutineEntry& e, const RuntimeState& s, double& dueKey) {
    WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::None:
            dueKey = s.gameNow;
            return true;
        case WaitKind::Seconds:
            dueKey = w.until;
            return s.gameNow >= w.until;
        case WaitKind::RealSeconds:
            dueKey = s.gameNow;
            return s.realNow >= w.until;
        case WaitKind::Frame:
            // Keyed to the previous frame's game time, so it sorts ahead of timed waits that ran
            // out during this frame: at gameNow 2.0 with delta 0.5 the key is 1.5, before a wait
            // due at 1.75.
            dueKey = s.gameNow - s.delta;
            return s.frame > w.frame;
        case WaitKind::Until: {
            // await_ready already tested the predicate in the frame that suspended.
            if (s.frame <= w.frame) return false;
            bool ok = false;
            Guarded(Who(e), e.label + " wait", [&] { ok = w.predicate(); });
            dueKey = s.gameNow;
            return ok;
        }
    }
    return false;
}

}  // namespace

void ResumeRoutine(RoutineEntry& e) {
    if (e.state->finished || e.handle.done()) return;
    // While set, neither the pass nor Runtime::Reset destroys the coroutine frame being executed.
    e.running = true;
    e.handle.promise().wait = {};
    e.handle.resume();
    e.running = false;
    // The final suspend keeps the frame, so its error can still be read here.
    if (e.handle.done()) {
        e.state->finished = true;
        if (auto err = e.handle.promise().error) LogGuardedFailure(Who(e), e.label, "", err);
    }
}

void RunRoutinePass() {
    RuntimeState& s = State();
    struct Ready {
        RoutineEntry* entry;
        double due;
    };
    std::vector<Ready> ready;
    size_t n = s.routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = s.routines[i].get();
        if (e->state->finished) continue;
        // An inactive owner ends the routine for good; it does not pause it.
        if (!e->life->alive || !e->owner->Object().ActiveInHierarchy()) {
            e->state->finished = true;
            continue;
        }
        double due = 0;
        if (WaitEnded(*e, s, due)) ready.push_back({e, due});
    }
    std::stable_sort(ready.begin(), ready.end(), [](const Ready& a, const Ready& b) {
        return a.due != b.due ? a.due < b.due : a.entry->seq < b.entry->seq;
    });
    // ResumeRoutine checks again, so one finished by an earlier routine here is skipped.
    for (Ready& r : ready) ResumeRoutine(*r.entry);
    std::erase_if(s.routines, [](const std::unique_ptr<RoutineEntry>& e) {
        if (!e->state->finished || e->running) return false;
        e->handle.destroy();
        return true;
    });
}

}  // namespace platform
