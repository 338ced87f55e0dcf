// The wall clock and its date-time texts: round trips, strict parsing, arithmetic, injection.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include "platform/core/Runtime.h"
#include "platform/services/ConversionError.h"
#include "platform/services/WallClock.h"

namespace platform {
namespace {

// The result of FromFields is dereferenced unchecked, here and in Local, so pass only fields that
// form a real date and time.
DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
    return *DateTime::FromFields(y, mo, d, h, mi, s, DateTimeKind::Utc);
}

DateTime Local(int y, int mo, int d, int h, int mi, int s) {
    return *DateTime::FromFields(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// Frozen time is shared by the whole process, and Runtime::Reset releases it, so it runs on both
// sides of each test.
class WallClockTest : public ::testing::Test {
  protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

TEST_F(WallClockTest, LocalTextRoundTripsAndRejectsAnythingElse) {
    for (const char* text : {"2026-12-30 06:03:17", "2024-02-29 23:59:59", "0001-01-01 00:00:00",
                             "9999-12-31 23:59:59"}) {
        EXPECT_EQ(DateTime::ParseLocal(text).LocalText(), text);
    }
    // The fraction is cut, not rounded: 07:08:09.75 is written as 07:08:09.
    DateTime t = Local(2026, 3, 5, 7, 8, 9).AddSeconds(0.75);
    EXPECT_EQ(DateTime::ParseLocal(t.LocalText()), Local(2026, 3, 5, 7, 8, 9))
        << "a fraction is not written";
    EXPECT_EQ(DateTime::ParseLocal(t.LocalText()).Kind(), DateTimeKind::Local);

    // The text has a fixed width and no tolerance for outer spaces, other separators or fractions.
    // Fields are also checked against the calendar: 2026 is no leap year, so its 29 February fails
    // while that of 2024 passes above.
    for (const char* bad :
         {"", "2026-12-30", "2026-12-30 6:03:17", "2026-12-30T06:03:17", "2026-12-30 06:03:17 ",
          " 2026-12-30 06:03:17", "2026-13-01 00:00:00", "2026-02-29 00:00:00",
          "2026-04-31 00:00:00", "2026-12-30 24:00:00", "2026-12-30 06:60:00",
          "2026-12-30 06:03:60", "0000-01-01 00:00:00", "12/30/2026 06:03:17",
          "30.12.2026 06:03:17", "2026-12-30 06:03:17.5"}) {
        EXPECT_FALSE(DateTime::TryParseLocal(bad)) << "'" << bad << "' must not parse";
    }
    EXPECT_THROW(DateTime::ParseLocal("yesterday"), ConversionError);
}

TEST_F(WallClockTest, TheUniversalFullTextIsUtcWithEnglishNames) {
    EXPECT_EQ(Utc(2026, 12, 30, 6, 3, 17).UniversalFullText(),
              "Wednesday, 30 December 2026 06:03:17");
    EXPECT_EQ(Utc(2000, 1, 1, 0, 0, 0).UniversalFullText(), "Saturday, 01 January 2000 00:00:00");
    EXPECT_EQ(Utc(2024, 2, 29, 13, 5, 0).UniversalFullText(),
              "Thursday, 29 February 2024 13:05:00");

    // A local time is converted to UTC first.
    WallClock::Freeze(Utc(2026, 6, 1, 10, 0, 0), 120);
    // The second argument of Freeze is the local offset in minutes. With 120, local 01:30 on 1
    // June is 23:30 UTC on 31 May, so the weekday, day and month in the text all change.
    EXPECT_EQ(Local(2026, 6, 1, 1, 30, 0).UniversalFullText(), "Sunday, 31 May 2026 23:30:00");
}

TEST_F(WallClockTest, TheUniversalFullTextParsesStrictlyWeekdayIncluded) {
    DateTime t = Utc(2026, 12, 30, 6, 3, 17);
    auto back = DateTime::TryParseUniversalFull(t.UniversalFullText());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, t);
    EXPECT_EQ(back->Kind(), DateTimeKind::Utc);
    // The weekday has to agree with the date: 30 December 2026 is a Wednesday, so the same text
    // with Monday fails. Names are case-sensitive and unabbreviated, and the day has two digits.
    for (const char* bad :
         {"Monday, 30 December 2026 06:03:17", "Wednesday, 30 Dec 2026 06:03:17",
          "Wednesday, 3 December 2026 06:03:17", "wednesday, 30 December 2026 06:03:17",
          "Wednesday 30 December 2026 06:03:17", "Wednesday, 31 November 2026 06:03:17",
          "Wednesday, 30 December 2026 06:03", "2026-12-30 06:03:17", ""}) {
        EXPECT_FALSE(DateTime::TryParseUniversalFull(bad)) << "'" << bad << "' must not parse";
    }
}

TEST_F(WallClockTest, DifferencesGiveTheHourComponentAndTotalHours) {
    DateTime start = Local(2026, 12, 30, 22, 0, 0);
    DateTime later = start.AddHours(38.5);
    // From 22:00 on 30 December, 2 hours reach midnight, 24 more reach 1 January, and the last
    // 12.5 give 12:30.
    EXPECT_EQ(later, Local(2027, 1, 1, 12, 30, 0)) << "adding runs over the month and year";
    TimeSpan ahead = later - start;
    EXPECT_DOUBLE_EQ(ahead.TotalHours(), 38.5);
    // Days, Hours and Minutes are the parts of the span, 38.5 h = 1 day + 14 h + 30 min, while
    // TotalHours is the whole span in hours.
    EXPECT_EQ(ahead.Days(), 1);
    EXPECT_EQ(ahead.Hours(), 14);
    EXPECT_EQ(ahead.Minutes(), 30);
    EXPECT_EQ(ahead.Text(), "1.14:30:00");
    TimeSpan behind = start - later;
    EXPECT_DOUBLE_EQ(behind.TotalHours(), -38.5);
    // In a negative span the hour part is negative as well, but the text carries a single minus in
    // front.
    EXPECT_EQ(behind.Hours(), -14);
    EXPECT_EQ(behind.Text(), "-1.14:30:00");
    EXPECT_EQ(start.AddSeconds(-3600.0), Local(2026, 12, 30, 21, 0, 0));
    // A fraction is written with seven digits; whole seconds, as above, get none.
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Text(), "00:00:01.5000000");
    // Running past the last day of year 9999 throws instead of wrapping.
    EXPECT_THROW((void)Local(9999, 12, 31, 23, 0, 0).AddHours(2), std::out_of_range);
}

TEST_F(WallClockTest, AFrozenClockGivesLocalAndUtcAndMovesOnlyWhenAdvanced) {
    WallClock::Freeze(Utc(2026, 12, 30, 23, 30, 0), 90);
    EXPECT_EQ(WallClock::UtcNow(), Utc(2026, 12, 30, 23, 30, 0));
    // 90 minutes after 23:30 UTC is 01:00 on the next local day.
    EXPECT_EQ(WallClock::Now(), Local(2026, 12, 31, 1, 0, 0));
    EXPECT_EQ(WallClock::Now().Kind(), DateTimeKind::Local);
    WallClock::Advance(50 * 3600.0);
    // 50 hours are two days and two hours, so 01:00 on 31 December becomes 03:00 on 2 January.
    EXPECT_EQ(WallClock::Now(), Local(2027, 1, 2, 3, 0, 0));
    EXPECT_EQ(WallClock::Now().ToUniversal(), WallClock::UtcNow());

    Runtime::Reset();
    EXPECT_FALSE(WallClock::IsFrozen()) << "a reset goes back to the machine's clock";
    EXPECT_GT(WallClock::UtcNow().Year(), 2020);
}

TEST_F(WallClockTest, TheMachinesTimeZoneConvertsBothWays) {
    setenv("TZ", "XYZ-2", 1);  // POSIX form: local time is UTC + 2 hours
    // The C library takes up the changed TZ variable when tzset is called.
    tzset();
    DateTime utc = Utc(2026, 6, 1, 10, 15, 30).AddSeconds(0.25);
    DateTime local = utc.ToLocal();
    EXPECT_EQ(local.Hour(), 12);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversal(), utc) << "the fraction of a second survives both ways";
    // The two calls read a running clock one after the other, so the difference is compared with a
    // margin of 0.001 h, or 3.6 s.
    EXPECT_NEAR((WallClock::Now() - WallClock::UtcNow()).TotalHours(), 2.0, 1e-3);
}

}  // namespace
}  // namespace platform
