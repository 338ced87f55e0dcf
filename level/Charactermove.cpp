/*
 * Takes a passenger from standing through walking to seated. Walknow picks a path and collects its
 * waypoints, Update then steps along them while IsWalk is set, and Sit ends the walk by attaching
 * the passenger to its seat. Paths and seats both come from the engine reference saved in Start,
 * so the engine must exist by then.
 */
#include "level/Charactermove.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "sim/Engine.h"

using namespace platform;

namespace {
constexpr float NextWaypointDistance = 0.5f;
constexpr float SeatDistance = 1.0f;
constexpr float TurnRate = 5;  // fraction of the turn per second
}  // namespace

void Charactermove::Start() {
    if (auto own = GetComponent<Animator>()) _Thisanim = own;
    Trigger("Idle");
    if (Engine::Obj) _Engineref = Engine::Obj;
}

void Charactermove::Walknow() {
    // A seated passenger rides on; nothing in the level asks it to walk again.
    if (seated) return;
    if (!_Engineref || _Engineref->Paths.empty()) {
        Log::Error("Charactermove on '" + Name() + "': no train paths to walk (" +
                   (_Engineref ? "the engine has no Paths" : "no live Engine.Obj at start") + ")");
        return;
    }
    Trigger("Walk");
    IsWalk = true;
    Pathobj.clear();
    int index = Random::Range(0, static_cast<int>(_Engineref->Paths.size()));
    Pathobjparent = _Engineref->Paths[static_cast<size_t>(index)];
    if (!Pathobjparent) {
        Log::Error("Charactermove on '" + Name() + "': the engine's path " + std::to_string(index) +
                   " is empty; the passenger stays");
        // The walk was switched on above, before the path was known, and has to be taken back on
        // this way out.
        IsWalk = false;
        return;
    }
    Transform& path = Pathobjparent->GetTransform();
    // The order of the path's children is the order of the walk.
    for (int i = 0; i < path.ChildCount(); ++i) Pathobj.emplace_back(&path.Child(i).Object());
    if (Pathobj.empty()) {
        Log::Error("Charactermove on '" + Name() + "': path '" + Pathobjparent->Name() +
                   "' has no waypoints; the passenger stays");
        // Update reads the last waypoint without a check, so IsWalk must not stay on with an empty
        // list.
        IsWalk = false;
    }
}

void Charactermove::Update() {
    if (!IsWalk) return;
    int last = static_cast<int>(Pathobj.size()) - 1;
    // The index carries over from an earlier walk, and the new path may be shorter: index 6 on a
    // path of 4 waypoints becomes 3.
    if (Indexvalue > last) Indexvalue = last;
    Vector3 here = GetTransform().Position();
    distance = Vector3::Distance(
        here, Pathobj[static_cast<size_t>(Indexvalue)]->GetTransform().Position());
    Finalpointdistance = Vector3::Distance(here, Pathobj.back()->GetTransform().Position());
    // Moves on by at most one waypoint a frame and stops at the last, so the index stays valid for
    // the step below.
    if (distance < NextWaypointDistance && Indexvalue < last) ++Indexvalue;
    // Measured to the path's end whatever the current waypoint is, so coming within 1 unit of the
    // end seats the passenger even with waypoints left.
    if (Finalpointdistance < SeatDistance) {
        IsWalk = false;
        Sit();
        return;
    }
    StepTowardWaypoint();
}

void Charactermove::StepTowardWaypoint() {
    Transform& t = GetTransform();
    Vector3 waypoint = Pathobj[static_cast<size_t>(Indexvalue)]->GetTransform().Position();
    // MoveTowards stops at the waypoint instead of passing it; at speed 3 a frame of 0.02 s moves
    // 0.06 units.
    t.SetPosition(Vector3::MoveTowards(t.Position(), waypoint, Speed * Time::Delta()));
    TurnToward(waypoint);
}

// Turns about the vertical axis only, keeping the passenger's pitch and roll.
void Charactermove::TurnToward(Vector3 waypoint) {
    Transform& t = GetTransform();
    dir = waypoint - t.Position();
    if (dir.SqrMagnitude() < 1e-8f) return;  // on the waypoint: no heading to turn to
    Newdir = Quaternion::LookRotation(dir).EulerAngles();
    Currentrot = t.Rotation();
    Vector3 current = t.EulerAngles();
    Quaternion heading = Quaternion::Euler(current.x, Newdir.y, current.z);
    // The clamp matters in long frames: 0.25 s would give a factor of 1.25, and 1 already
    // completes the turn.
    t.SetRotation(Quaternion::Lerp(Currentrot, heading, Mathf::Clamp01(TurnRate * Time::Delta())));
}

void Charactermove::Sit() {
    // Sent before the seat is checked, so a passenger without a seat still gets the trigger where
    // it stands.
    Trigger("Sit");
    // The range is tested before the entry is read; a seat number from the scene may be negative
    // or too large.
    if (!_Engineref || SeatNumber < 0 || SeatNumber >= static_cast<int>(_Engineref->Seats.size()) ||
        !_Engineref->Seats[static_cast<size_t>(SeatNumber)]) {
        Log::Error("Charactermove on '" + Name() + "': the train has no seat " +
                   std::to_string(SeatNumber) + "; the passenger stays where it is");
        return;
    }
    Transform& seat = _Engineref->Seats[static_cast<size_t>(SeatNumber)]->GetTransform();
    Transform& t = GetTransform();
    t.SetPosition(seat.Position());
    // Parenting keeps the world position just set, and from here the train carries the passenger.
    // The local angles are zeroed afterwards, because only then are they relative to the seat.
    t.SetParent(&seat, true);
    t.SetLocalEulerAngles(Vector3::Zero());
    seated = true;
}

void Charactermove::Trigger(const char* name) {
    if (_Thisanim) {
        _Thisanim->SetTrigger(name);
        return;
    }
    if (toldNoAnimator) return;
    // Remembered so that a passenger without an animator logs this once, not at every trigger.
    toldNoAnimator = true;
    Log::Error("Charactermove on '" + Name() + "': no animator on the passenger or in _Thisanim");
}
