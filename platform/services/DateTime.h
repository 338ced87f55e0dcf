#pragma once
// A calendar date and time of day, in ticks of 100 ns from 0001-01-01 00:00:00, marked local
// or UTC. Arithmetic works on the calendar fields as they stand (adding 48 hours to a local
// time moves its clock reading by 48 hours, whatever daylight saving does in between).
// Years 1 to 9999; going past them throws std::out_of_range.
//
// Texts, both culture-independent:
//  - local text: "2026-12-30 06:03:17" (the fields as they stand; a fraction of a second is
//    not written), parsed strictly: exactly that shape, with a real calendar date;
//  - universal full text: "Wednesday, 30 December 2026 06:03:17", the moment in UTC with
//    English weekday and month names (a local time is converted first), parsed strictly,
//    weekday included.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/services/TimeSpan.h"

namespace platform {

enum class DateTimeKind { Local, Utc };

class DateTime {
  public:
    DateTime() = default;  // 0001-01-01 00:00:00, local
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // Empty when a field is out of range (month 13, 31 April, 29 February 2027, hour 24).
    static std::optional<DateTime> FromFields(int year, int month, int day, int hour, int minute,
                                              int second, DateTimeKind kind);
    // Seconds since 1970-01-01 00:00:00 of these fields (for a UTC value: the Unix time).
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind);

    [[nodiscard]] std::int64_t Ticks() const { return ticks; }
    [[nodiscard]] DateTimeKind Kind() const { return kind; }
    [[nodiscard]] double UnixSeconds() const;  // of the fields, as FromUnixSeconds takes them
    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;    // 1 .. 12
    [[nodiscard]] int Day() const;      // 1 .. 31
    [[nodiscard]] int Hour() const;     // 0 .. 23
    [[nodiscard]] int Minute() const;   // 0 .. 59
    [[nodiscard]] int Second() const;   // 0 .. 59
    [[nodiscard]] int Weekday() const;  // 0 Sunday .. 6 Saturday

    [[nodiscard]] DateTime AddHours(double hours) const;
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime Add(TimeSpan span) const;
    // The difference of the fields; the kinds are not looked at.
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) {
        return TimeSpan(a.ticks - b.ticks);
    }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks <=> b.ticks; }

    // Conversions through the wall clock's time zone (WallClock): a value already of the asked
    // kind comes back unchanged.
    [[nodiscard]] DateTime ToUniversal() const;
    [[nodiscard]] DateTime ToLocal() const;

    // ---- Texts ----
    [[nodiscard]] std::string LocalText() const;
    static std::optional<DateTime> TryParseLocal(const std::string& text);  // local kind
    static DateTime ParseLocal(const std::string& text);  // throws ConversionError
    [[nodiscard]] std::string UniversalFullText() const;
    static std::optional<DateTime> TryParseUniversalFull(const std::string& text);  // UTC kind
    static DateTime ParseUniversalFull(const std::string& text);  // throws ConversionError

  private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Local;
};

}  // namespace platform
