#pragma once
// Measures of the player's train (units, seconds): an engine and three coaches, each a box body
// resting on the frictionless ground between the guides, hinged about the vertical at couplers.
namespace content::train {

inline constexpr float Width = 3, Height = 4;
inline constexpr float EngineLength = 12, CoachLength = 14;
inline constexpr float Gap = 1.5f;  // between two bodies; the coupler's hinge sits in it
inline constexpr int Coaches = 3;
inline constexpr float BodyMass = 10;      // every body: the coupling sets the coaches to 10
inline constexpr float FirstCoachZ = -30;  // local z of the first coach's centre (engine at 0)

inline constexpr float Speed = 40;  // force factor: full throttle aims at Speed · 2 / 10 units/s²
inline constexpr float Maxspeed = 60;  // units/s; a quarter of it for the lone engine

// Local z of coach i's centre (0 = first coach).
constexpr float CoachZ(int i) {
    return FirstCoachZ - static_cast<float>(i) * (CoachLength + Gap);
}

}  // namespace content::train
