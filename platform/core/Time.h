#pragma once
// Game time. Now() is scaled seconds since the process started; Delta() is this frame's real
// time (capped at 0.333 s) times the time scale, or the fixed step inside physics-step callbacks.
// The time scale is process-wide and survives scene loads; 0 pauses the game.

namespace platform {

class Time {
  public:
    static double Now();       // scaled seconds
    static float Delta();      // scaled seconds of this frame (fixed step in FixedUpdate)
    static double RealNow();   // unscaled seconds
    static float RealDelta();  // unscaled seconds of this frame (capped)
    static float FixedDelta() { return 0.02f; }
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values log an error and are ignored
    static long long FrameCount();
    static bool InFixedStep();

    static constexpr float MaxFrameTime = 0.333f;
};

}  // namespace platform
