/*
 * Supplies the current date and time and converts between UTC and local time in one of two modes.
 * Normally it reads the system clock and the machine's time zone; after Freeze it works from a
 * stored UTC moment and a fixed offset. Now is derived from UtcNow, so both follow the same mode.
 * UseSystem ends the frozen mode and also serves as the reset hook.
 */
#include "platform/services/WallClock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct ClockState {
    bool frozen = false;
    DateTime frozenUtc;
    int offsetMinutes = 0;
    bool hooked = false;
};

// Registers no hook itself: only Freeze makes a change that a reset has to undo.
ClockState& State() {
    static ClockState state;
    return state;
}

double SystemUnixSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

// The fraction of a second that time_t drops, so conversions keep it.
double Fraction(double seconds) {
    // floor keeps the result from 0 up to 1 before 1970 too: -0.25 gives 0.75, to be added to
    // second -1.
    return seconds - std::floor(seconds);
}

}  // namespace

DateTime WallClock::UtcNow() {
    const ClockState& s = State();
    return s.frozen ? s.frozenUtc
                    : DateTime::FromUnixSeconds(SystemUnixSeconds(), DateTimeKind::Utc);
}

DateTime WallClock::Now() {
    return UniversalToLocal(UtcNow());
}

void WallClock::Freeze(DateTime utc, int utcOffsetMinutes) {
    ClockState& s = State();
    if (!s.hooked) {
        s.hooked = true;
        Runtime::AddResetHook([] { UseSystem(); });
    }
    // A value that is not UTC is read as local time at the given offset: 12:00 with an offset of
    // 120 minutes is stored as 10:00 UTC. The parameter is used because the stored offset is still
    // the old one.
    DateTime asUtc =
        utc.Kind() == DateTimeKind::Utc
            ? utc
            : DateTime(utc.Ticks(), DateTimeKind::Utc).AddSeconds(-60.0 * utcOffsetMinutes);
    s.frozen = true;
    s.frozenUtc = asUtc;
    s.offsetMinutes = utcOffsetMinutes;
}

void WallClock::Advance(double seconds) {
    ClockState& s = State();
    if (s.frozen) s.frozenUtc = s.frozenUtc.AddSeconds(seconds);
}

void WallClock::UseSystem() {
    ClockState& s = State();
    s.frozen = false;
    s.offsetMinutes = 0;
    s.hooked = false;  // Reset drops its hooks; Freeze adds one again
}

bool WallClock::IsFrozen() {
    return State().frozen;
}

DateTime WallClock::UniversalToLocal(DateTime utc) {
    const ClockState& s = State();
    if (s.frozen)
        return DateTime(utc.Ticks(), DateTimeKind::Local).AddSeconds(60.0 * s.offsetMinutes);
    double unix = utc.UnixSeconds();
    // A plain cast would truncate -0.25 to 0, and adding the fraction 0.75 would then land one
    // second late.
    std::time_t whole = static_cast<std::time_t>(std::floor(unix));
    std::tm fields{};
    localtime_r(&whole, &fields);
    // tm counts years from 1900 and months from 0. Its seconds can reach 60 in a leap second,
    // hence the cap at 59.
    auto local = DateTime::FromFields(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                      fields.tm_hour, fields.tm_min, std::min(fields.tm_sec, 59),
                                      DateTimeKind::Local);
    return local->AddSeconds(Fraction(unix));
}

DateTime WallClock::LocalToUniversal(DateTime local) {
    const ClockState& s = State();
    if (s.frozen)
        return DateTime(local.Ticks(), DateTimeKind::Utc).AddSeconds(-60.0 * s.offsetMinutes);
    std::tm fields{};
    fields.tm_year = local.Year() - 1900;
    fields.tm_mon = local.Month() - 1;
    fields.tm_mday = local.Day();
    fields.tm_hour = local.Hour();
    fields.tm_min = local.Minute();
    fields.tm_sec = local.Second();
    fields.tm_isdst = -1;  // let the time zone decide
    // mktime reads the fields in the machine's time zone and handles whole seconds only, so the
    // fraction is taken from the input and added afterwards.
    std::time_t whole = std::mktime(&fields);
    double fraction = Fraction(local.UnixSeconds());
    return DateTime::FromUnixSeconds(static_cast<double>(whole) + fraction, DateTimeKind::Utc);
}

}  // namespace platform
