#pragma once
// The calendar clock: local and UTC now, from the machine's clock and time zone, or frozen at
// a chosen moment with a fixed UTC offset (tests). Unrelated to game time (Time::Now).
// Main thread only.
#include "platform/services/DateTime.h"

namespace platform {

class WallClock {
  public:
    [[nodiscard]] static DateTime Now();  // local
    [[nodiscard]] static DateTime UtcNow();

    // ---- Injection (tests); Runtime::Reset() goes back to the machine's clock ----
    // From now on the clock stands at `utc` (converted when local), and local time is UTC plus
    // `utcOffsetMinutes` at every moment.
    static void Freeze(DateTime utc, int utcOffsetMinutes = 0);
    static void Advance(double seconds);  // moves a frozen clock; ignored otherwise
    static void UseSystem();
    [[nodiscard]] static bool IsFrozen();

    // ---- Time zone (DateTime's conversions use these) ----
    [[nodiscard]] static DateTime LocalToUniversal(DateTime local);
    [[nodiscard]] static DateTime UniversalToLocal(DateTime utc);
};

}  // namespace platform
