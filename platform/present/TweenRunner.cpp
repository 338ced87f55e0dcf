/*
 * Holds the tweens of all objects in one list and moves them on once per Step. Step passes each
 * live tween to Advance, which waits out the delay, lets Begin settle the start and end values,
 * then gives an eased fraction to Show or hands over to Finish. Stopping a tween only sets its
 * done flag, and Step erases flagged entries after its loop, so a callback that stops tweens never
 * shrinks the list being walked.
 */
#include "platform/present/TweenRunner.h"

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/present/PresentSystems.h"

namespace platform {
namespace {

// Boxed, so a callback that starts tweens while the list is stepped leaves the current one in
// place.
std::vector<std::unique_ptr<ActiveTween>>& Tweens() {
    static std::vector<std::unique_ptr<ActiveTween>> tweens;
    return tweens;
}

}  // namespace

void TweenRunner::StopKind(const SceneObject* object, TweenKind kind) {
    for (auto& t : Tweens()) {
        if (t->object.Raw() == object && t->kind == kind) t->done = true;
    }
}

void TweenRunner::Add(ActiveTween tween) {
    PresentSystems::Ensure();
    // Must come before the push, or the new tween would be marked done along with the one it
    // replaces.
    StopKind(tween.object.Raw(), tween.kind);
    tween.startFrame = Time::FrameCount();
    Tweens().push_back(std::make_unique<ActiveTween>(std::move(tween)));
}

void TweenRunner::StopAll(const SceneObject* object) {
    for (auto& t : Tweens()) {
        if (t->object.Raw() == object) t->done = true;
    }
}

int TweenRunner::Count(const SceneObject* object) {
    int n = 0;
    // Entries marked done stay in the list until Step erases them, so they are left out here.
    for (auto& t : Tweens()) n += (!t->done && t->object.TryGet() == object) ? 1 : 0;
    return n;
}

void TweenRunner::Reset() {
    Tweens().clear();
}

Vector3 TweenRunner::Read(const ActiveTween& t) {
    const Transform& tr = t.object->GetTransform();
    switch (t.kind) {
        case TweenKind::Move:
            return t.isLocal ? tr.LocalPosition() : tr.Position();
        case TweenKind::Scale:
            return tr.LocalScale();
        case TweenKind::Rotate:
            return t.isLocal ? tr.LocalEulerAngles() : tr.EulerAngles();
        case TweenKind::Value:
            return t.start;
    }
    return {};
}

void TweenRunner::Write(const ActiveTween& t, Vector3 v) {
    // Starting from the current value leaves the other axes as they are: with only y given, a
    // position of (1, 2, 3) and v of (9, 8, 7) write (1, 8, 3).
    Vector3 now = Read(t);
    for (size_t i = 0; i < 3; ++i) {
        if (t.axes[i]) AxisOf(now, i) = AxisOf(v, i);
    }
    Transform& tr = t.object->GetTransform();
    switch (t.kind) {
        case TweenKind::Move:
            t.isLocal ? tr.SetLocalPosition(now) : tr.SetPosition(now);
            break;
        case TweenKind::Scale:
            tr.SetLocalScale(now);
            break;
        case TweenKind::Rotate:
            t.isLocal ? tr.SetLocalEulerAngles(now) : tr.SetEulerAngles(now);
            break;
        case TweenKind::Value:
            break;
    }
}

void TweenRunner::Begin(ActiveTween& t) {
    t.begun = true;
    // These tweens keep the start and end they were added with; the others read the object now,
    // after the delay.
    if (t.kind == TweenKind::Value || t.mode == TweenMode::From) return;
    t.start = Read(t);
    t.end = t.start;
    for (size_t i = 0; i < 3; ++i) {
        if (!t.axes[i]) continue;
        float s = AxisOf(std::as_const(t.start), i), g = AxisOf(std::as_const(t.given), i);
        float& e = AxisOf(t.end, i);
        if (t.mode == TweenMode::By) {
            // From 2 with an amount of 3, a scale ends at 6, a position or rotation at 5.
            e = t.kind == TweenKind::Scale ? s * g : s + g;
        } else {
            // The end may leave 0..360 so that the interpolation takes the shorter way: from 350
            // to 10 the difference is 20 and the end 370, where a plain 10 would turn back through
            // 180.
            e = t.kind == TweenKind::Rotate ? s + Mathf::DeltaAngle(s, g) : g;
        }
    }
}

void TweenRunner::Show(ActiveTween& t, float eased) {
    // Unclamped, so an eased fraction above 1 carries the value past the end for a while.
    Vector3 v = Vector3::LerpUnclamped(t.start, t.end, eased);
    if (t.kind == TweenKind::Value) {
        Call(t, t.onUpdate, "onupdate", MethodArg(v.x));
    } else {
        Write(t, v);
    }
}

// Sets done before calling out, so a Count made from either callback no longer includes this
// tween. A value tween gets its last update before its completion call.
void TweenRunner::Finish(ActiveTween& t) {
    // The end value itself, not start + (end - start), so the tween lands exactly on it.
    t.done = true;
    if (t.kind == TweenKind::Value) {
        Call(t, t.onUpdate, "onupdate", MethodArg(t.end.x));
    } else {
        Write(t, t.end);
    }
    Call(t, t.onComplete, "oncomplete", t.onComplete.arg);
}

void TweenRunner::Advance(ActiveTween& t) {
    t.elapsed += t.ignoreTimeScale ? Time::RealDelta() : Time::Delta();
    if (t.elapsed < t.delay) return;
    if (!t.begun) Begin(t);
    // Time beyond the delay counts at once: with a delay of 0.5 and 0.6 elapsed, the tween is
    // already 0.1 in.
    double run = t.elapsed - t.delay;
    if (t.loop == TweenLoop::None) {
        // The test for a time of 0 comes first, so such a tween finishes on its first step after
        // the delay and the division below is not reached.
        if (t.time <= 0 || run >= t.time) {
            Finish(t);
            return;
        }
        Show(t, Ease::Evaluate(t.ease, static_cast<float>(run / t.time)));
        return;
    }
    // Folds the run time into one cycle. With a time of 2, Loop at run 5 gives 1 / 2 = 0.5.
    // PingPong repeats every 4, so run 7 gives 3 / 2 = 1.5, which the next line mirrors to 0.5 on
    // the way back.
    double cycle = std::fmod(run, t.loop == TweenLoop::Loop ? t.time : 2.0 * t.time) / t.time;
    float fraction = static_cast<float>(cycle <= 1 ? cycle : 2 - cycle);
    Show(t, Ease::Evaluate(t.ease, fraction));
}

// The first form that is set wins: completion callback, update callback, then named method. With
// none set, nothing happens.
void TweenRunner::Call(const ActiveTween& t, const TweenCall& call, const char* name,
                       const MethodArg& arg) {
    std::string who = "Tween on '" + t.object->Name() + "'";
    if (call.callback) {
        Guarded(who, name, call.callback);
        return;
    }
    if (call.update) {
        // Relies on the argument holding a float, which Show and Finish pass for onUpdate.
        float value = std::get<float>(arg.value);
        Guarded(who, name, [&] { call.update(value); });
        return;
    }
    if (call.method.empty()) return;
    Ref<SceneObject> target = call.target ? call.target : t.object;
    if (!target) {
        Log::Error("TWEEN: " + who + ": the " + name + " target for '" + call.method + "' is gone");
        return;
    }
    target->SendMessage(call.method, arg);
}

void TweenRunner::Step() {
    auto& tweens = Tweens();
    long long frame = Time::FrameCount();
    // Tweens added by callbacks during the pass start with the next frame.
    size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        ActiveTween& t = *tweens[i];
        if (t.done || t.startFrame == frame) continue;
        SceneObject* o = t.object.TryGet();
        // Tested right before each Advance, because a callback from an earlier tween in this pass
        // may have destroyed or deactivated the object.
        if (!o || o->IsDestroyed() || !o->ActiveInHierarchy()) {
            t.done = true;
            continue;
        }
        Advance(t);
    }
    std::erase_if(tweens, [](const std::unique_ptr<ActiveTween>& t) { return t->done; });
}

namespace detail {
void StepTweens() {
    TweenRunner::Step();
}
void ResetTweens() {
    TweenRunner::Reset();
}
}  // namespace detail

}  // namespace platform
