/*
 * Converts between a signed count of ticks and hours, seconds, calendar-like components and text.
 * The components use integer division, which truncates toward zero, so each takes the sign of the
 * span; Text works on the magnitude and writes the sign once.
 */
#include "platform/services/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(static_cast<std::int64_t>(std::llround(hours * TicksPerHour)));
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(static_cast<std::int64_t>(std::llround(seconds * TicksPerSecond)));
}

double TimeSpan::TotalHours() const {
    // The cast comes first because dividing the integers would lose the fraction of an hour.
    return static_cast<double>(ticks) / TicksPerHour;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) / TicksPerSecond;
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks / (24 * TicksPerHour));
}
int TimeSpan::Hours() const {
    // Division comes before the remainder: 38 h 30 min gives 38, then 14. For minus 90 minutes
    // Hours is -1 and Minutes is -30.
    return static_cast<int>(ticks / TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks / (60 * TicksPerSecond) % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks / TicksPerSecond % 60);
}

std::string TimeSpan::Text() const {
    std::int64_t t = ticks < 0 ? -ticks : ticks;
    long long days = t / (24 * TicksPerHour);
    int h = static_cast<int>(t / TicksPerHour % 24);
    int m = static_cast<int>(t / (60 * TicksPerSecond) % 60);
    int s = static_cast<int>(t / TicksPerSecond % 60);
    long long fraction = t % TicksPerSecond;
    char buffer[64];
    int n = std::snprintf(buffer, sizeof buffer, "%s", ticks < 0 ? "-" : "");
    if (days) n += std::snprintf(buffer + n, sizeof buffer - n, "%lld.", days);
    n += std::snprintf(buffer + n, sizeof buffer - n, "%02d:%02d:%02d", h, m, s);
    // The fraction is a count of ticks, so it needs all seven digits with leading zeros: one tick
    // prints as ".0000001", half a second as ".5000000".
    if (fraction) std::snprintf(buffer + n, sizeof buffer - n, ".%07lld", fraction);
    return buffer;
}

}  // namespace platform
