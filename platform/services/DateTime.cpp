#include "platform/services/DateTime.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/services/ConversionError.h"
#include "platform/services/WallClock.h"

// Sections: calendar arithmetic; fields; texts.

namespace platform {
namespace {

// ---- Calendar arithmetic (days from 1970-01-01 in the proleptic Gregorian calendar) ----

constexpr std::int64_t TicksPerDay = 24 * TimeSpan::TicksPerHour;
constexpr std::int64_t UnixEpochDays = 719162;          // 0001-01-01 .. 1970-01-01
constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999

std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return static_cast<std::int64_t>(era) * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(yoe + era * 400) + (m <= 2), m, d};
}

bool IsLeap(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

std::int64_t Checked(std::int64_t ticks) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("DateTime: the result lies outside the years 1 to 9999");
    }
    return ticks;
}

Civil DateOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TicksPerDay - UnixEpochDays);
}
std::int64_t TimeOfDay(std::int64_t ticks) {
    return ticks % TicksPerDay;
}

const char* const WeekdayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char* const MonthNames[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};

}  // namespace

// ---- Fields ----

DateTime::DateTime(std::int64_t t, DateTimeKind k) : ticks(Checked(t)), kind(k) {}

std::optional<DateTime> DateTime::FromFields(int year, int month, int day, int hour, int minute,
                                             int second, DateTimeKind kind) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
        second < 0 || second > 59) {
        return std::nullopt;
    }
    std::int64_t days = DaysFromCivil(year, month, day) + UnixEpochDays;
    std::int64_t seconds = days * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime(seconds * TimeSpan::TicksPerSecond, kind);
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    auto t = static_cast<std::int64_t>(std::floor(seconds * TimeSpan::TicksPerSecond + 0.5));
    return DateTime(t + UnixEpochDays * TicksPerDay, kind);
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(ticks - UnixEpochDays * TicksPerDay) / TimeSpan::TicksPerSecond;
}

int DateTime::Year() const {
    return DateOf(ticks).year;
}
int DateTime::Month() const {
    return DateOf(ticks).month;
}
int DateTime::Day() const {
    return DateOf(ticks).day;
}
int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay(ticks) / TimeSpan::TicksPerHour);
}
int DateTime::Minute() const {
    return static_cast<int>(TimeOfDay(ticks) / (60 * TimeSpan::TicksPerSecond) % 60);
}
int DateTime::Second() const {
    return static_cast<int>(TimeOfDay(ticks) / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Weekday() const {
    return static_cast<int>((ticks / TicksPerDay + 1) % 7);
}  // 0001-01-01 was a Monday

DateTime DateTime::AddHours(double hours) const {
    return Add(TimeSpan::FromHours(hours));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return Add(TimeSpan::FromSeconds(seconds));
}
DateTime DateTime::Add(TimeSpan span) const {
    return DateTime(ticks + span.Ticks(), kind);
}

DateTime DateTime::ToUniversal() const {
    return kind == DateTimeKind::Utc ? *this : WallClock::LocalToUniversal(*this);
}

DateTime DateTime::ToLocal() const {
    return kind == DateTimeKind::Local ? *this : WallClock::UniversalToLocal(*this);
}

// ---- Texts ----

std::string DateTime::LocalText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(),
                  Hour(), Minute(), Second());
    return buffer;
}

namespace {

// Reads exactly `count` digits at `pos`.
bool Digits(const std::string& text, size_t& pos, int count, int& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Literal(const std::string& text, size_t& pos, const std::string& expected) {
    if (text.compare(pos, expected.size(), expected) != 0) return false;
    pos += expected.size();
    return true;
}

// "HH:mm:ss" at `pos`, to the end of the text.
bool ClockAndEnd(const std::string& text, size_t& pos, int& h, int& mi, int& s) {
    return Digits(text, pos, 2, h) && Literal(text, pos, ":") && Digits(text, pos, 2, mi) &&
           Literal(text, pos, ":") && Digits(text, pos, 2, s) && pos == text.size();
}

// One of `names` at `pos`; gives its index.
bool Name(const std::string& text, size_t& pos, const char* const* names, int count, int& index) {
    for (int i = 0; i < count; ++i) {
        if (Literal(text, pos, names[i])) {
            index = i;
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<DateTime> DateTime::TryParseLocal(const std::string& text) {
    size_t pos = 0;
    int y, mo, d, h, mi, s;
    bool shaped = Digits(text, pos, 4, y) && Literal(text, pos, "-") && Digits(text, pos, 2, mo) &&
                  Literal(text, pos, "-") && Digits(text, pos, 2, d) && Literal(text, pos, " ") &&
                  ClockAndEnd(text, pos, h, mi, s);
    if (!shaped) return std::nullopt;
    return FromFields(y, mo, d, h, mi, s, DateTimeKind::Local);
}

DateTime DateTime::ParseLocal(const std::string& text) {
    auto parsed = TryParseLocal(text);
    if (!parsed) {
        throw ConversionError("'" + text +
                              "' is not a local date-time of the form 2026-12-30 06:03:17");
    }
    return *parsed;
}

std::string DateTime::UniversalFullText() const {
    DateTime u = ToUniversal();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%s, %02d %s %04d %02d:%02d:%02d",
                  WeekdayNames[u.Weekday()], u.Day(), MonthNames[u.Month() - 1], u.Year(), u.Hour(),
                  u.Minute(), u.Second());
    return buffer;
}

std::optional<DateTime> DateTime::TryParseUniversalFull(const std::string& text) {
    size_t pos = 0;
    int weekday, d, month, y, h, mi, s;
    bool shaped = Name(text, pos, WeekdayNames, 7, weekday) && Literal(text, pos, ", ") &&
                  Digits(text, pos, 2, d) && Literal(text, pos, " ") &&
                  Name(text, pos, MonthNames, 12, month) && Literal(text, pos, " ") &&
                  Digits(text, pos, 4, y) && Literal(text, pos, " ") &&
                  ClockAndEnd(text, pos, h, mi, s);
    if (!shaped) return std::nullopt;
    auto parsed = FromFields(y, month + 1, d, h, mi, s, DateTimeKind::Utc);
    if (!parsed || parsed->Weekday() != weekday) return std::nullopt;
    return parsed;
}

DateTime DateTime::ParseUniversalFull(const std::string& text) {
    auto parsed = TryParseUniversalFull(text);
    if (!parsed) {
        throw ConversionError(
            "'" + text +
            "' is not a UTC date-time of the form Wednesday, 30 December 2026 06:03:17");
    }
    return *parsed;
}

}  // namespace platform
