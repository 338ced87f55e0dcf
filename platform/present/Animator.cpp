// Sections: compiling the controller (states, transitions, parameters); binding tracks to
// objects; parameters; the per-frame step (transition, then pose).
#include "platform/present/Animator.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace platform {

std::string Animator::Who() const {
    return "ANIMATION: animator on '" + Name() + "'";
}

// Keys are kept for the animator's whole life: SetController and Rebind do not clear them, so a
// problem that comes back under the same key stays quiet.
void Animator::ReportOnce(const std::string& key, const std::string& message) {
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
    reported.push_back(key);
    Log::Error(Who() + ": " + message);
}

int Animator::Find(const std::vector<Parameter>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int Animator::StateIndex(const std::string& name) const {
    const auto& states = controller->states;
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Only marks the old results stale; Compile and Bind run at the next EnsureReady. Raising
// bindGeneration here already stops an ApplyPose that is still on the stack, because the old
// bindings point into clips of the controller being replaced.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    controller = std::move(c);
    settled = -1;
    ++bindGeneration;
    compiled = bound = false;
    current = -1;
    time = 0;
}

// Turns names into indices so the per-frame step compares no strings. The parameter lists are
// rebuilt empty, so every trigger and boolean starts false again. Without a controller or states,
// defaultState stays -1, which keeps `current` at -1 and makes Advance return early.
void Animator::Compile() {
    compiled = true;
    settled = -1;
    transitions.clear();
    triggers.clear();
    bools.clear();
    defaultState = -1;
    if (!controller) return;
    if (controller->states.empty()) {
        ReportOnce("states", "its controller has no states; it does nothing");
        return;
    }
    defaultState = controller->defaultState.empty() ? 0 : StateIndex(controller->defaultState);
    if (defaultState < 0) {
        ReportOnce("default", "default state '" + controller->defaultState +
                                  "' is not a state of its controller; "
                                  "using '" +
                                  controller->states[0].name + "'");
        defaultState = 0;
    }
    CompileTransitions();
}

void Animator::CompileTransitions() {
    for (const AnimatorTransition& t : controller->transitions) {
        std::string label = "transition '" + t.from + "' -> '" + t.to + "'";
        Transition c;
        // StateIndex also answers -1 for an unknown name, the value that means "any state" here.
        // The check below therefore looks at the name too, or a misspelt source would turn into a
        // transition from everywhere.
        c.from = t.from.empty() ? -1 : StateIndex(t.from);
        c.to = StateIndex(t.to);
        if ((!t.from.empty() && c.from < 0) || c.to < 0) {
            ReportOnce(label, label + " names a state its controller does not have; skipped");
            continue;
        }
        if (t.trigger.empty() && t.conditions.empty()) {
            ReportOnce(
                label,
                label + " has no trigger and no condition, so it would fire every frame; skipped");
            continue;
        }
        // Parameters exist from their first mention: two transitions naming the same trigger share
        // one index, and so one value. Indices stay good because these lists only grow until the
        // next Compile.
        if (!t.trigger.empty()) {
            c.trigger = Find(triggers, t.trigger);
            if (c.trigger < 0) {
                c.trigger = static_cast<int>(triggers.size());
                triggers.push_back({t.trigger});
            }
        }
        for (const AnimatorCondition& cond : t.conditions) {
            int b = Find(bools, cond.parameter);
            if (b < 0) {
                b = static_cast<int>(bools.size());
                bools.push_back({cond.parameter});
            }
            c.conditions.emplace_back(b, cond.value);
        }
        transitions.push_back(std::move(c));
    }
}

// Resolves track paths to transforms once, so later changes to the hierarchy are not noticed until
// the next Bind.
void Animator::Bind() {
    bound = true;
    ++bindGeneration;
    bindings.clear();
    if (!controller) return;
    for (const AnimatorState& state : controller->states) {
        // A state without a clip still gets its empty list, so that a state index is also an index
        // into `bindings`.
        std::vector<Binding>& list = bindings.emplace_back();
        if (!state.clip) continue;
        for (const AnimationTrack& track : state.clip->tracks) {
            std::string label = "clip '" + state.clip->name + "' track '" + track.path + "'";
            // Evaluate takes the first and last keys as the time limits, so unsorted keys would
            // give wrong values. Equal times pass: keys at 0, 1, 1 make a jump at 1.
            bool ordered = std::is_sorted(
                track.keys.begin(), track.keys.end(),
                [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            if (!ordered) {
                ReportOnce(label + " order",
                           label + ": keys are not in time order; the track does nothing");
                continue;
            }
            Transform* target =
                track.path.empty() ? &GetTransform() : GetTransform().Find(track.path);
            if (!target) {
                ReportOnce(label, label + " names no child below '" + Name() +
                                      "'; the track does nothing");
                continue;
            }
            // The track pointer leads into the clip, which lives as long as the controller does;
            // the target is held by Ref because its object may go away earlier.
            list.push_back({Ref<Transform>(target), &track});
        }
    }
}

// Compile must come before the last line, which reads defaultState. A `current` that is already
// set is left alone, so calling this again never restarts a state.
void Animator::EnsureReady() {
    if (!compiled) Compile();
    if (!bound) Bind();
    if (current < 0) current = defaultState;
}

void Animator::SetTrigger(const std::string& name) {
    EnsureReady();
    int i = Find(triggers, name);
    if (i < 0) {
        ReportOnce("trigger " + name, "no transition uses trigger '" + name + "'; ignored");
        return;
    }
    triggers[static_cast<size_t>(i)].value = true;
    // A transition that failed before may hold now, so the next TakeTransition must scan again.
    settled = -1;
}

void Animator::ResetTrigger(const std::string& name) {
    EnsureReady();
    int i = Find(triggers, name);
    if (i < 0) {
        ReportOnce("trigger " + name, "no transition uses trigger '" + name + "'; ignored");
        return;
    }
    triggers[static_cast<size_t>(i)].value = false;
    settled = -1;
}

void Animator::SetBool(const std::string& name, bool value) {
    EnsureReady();
    int i = Find(bools, name);
    if (i < 0) {
        ReportOnce("bool " + name, "no transition uses boolean '" + name + "'; ignored");
        return;
    }
    bools[static_cast<size_t>(i)].value = value;
    settled = -1;
}

// Unlike the setters, an unknown name is not reported; it reads as false.
bool Animator::GetBool(const std::string& name) {
    EnsureReady();
    int i = Find(bools, name);
    return i >= 0 && bools[static_cast<size_t>(i)].value;
}

std::string Animator::CurrentState() {
    EnsureReady();
    return current >= 0 ? controller->states[static_cast<size_t>(current)].name : std::string();
}

// Clearing both flags and `current` makes EnsureReady redo everything. Bind raises the generation,
// so a Rebind called from within ApplyPose ends that outer loop after this one has shown its pose.
void Animator::Rebind() {
    compiled = false;
    bound = false;
    current = -1;
    time = 0;
    EnsureReady();
    for (Parameter& p : triggers) p.value = false;
    for (Parameter& p : bools) p.value = false;
    settled = -1;
    ApplyPose();
}

// The first transition that holds wins, so their order in the controller is their priority.
bool Animator::TakeTransition() {
    if (settled == current) return false;
    for (const Transition& t : transitions) {
        // An any-state transition is passed over while its target is current; otherwise one
        // resting on a boolean that stays true would restart that state every frame. A named
        // source equal to its target does restart it.
        if (t.from >= 0 ? t.from != current : t.to == current) continue;
        if (t.trigger >= 0 && !triggers[static_cast<size_t>(t.trigger)].value) continue;
        bool holds = std::all_of(t.conditions.begin(), t.conditions.end(),
                                 [&](const std::pair<int, bool>& c) {
                                     return bools[static_cast<size_t>(c.first)].value == c.second;
                                 });
        if (!holds) continue;
        // Only the trigger of the transition taken is used up; others that are set wait for a
        // later frame.
        if (t.trigger >= 0) triggers[static_cast<size_t>(t.trigger)].value = false;
        current = t.to;
        time = 0;
        return true;
    }
    // Later frames skip the scan until a setter resets this. That holds only while transitions
    // depend on nothing but the state and the parameters; a condition on time, say, would need
    // another rule.
    settled = current;
    return false;
}

void Animator::ApplyPose() {
    // Most states of an idle animator move nothing.
    if (current < 0 || bindings[static_cast<size_t>(current)].empty()) return;
    // Switching an object on or off runs game callbacks, which may rebind this animator or give
    // it another controller: keep the clips alive and stop when the bindings change.
    std::shared_ptr<const AnimatorController> keep = controller;
    const AnimatorState& state = keep->states[static_cast<size_t>(current)];
    if (!state.clip) return;
    // `time` itself is not wrapped: it counts the whole stay in the state, and only the clip time
    // is folded.
    float t = state.clip->WrapTime(time);
    size_t stateIndex = static_cast<size_t>(current);
    // Both SetController and Bind raise the counter, so after a callback that did either, the loop
    // test fails before `bindings` is indexed again.
    unsigned generation = bindGeneration;
    for (size_t i = 0; generation == bindGeneration && i < bindings[stateIndex].size(); ++i) {
        // Read before any write: only switching an object on or off can change the bindings.
        const Binding& b = bindings[stateIndex][i];
        Transform* target = b.target.TryGet();
        // A target that is gone costs only its own track; the others still play.
        if (!target) continue;
        const AnimationTrack& track = *b.track;
        Vector3 v = track.Evaluate(t);
        switch (track.property) {
            case TrackProperty::LocalPosition:
                target->SetLocalPosition(v);
                break;
            case TrackProperty::LocalRotation:
                target->SetLocalEulerAngles(v);
                break;
            case TrackProperty::LocalScale:
                target->SetLocalScale(v);
                break;
            case TrackProperty::Active:
                // An x of 1 is on and 0 is off; exactly 0.5 counts as off.
                target->Object().SetActive(v.x > 0.5f);
                break;
        }
    }
}

void Animator::Advance(float seconds) {
    EnsureReady();
    if (current < 0) return;
    // The frame a state is entered shows its first pose; time runs from the next frame.
    if (!TakeTransition()) time += seconds;
    ApplyPose();
}

namespace detail {
void AdvanceAnimators() {
    // A copy: animated objects switched on or off change the live list.
    static std::vector<Animator*> batch;
    batch = Animator::Live();
    float seconds = Time::Delta();
    for (Animator* a : batch) {
        // A callback set off by an earlier animator may have switched this one off, so liveness is
        // asked just before each advance.
        if (a->IsLive()) a->Advance(seconds);
    }
}
}  // namespace detail

}  // namespace platform
