#pragma once
// A signed length of time in ticks of 100 ns: the difference of two DateTimes.
#include <cstdint>
#include <string>

namespace platform {

class TimeSpan {
  public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerHour = 3600 * TicksPerSecond;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks(ticks) {}
    static TimeSpan FromHours(double hours);      // rounded to the nearest tick
    static TimeSpan FromSeconds(double seconds);  // rounded to the nearest tick

    [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] double TotalHours() const;  // 38.5 for 38 h 30 min
    [[nodiscard]] double TotalSeconds() const;

    // Components, each with the span's sign: 38 h 30 min 5 s is 1 day, 14 h, 30 min, 5 s.
    [[nodiscard]] int Days() const;
    [[nodiscard]] int Hours() const;    // -23 .. 23
    [[nodiscard]] int Minutes() const;  // -59 .. 59
    [[nodiscard]] int Seconds() const;  // -59 .. 59

    // "[-][d.]hh:mm:ss[.fffffff]": "1.14:30:05", "-02:00:00", "00:00:01.5000000".
    [[nodiscard]] std::string Text() const;

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) { return a.ticks == b.ticks; }
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) { return a.ticks <=> b.ticks; }

  private:
    std::int64_t ticks = 0;
};

}  // namespace platform
