#pragma once
// Measures of the track and the train it holds (units). The guides leave 0.3 of play on each
// side of a 3-unit body and rise above its centre of mass, which sits 2 above the ground.
namespace content::track {

inline constexpr float BodyWidth = 3;
inline constexpr float GuideThickness = 0.4f;
inline constexpr float GuideHeight = 3;
inline constexpr float GuidePlay = 0.3f;
inline constexpr float GuideOffset =
    BodyWidth / 2 + GuidePlay + GuideThickness / 2;  // centre line to guide centre
inline constexpr float GuideOverlap = 0.1f;          // neighbouring boxes overlap by this
inline constexpr float StraightGuide = 100;          // longest box on a straight
inline constexpr float ArcGuide = 2;                 // box length on an arc
inline constexpr float TriggerWidth = 10;            // across one track, clear of its neighbours
inline constexpr float TriggerHeight = 6;

// Where the triggers of a junction lie, in units before its switch point.
inline constexpr float TurnTriggerFrom = 220;  // the request window opens
inline constexpr float TurnTriggerTo = 20;     // and closes, before the engine reaches the switch
inline constexpr float TrackGroupAt = 300;     // the track group that puts the junction back
inline constexpr float JunctionSavepointAt = 380;
inline constexpr float StationReachAt = 400;  // before a stop point

}  // namespace content::track
