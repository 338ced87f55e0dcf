#pragma once
// Tweens: an object's position, scale or rotation, or a plain value, moved over time by named
// parameters (see TweenArgs). Pages slide and pop-ups spring in with them:
//
//   Tween::MoveFrom(popUp, {{"y", 1000}, {"time", 0.4f}, {"easetype", "spring"},
//                           {"islocal", true}});
//   Tween::ScaleFrom(closeButton, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 2.5f},
//                                  {"easetype", "spring"}});
//   Tween::MoveTo(page, {{"x", 1500}, {"time", 0.15f}, {"easetype", "linear"},
//                        {"islocal", true}, {"oncomplete", "Disableit"}});
//
// Parameters (names ignore case):
//   time (seconds, default 1), delay (seconds, default 0), easetype (see Ease; default
//   "easeOutExpo"), looptype ("none", "loop", "pingPong"), ignoretimescale (runs on real time),
//   oncomplete (a method name, or a callback), oncompletetarget (the object whose behaviours get
//   the named call; default the tweened object), oncompleteparams (its argument).
//   Move, rotate: position / rotation (a vector; rotations are Euler degrees) or x, y, z alone,
//   and islocal (default world space). Scale: scale or x, y, z (local scale). The "By" kinds take
//   amount or x, y, z: added to the position or rotation, multiplied into the scale.
//   Value: from, to, onupdate (a method name called with the value, or a callback),
//   onupdatetarget.
//
// Only the axes given are written, so other motion of the other axes goes on. "To" and "By"
// tweens start from where the object is when their delay ends; "From" tweens put the object at
// the start value at once, even during their delay, and run back to where it was at the call.
// Rotations to or from a value take the shorter way round.
//
// Tweens step in the animation phase after animators, on scaled time unless they ignore it; a
// tween started in a frame takes its first step in the next one. A tween ends exactly at its end
// value, then its completion callback runs (inside the error guard). A looping tween never
// completes. A new tween of the same kind (move, scale, rotate, value) on an object replaces
// the running one. Stop, deactivation and destruction end tweens without applying their end.
//
// Bad calls are logged and do nothing: an object that is gone, destroyed or inactive, an unknown
// ease or loop type, a parameter of the wrong type, a negative time. Unknown parameter names are
// logged as warnings and ignored.
#include "platform/core/Ref.h"
#include "platform/present/TweenArgs.h"

namespace platform {

class SceneObject;

class Tween {
  public:
    // Each returns whether the tween started.
    static bool MoveTo(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool MoveFrom(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool MoveBy(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool ScaleTo(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool ScaleFrom(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool ScaleBy(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool RotateTo(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool RotateFrom(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool RotateBy(const Ref<SceneObject>& object, const TweenArgs& args);
    static bool ValueTo(const Ref<SceneObject>& object, const TweenArgs& args);

    // Ends every tween on the object without applying its end or calling back.
    static void Stop(const Ref<SceneObject>& object);
    // Tweens on the object, running or waiting out their delay.
    [[nodiscard]] static int Count(const Ref<SceneObject>& object);
};

}  // namespace platform
