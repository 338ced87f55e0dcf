#pragma once
// The stored template "Train": the engine standing a little ahead of its three coaches (it
// couples by reversing onto them), the coupler with its two hinge joints, the five engine
// models, camera anchors, the cab with its levers, nine sound sources and eleven clips, the
// passengers' paths and seats. The template's origin is where the engine stands; the coaches
// stand behind it along −z.
//
// Other trains (the tests' small ones) are made from a TrainDef; TrainDef{} is the stored one:
//   TrainTemplate::Build({.coaches = 2, .bodyMass = 1000, .useGravity = false});
#include "content/train/TrainMeasures.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace content {

// What a train is made of. Lengths in units; every body is train::Width × train::Height across,
// the engine train::EngineLength long.
struct TrainDef {
    int coaches = train::Coaches;      // bodies behind the engine, each hinged to the one ahead
    float bodyMass = train::BodyMass;  // of every body
    bool useGravity = true;            // false: only the game's forces move the bodies
    float friction = 0.6f;             // of the bodies' boxes (0.6 is a box's default)
    float coachLength = train::CoachLength;  // of each coach's body
    float gap = train::Gap;                  // between two coaches; their hinge sits in it
    float firstCoachZ = train::FirstCoachZ;  // local z of the first coach's centre
    float centreY = train::Height / 2;  // local y of the bodies' centres: resting on the ground
    bool cab = true;      // the cab interior with its camera and levers, else a bare hidden one
    bool coupler = true;  // the coupler's hinges, its trigger and CheckJoint, and the engine's
                          // "AttachEngine" trigger; without, a bare kinematic body the engine
                          // still carries along while it runs alone
};

class TrainTemplate {
  public:
    static constexpr const char* Path = "Train";

    static void Register();  // under Path, made from TrainDef{}
    // Builds one train at the origin (what Instantiate copies).
    static platform::Ref<platform::SceneObject> Build(const TrainDef& def = {});
};

}  // namespace content
