// Sections: reading named parameters (ArgReader); timing, target and completion; starting a
// tween; the public calls.
#include "platform/present/Tween.h"

#include <array>
#include <string>
#include <vector>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneObject.h"
#include "platform/present/EqualsIgnoringCase.h"
#include "platform/present/PresentSystems.h"
#include "platform/present/TweenHost.h"
#include "platform/present/TweenRunner.h"

namespace platform {
namespace {

// Joined with ModeName to form the name of the public call for log messages, such as "MoveTo".
const char* KindName(TweenKind kind) {
    switch (kind) {
        case TweenKind::Move:
            return "Move";
        case TweenKind::Scale:
            return "Scale";
        case TweenKind::Rotate:
            return "Rotate";
        case TweenKind::Value:
            return "Value";
    }
    return "";
}

// The switch has no default, so a compiler can warn when a new mode lacks a name; the empty text
// after it serves values outside the enum.
const char* ModeName(TweenMode mode) {
    switch (mode) {
        case TweenMode::To:
            return "To";
        case TweenMode::From:
            return "From";
        case TweenMode::By:
            return "By";
    }
    return "";
}

// Reads named parameters into a tween, remembering which names it used and the first problem.
class ArgReader {
  public:
    // Holds a reference to the arguments, so they must outlive the reader. The used flags run
    // parallel to the items, one for each.
    ArgReader(const TweenArgs& a, std::string who)
        : args(a), who(std::move(who)), used(a.Items().size()) {}

    // Finds the first item of that name, ignoring case, and marks it used. If "time" is given
    // twice, the first counts and the second is later reported as unknown. The pointer leads into
    // the arguments and is not a copy.
    const TweenValue* Take(const char* name) {
        const auto& items = args.Items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (detail::EqualsIgnoringCase(items[i].first, name)) {
                used[i] = true;
                return &items[i].second;
            }
        }
        return nullptr;
    }

    // A missing parameter leaves out as it was, so the caller's initial value acts as the default.
    // A wrong type also leaves it, but records a problem that stops the tween from starting.
    void Number(const char* name, float& out) {
        if (const TweenValue* v = Take(name)) {
            if (v->IsNumber())
                out = v->AsNumber();
            else
                Fail(name, "a number", *v);
        }
    }

    void Flag(const char* name, bool& out) {
        if (const TweenValue* v = Take(name)) {
            if (v->IsBool())
                out = v->AsBool();
            else
                Fail(name, "true or false", *v);
        }
    }

    // Null means either missing or of the wrong type; the second case has already recorded its
    // problem, so callers need only skip a null.
    const std::string* Text(const char* name) {
        const TweenValue* v = Take(name);
        if (!v) return nullptr;
        if (v->IsText()) return &v->AsText();
        Fail(name, "a text", *v);
        return nullptr;
    }

    // A vector parameter, then x, y and z on their own.
    void Axes(const char* vectorName, ActiveTween& t) {
        if (const TweenValue* v = Take(vectorName)) {
            if (v->IsVector()) {
                t.given = v->AsVector();
                // A vector sets all three axes, including those whose component is 0.
                t.axes = {true, true, true};
            } else {
                Fail(vectorName, "a vector", *v);
            }
        }
        const std::array<const char*, 3> names = {"x", "y", "z"};
        for (size_t i = 0; i < 3; ++i) {
            // Take serves here as a presence test, so an axis that was not named stays off. Single
            // axes are read after the vector and override it: position (1, 2, 3) with y = 5 gives
            // (1, 5, 3).
            if (!Take(names[i])) continue;
            Number(names[i], TweenRunner::AxisOf(t.given, i));
            t.axes[i] = true;
        }
    }

    // Reads what to call and, under a second name, the object to call it on. A method name is
    // accepted in both cases; the update flag decides whether a callable must take a float or no
    // argument. The target is optional here.
    void Callback(const char* name, const char* targetName, TweenCall& call, bool update) {
        if (const TweenValue* v = Take(name)) {
            if (v->IsText())
                call.method = v->AsText();
            else if (!update && v->IsCallback())
                call.callback = v->AsCallback();
            else if (update && v->IsUpdate())
                call.update = v->AsUpdate();
            else
                Fail(name,
                     update ? "a method name or a callback taking a float"
                            : "a method name or a callback",
                     *v);
        }
        if (const TweenValue* v = Take(targetName)) {
            if (v->IsObject())
                call.target = v->AsObject();
            else
                Fail(targetName, "an object", *v);
        }
    }

    void Fail(const char* name, const char* wanted, const TweenValue& got) {
        Problem(std::string("parameter '") + name + "' must be " + wanted + ", got " +
                got.Describe());
    }
    void Problem(const std::string& text) {
        // Keeps the first problem only, so the order of the reads decides which one is logged.
        if (problem.empty()) problem = text;
    }
    [[nodiscard]] const std::string& FirstProblem() const { return problem; }

    // Run after every reader has had its turn, because a name counts as unknown merely by not
    // having been taken. An "islocal" on a scale tween is reported this way, since ReadTarget does
    // not read it for that kind.
    void WarnUnused() const {
        const auto& items = args.Items();
        for (size_t i = 0; i < items.size(); ++i) {
            if (!used[i])
                Log::Warning("TWEEN: " + who + ": unknown parameter '" + items[i].first +
                             "' ignored");
        }
    }

  private:
    const TweenArgs& args;
    std::string who;
    std::vector<bool> used;
    std::string problem;
};

// Parameters that are missing leave the defaults of ActiveTween in place. Problems are recorded
// rather than returned, so reading goes on to the end.
void ReadTiming(ArgReader& r, ActiveTween& t) {
    r.Number("time", t.time);
    r.Number("delay", t.delay);
    r.Flag("ignoretimescale", t.ignoreTimeScale);
    // Written as a negated comparison so that a value that is not a number fails too; time < 0
    // would let it through.
    if (!(t.time >= 0)) r.Problem("time must be 0 or more seconds, got " + Format::Float(t.time));
    if (!(t.delay >= 0))
        r.Problem("delay must be 0 or more seconds, got " + Format::Float(t.delay));
    if (const std::string* ease = r.Text("easetype")) {
        if (auto type = Ease::Parse(*ease))
            t.ease = *type;
        else
            r.Problem("unknown ease type '" + *ease +
                      "'; use linear, spring, easeInQuad, easeOutBack ... (see Ease)");
    }
    if (const std::string* loop = r.Text("looptype")) {
        if (detail::EqualsIgnoringCase(*loop, "none"))
            t.loop = TweenLoop::None;
        else if (detail::EqualsIgnoringCase(*loop, "loop"))
            t.loop = TweenLoop::Loop;
        else if (detail::EqualsIgnoringCase(*loop, "pingpong"))
            t.loop = TweenLoop::PingPong;
        else
            r.Problem("unknown loop type '" + *loop + "'; use none, loop or pingPong");
    }
    // A plain tween may have time 0, but a loop of no length would have no cycle to repeat. This
    // has to follow the reading of both time and loop type.
    if (t.loop != TweenLoop::None && !(t.time > 0))
        r.Problem("a looping tween needs a time above 0");
}

// Fills in where the tween goes. A value tween carries its number on the x axis and returns early;
// the other kinds store their target in given and mark the axes they drive.
void ReadTarget(ArgReader& r, ActiveTween& t) {
    if (t.kind == TweenKind::Value) {
        float from = 0, to = 0;
        // Both ends are required, so presence is tested apart from the reads below, which would
        // quietly leave a missing one at 0.
        if (!r.Take("from") || !r.Take("to")) r.Problem("a value tween needs 'from' and 'to'");
        r.Number("from", from);
        r.Number("to", to);
        t.start = {from, 0, 0};
        t.end = {to, 0, 0};
        t.axes = {true, false, false};
        r.Callback("onupdate", "onupdatetarget", t.onUpdate, true);
        if (t.onUpdate.method.empty() && !t.onUpdate.update)
            r.Problem("a value tween needs 'onupdate'");
        return;
    }
    // The mode is tested before the kind: a By tween reads "amount" whether it moves, scales or
    // rotates.
    const char* vectorName = t.mode == TweenMode::By      ? "amount"
                             : t.kind == TweenKind::Move  ? "position"
                             : t.kind == TweenKind::Scale ? "scale"
                                                          : "rotation";
    r.Axes(vectorName, t);
    if (t.kind != TweenKind::Scale) r.Flag("islocal", t.isLocal);
    // A vector of the wrong type also leaves the axes off, but its own problem was recorded first
    // and is the one shown.
    if (!t.axes[0] && !t.axes[1] && !t.axes[2])
        r.Problem(std::string("needs '") + vectorName + "' or x, y, z");
}

// Completion is optional for every kind, so nothing is recorded when these names are missing. The
// argument is stored beside the method name and target in the same call record.
void ReadCompletion(ArgReader& r, ActiveTween& t) {
    r.Callback("oncomplete", "oncompletetarget", t.onComplete, false);
    if (const TweenValue* v = r.Take("oncompleteparams")) {
        if (v->IsMethodArg())
            t.onComplete.arg = v->AsMethodArg();
        else
            r.Fail("oncompleteparams", "a number, flag or text", *v);
    }
}

// A "from" tween shows its start at once and runs back to the pose at the call.
void PlaceFrom(ActiveTween& t) {
    // The current pose has to be read before the Write below replaces it, as it is where the tween
    // will end.
    t.end = TweenRunner::Read(t);
    // Axes that were not given keep start equal to end, so they hold still while the others run.
    t.start = t.end;
    for (size_t i = 0; i < 3; ++i) {
        if (!t.axes[i]) continue;
        // For a rotation the start is expressed relative to the end angle. With e = 350, g = 10
        // and a difference of 20, the start is 370, so the tween turns back by 20 degrees instead
        // of sweeping through 340.
        float e = TweenRunner::AxisOf(t.end, i), g = TweenRunner::AxisOf(t.given, i);
        TweenRunner::AxisOf(t.start, i) =
            t.kind == TweenKind::Rotate ? e + Mathf::DeltaAngle(e, g) : g;
    }
    TweenRunner::Write(t, t.start);
    // Start and end are both settled here, so the tween is marked as begun before it is handed to
    // the runner.
    t.begun = true;
}

// The shared path of the public calls: check the object, read the arguments into a local tween,
// then act. Nothing on the object changes until the arguments have passed, so a refused call
// leaves its running tweens alone. Returns true only once the tween has been handed to the runner.
bool Start(TweenKind kind, TweenMode mode, const Ref<SceneObject>& object, const TweenArgs& args) {
    std::string verb = std::string(KindName(kind)) + ModeName(mode);
    SceneObject* o = object.TryGet();
    if (!o || o->IsDestroyed()) {
        Log::Error("TWEEN: " + verb + " on an object that is gone or destroyed; nothing happens");
        return false;
    }
    std::string who = verb + " on '" + o->Name() + "'";
    // An inactive object is a warning rather than an error, yet the caller gets false just the
    // same.
    if (!o->ActiveInHierarchy()) {
        Log::Warning("TWEEN: " + who + ": the object is inactive; nothing happens");
        return false;
    }
    ActiveTween t;
    t.object = object;
    t.kind = kind;
    t.mode = mode;
    ArgReader r(args, who);
    ReadTiming(r, t);
    ReadTarget(r, t);
    ReadCompletion(r, t);
    // The readers share one ArgReader, so this single test covers timing, target and completion.
    if (!r.FirstProblem().empty()) {
        Log::Error("TWEEN: " + who + ": " + r.FirstProblem() + "; nothing happens");
        return false;
    }
    // Unknown names do not stop the tween; they are reported only when it is going to start.
    r.WarnUnused();
    // Added only if missing, so repeated tweens on an object share one host.
    if (!o->GetComponent<TweenHost>()) o->AddComponent<TweenHost>();
    // Comes before Add, so that the new tween is not among those being stopped, and before
    // PlaceFrom reads and writes the pose.
    TweenRunner::StopKind(o, kind);
    if (mode == TweenMode::From) PlaceFrom(t);
    TweenRunner::Add(std::move(t));
    return true;
}

}  // namespace

// This and the calls below only fix the kind and mode. False means that no tween was started and
// the reason was logged.
bool Tween::MoveTo(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Move, TweenMode::To, o, a);
}
bool Tween::MoveFrom(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Move, TweenMode::From, o, a);
}
bool Tween::MoveBy(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Move, TweenMode::By, o, a);
}
bool Tween::ScaleTo(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Scale, TweenMode::To, o, a);
}
bool Tween::ScaleFrom(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Scale, TweenMode::From, o, a);
}
bool Tween::ScaleBy(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Scale, TweenMode::By, o, a);
}
bool Tween::RotateTo(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Rotate, TweenMode::To, o, a);
}
bool Tween::RotateFrom(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Rotate, TweenMode::From, o, a);
}
bool Tween::RotateBy(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Rotate, TweenMode::By, o, a);
}
// Values have no From or By form: "from" and "to" are both parameters of this one call.
bool Tween::ValueTo(const Ref<SceneObject>& o, const TweenArgs& a) {
    return Start(TweenKind::Value, TweenMode::To, o, a);
}

// Unlike a start, which replaces one kind, this covers every kind on the object. A reference that
// no longer leads to an object is ignored without a log message.
void Tween::Stop(const Ref<SceneObject>& object) {
    if (SceneObject* o = object.TryGet()) TweenRunner::StopAll(o);
}

// An object that is gone counts as 0, so a caller can poll this without checking the reference
// first.
int Tween::Count(const Ref<SceneObject>& object) {
    SceneObject* o = object.TryGet();
    return o ? TweenRunner::Count(o) : 0;
}

}  // namespace platform
