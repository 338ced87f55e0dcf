#pragma once
// Internal to platform/present: the running tweens and their per-frame step (see Tween).
#include <array>
#include <cstdint>
#include <string>

#include "platform/core/MethodArg.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"
#include "platform/present/Ease.h"
#include "platform/present/TweenValue.h"

namespace platform {

class SceneObject;

enum class TweenKind { Move, Scale, Rotate, Value };
enum class TweenMode { To, From, By };
enum class TweenLoop { None, Loop, PingPong };

struct TweenCall {
    std::string method;       // a named method, or
    TweenCallback callback;   // a completion callback, or
    TweenUpdate update;       // an update callback
    Ref<SceneObject> target;  // for the named method; empty: the tweened object
    MethodArg arg;            // for a named completion
};

struct ActiveTween {
    Ref<SceneObject> object;
    TweenKind kind = TweenKind::Move;
    TweenMode mode = TweenMode::To;
    bool isLocal = false;
    std::array<bool, 3> axes{};  // the axes given
    Vector3 given;               // To: target, By: amount, From: start (given axes)
    Vector3 start, end;          // set when the tween begins (From: at the call)
    float time = 1, delay = 0;
    EaseType ease = EaseType::EaseOutExpo;
    TweenLoop loop = TweenLoop::None;
    bool ignoreTimeScale = false;
    TweenCall onComplete, onUpdate;

    double elapsed = 0;
    long long startFrame = 0;
    bool begun = false;
    bool done = false;
};

class TweenRunner {
  public:
    // Replaces a tween of the same kind on the same object.
    static void Add(ActiveTween tween);
    static void StopAll(const SceneObject* object);
    static void StopKind(const SceneObject* object, TweenKind kind);
    static int Count(const SceneObject* object);
    static void Step();
    static void Reset();

    // The tween's property of its object, as a vector (rotation: Euler degrees).
    static Vector3 Read(const ActiveTween& t);
    // Writes the given axes of `v` to the tween's property.
    static void Write(const ActiveTween& t, Vector3 v);
    // Component i (0 x, 1 y, 2 z).
    static float& AxisOf(Vector3& v, size_t i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
    static float AxisOf(const Vector3& v, size_t i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

  private:
    static void Advance(ActiveTween& t);
    static void Begin(ActiveTween& t);
    static void Finish(ActiveTween& t);
    static void Show(ActiveTween& t, float eased);
    static void Call(const ActiveTween& t, const TweenCall& call, const char* name,
                     const MethodArg& arg);
};

}  // namespace platform
