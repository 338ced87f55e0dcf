#pragma once
// One passenger: stands from its start, walks one of the train's paths waypoint by waypoint when
// told, and on reaching the path's end takes its seat and rides with the train. Walking uses the
// frame time, so passengers stand still while the game is paused.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/present/Animator.h"

class Engine;

class Charactermove : public platform::Behaviour {
  public:
    platform::Ref<platform::Animator> _Thisanim;  // replaced at start by the one on this object
    bool IsWalk = false;
    platform::Ref<platform::SceneObject> Pathobjparent;         // the path chosen at walk start
    std::vector<platform::Ref<platform::SceneObject>> Pathobj;  // its waypoints, in order
    int Level = 1;                                              // group number
    int SeatNumber = 0;                                         // index into the engine's Seats
    float Speed = 3;                                            // units per second

    void Start() override;
    void Update() override;  // frame: the walk step
    void Walknow();          // starts the walk on a randomly chosen path of the engine
    void Sit();              // seats the passenger at once

  private:
    void StepTowardWaypoint();
    void TurnToward(platform::Vector3 waypoint);
    void Trigger(const char* name);

    platform::Ref<Engine> _Engineref;
    float distance = 0;            // to the current waypoint
    float Finalpointdistance = 0;  // to the last waypoint
    int Indexvalue = 0;            // current waypoint; never reset
    platform::Vector3 dir;
    platform::Vector3 Newdir;
    platform::Quaternion Currentrot;
    bool seated = false;
    bool toldNoAnimator = false;
};
