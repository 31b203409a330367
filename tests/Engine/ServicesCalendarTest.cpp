/*
 * Checks date parsing, formatting and arithmetic first, then the calendar clock built on real
 * frame time. The DateTime tests need no engine and work from tables or fixed texts. The clock
 * tests fix a start instant, advance frames and compare Now, UtcNow and Today as ISO text. Since
 * time zone and fixed start belong to the whole process, the fixture puts both back after each
 * test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/DateTime.h"
#include "Support/EngineFixture.h"

namespace {

using Engine::DateTime;
namespace Calendar = Engine::Calendar;

// EXPECT is used because gtest's ASSERT macros can't be used in a function that returns a value.
// On a failed parse the caller goes on with whatever t holds.
DateTime Parsed(const char* text) {
  DateTime t;
  EXPECT_TRUE(DateTime::TryParse(text, t)) << text;
  return t;
}

TEST(ServicesDateTime, AcceptedIsoForms) {
  struct Case {
    const char* text;
    int year, month, day, hour, minute, second, millisecond, offset;
    bool hasOffset;
  };
  // Offsets are in seconds east of UTC: -05:30 is -(5 × 3600 + 30 × 60) = -19800. Fractions become
  // milliseconds, so .25 gives 250, and digits after the third are cut: .123456 gives 123. A
  // missing time means midnight and missing seconds mean zero.
  const Case cases[] = {
      {"2026-12-30", 2026, 12, 30, 0, 0, 0, 0, 0, false},
      {"2026-12-30T10:00:00", 2026, 12, 30, 10, 0, 0, 0, 0, false},
      {"2026-12-30T10:05", 2026, 12, 30, 10, 5, 0, 0, 0, false},
      {"2026-12-30 23:59:59", 2026, 12, 30, 23, 59, 59, 0, 0, false},
      {"2026-12-30T10:00:00Z", 2026, 12, 30, 10, 0, 0, 0, 0, true},
      {"2026-12-30T10:00:00+01:00", 2026, 12, 30, 10, 0, 0, 0, 3600, true},
      {"2026-12-30T10:00:00-05:30", 2026, 12, 30, 10, 0, 0, 0, -19800, true},
      {"2026-12-30T10:00:00+0530", 2026, 12, 30, 10, 0, 0, 0, 19800, true},
      {"2026-12-30T10:00:00+02", 2026, 12, 30, 10, 0, 0, 0, 7200, true},
      {"2026-12-30T10:00:00.25Z", 2026, 12, 30, 10, 0, 0, 250, 0, true},
      {"2026-12-30T10:00:00.123456", 2026, 12, 30, 10, 0, 0, 123, 0, false},
      {"2024-02-29", 2024, 2, 29, 0, 0, 0, 0, 0, false},
      {"2000-02-29T00:00:00Z", 2000, 2, 29, 0, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    DateTime t;
    // Starts as the opposite of the expected answer, so a parser that leaves the flag untouched
    // fails.
    bool hasOffset = !c.hasOffset;
    ASSERT_TRUE(DateTime::TryParse(c.text, t, &hasOffset)) << c.text;
    EXPECT_EQ(t, (DateTime{c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, c.offset})) << c.text;
    EXPECT_EQ(hasOffset, c.hasOffset) << c.text;
  }
}

TEST(ServicesDateTime, RefusedIsoForms) {
  // Covers wrong shape, values out of range and trailing or leading characters. 1900 is divisible
  // by 100 but not by 400 and so has no 29 February, while 2000 in the accepted list has one. An
  // hour needs its minutes, and an offset needs two hour digits.
  const char* cases[] = {
      "",
      "2026",
      "2026-12",
      "26-12-30",
      "2026/12/30",
      "2026-13-01",
      "2026-00-10",
      "2026-02-29",
      "1900-02-29",
      "2026-04-31",
      "2026-12-32",
      "0000-01-01",
      "2026-12-30T",
      "2026-12-30T24:00",
      "2026-12-30T10:60",
      "2026-12-30T10:00:60",
      "2026-12-30T10",
      "2026-12-30T10:00:00+15:00",
      "2026-12-30T10:00:00+01:61",
      "2026-12-30T10:00:00 +01:00",
      "2026-12-30x",
      "2026-12-30T10:00:00.",
      "2026-12-30T10:00:00ZZ",
      " 2026-12-30",
      "2026-12-30T10:00:00+1",
      "tomorrow",
  };
  for (const char* text : cases) {
    // A valid date unlike any in the table, so even a partly written result is noticed.
    DateTime t{1999, 1, 2};
    EXPECT_FALSE(DateTime::TryParse(text, t)) << '"' << text << '"';
    EXPECT_EQ(t, (DateTime{1999, 1, 2})) << "a refused text leaves the value: " << text;
  }
}

TEST(ServicesDateTime, KnownDates) {
  // Weekdays count from Sunday as 0, and days of the year from 1. Ticks start at 0 on 0001-01-01
  // and grow by 864000000000 a day: the two 31 December rows for 2023 and 2024 differ by 366 of
  // those days.
  struct Case {
    const char* date;
    int weekday, dayOfYear;
    int64_t ticks;
  };
  // Weekdays, days of the year and tick counts from an independent calendar implementation.
  const Case cases[] = {
      {"2026-12-30", 3, 364, 639341856000000000},  {"2024-02-29", 4, 60, 638447616000000000},
      {"2000-01-01", 6, 1, 630822816000000000},    {"1970-01-01", 4, 1, 621355968000000000},
      {"2023-12-31", 0, 365, 638395776000000000},  {"2024-12-31", 2, 366, 638712000000000000},
      {"1900-03-01", 4, 60, 599317056000000000},   {"0001-01-01", 1, 1, 0},
      {"9999-12-31", 5, 365, 3155378112000000000},
  };
  for (const Case& c : cases) {
    DateTime t = Parsed(c.date);
    EXPECT_EQ(t.weekday(), c.weekday) << c.date;
    EXPECT_EQ(t.dayOfYear(), c.dayOfYear) << c.date;
    EXPECT_EQ(t.ticks(), c.ticks) << c.date;
    EXPECT_EQ(DateTime::FromTicks(c.ticks), t) << c.date;
    EXPECT_EQ(t.ToDateString(), c.date);
  }
}

TEST(ServicesDateTime, InstantsOffsetsAndText) {
  // 10:00 at +01:00 is 09:00 UTC. The lines below show that one instant under other offsets: eight
  // hours back gives 01:00, fifteen hours ahead gives midnight of the next day.
  DateTime berlin = Parsed("2026-12-30T10:00:00+01:00");
  EXPECT_EQ(berlin.epochSeconds(), 1798621200.0);
  EXPECT_EQ(berlin.ToIsoString(), "2026-12-30T10:00:00+01:00");
  EXPECT_EQ(DateTime::FromEpochSeconds(1798621200.0, 0).ToIsoString(), "2026-12-30T09:00:00Z");
  EXPECT_EQ(DateTime::FromEpochSeconds(1798621200.0, -8 * 3600).ToIsoString(), "2026-12-30T01:00:00-08:00");
  // An offset of 15 hours works here although TryParse refuses +15:00 in text.
  EXPECT_EQ(DateTime::FromEpochSeconds(1798621200.0, 15 * 3600).ToDateString(), "2026-12-31") << "across midnight";
  // Times before 1970 must round down to the whole second: -1.5 is second -2 plus 500 ms, hence
  // 58.500 and not 59 with a negative fraction.
  EXPECT_EQ(DateTime::FromEpochSeconds(-1.5).ToIsoString(), "1969-12-31T23:59:58.500Z");
  EXPECT_EQ(DateTime::FromEpochSeconds(0.25).epochSeconds(), 0.25);

  // These texts are already in the form ToIsoString writes: Z for offset zero, and milliseconds as
  // three digits only when they are not zero.
  for (const char* text : {"2026-12-30T10:00:00+01:00", "1999-01-01T00:00:00Z", "2026-12-30T10:00:00.007-05:30"}) {
    DateTime t = Parsed(text);
    EXPECT_EQ(t.ToIsoString(), text);
    EXPECT_EQ(DateTime::FromEpochSeconds(t.epochSeconds(), t.utcOffsetSeconds), t) << text;
  }
}

TEST(ServicesDateTime, DateArithmetic) {
  // Only 40 minutes lie between the two, yet they fall on different dates and in different years.
  DateTime lateEvening = Parsed("2026-12-31T23:30:00");
  DateTime nextMorning = Parsed("2027-01-01T00:10:00");
  EXPECT_EQ(DateTime::DaysBetween(lateEvening, nextMorning), 1) << "whole calendar days, not 24-hour spans";
  EXPECT_EQ(DateTime::DaysBetween(nextMorning, lateEvening), -1);
  EXPECT_EQ(DateTime::DaysBetween(Parsed("2024-01-01"), Parsed("2025-01-01")), 366);
  EXPECT_EQ(DateTime::CompareDate(lateEvening, lateEvening.Date()), 0);
  EXPECT_LT(DateTime::CompareDate(lateEvening, nextMorning), 0);
  EXPECT_GT(DateTime::CompareDate(nextMorning, lateEvening), 0);

  // 1800 seconds take 23:30 to midnight and carry through day, month and year. The text had no
  // offset, which counts as zero and prints as Z.
  EXPECT_EQ(lateEvening.AddSeconds(1800).ToIsoString(), "2027-01-01T00:00:00Z");
  EXPECT_EQ(Parsed("2024-02-28").AddDays(1).ToDateString(), "2024-02-29");
  EXPECT_EQ(Parsed("2024-03-01").AddDays(-1).ToDateString(), "2024-02-29");
  EXPECT_EQ(Parsed("2023-03-01").AddDays(-1).ToDateString(), "2023-02-28");
  EXPECT_EQ(Parsed("2026-12-30T10:11:12.5").Date().ToIsoString(), "2026-12-30T00:00:00Z");
}

// ---- the calendar clock ----

class ServicesCalendarTest : public TestSupport::EngineTest {
 protected:
  // Empty when TZ was not set at all, which TearDown must restore with unsetenv rather than with
  // an empty value.
  std::optional<std::string> savedTz;
  void SetUp() override {
    EngineTest::SetUp();
    // Copied into a string, because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    if (const char* tz = std::getenv("TZ")) savedTz = tz;
  }
  void TearDown() override {
    Calendar::ClearFixedStart();
    if (savedTz) {
      setenv("TZ", savedTz->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    // The C library keeps the zone it read earlier until tzset makes it read TZ again.
    tzset();
    EngineTest::TearDown();
  }
  static void UseZone(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }
};

TEST_F(ServicesCalendarTest, AFixedStartMovesWithRealTime) {
  ASSERT_TRUE(Calendar::FixStartInstant("2026-12-30T23:59:00+01:00"));
  EXPECT_TRUE(Calendar::IsStartFixed());
  EXPECT_EQ(Calendar::Now().ToIsoString(), "2026-12-30T23:59:00+01:00");
  EXPECT_EQ(Calendar::UtcNow().ToIsoString(), "2026-12-30T22:59:00Z");
  EXPECT_EQ(Calendar::Now().weekday(), 3);

  // 120 frames of 0.5 s make 60 s, which takes 23:59 to midnight in the +01:00 zone while UTC is
  // still on the 30th. Today and dayOfYear must follow the local date.
  Frames(120, 0.5);  // one minute of frames
  EXPECT_EQ(Calendar::Now().ToIsoString(), "2026-12-31T00:00:00+01:00");
  EXPECT_EQ(Calendar::Today().ToIsoString(), "2026-12-31T00:00:00+01:00");
  EXPECT_EQ(Calendar::Now().dayOfYear(), 365);
  EXPECT_DOUBLE_EQ(Calendar::NowEpochSeconds(), Parsed("2026-12-30T22:59:00Z").epochSeconds() + 60.0);
}

TEST_F(ServicesCalendarTest, WithoutAnOffsetTheMachinesZoneApplies) {
  // A POSIX rule written out in full: UTC+1 in winter (the sign is reversed in this notation),
  // summer time from the last Sunday of March to the last Sunday of October. It needs no installed
  // zone data.
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");
  // The offset is the one in force on the fixed date: +02:00 in July and +01:00 in December,
  // whatever the day the test runs.
  ASSERT_TRUE(Calendar::FixStartInstant("2026-07-01T10:00:00"));
  EXPECT_EQ(Calendar::Now().ToIsoString(), "2026-07-01T10:00:00+02:00");
  ASSERT_TRUE(Calendar::FixStartInstant("2026-12-30"));
  EXPECT_EQ(Calendar::Now().ToIsoString(), "2026-12-30T00:00:00+01:00");
  EXPECT_EQ(Calendar::UtcNow().ToIsoString(), "2026-12-29T23:00:00Z");
}

TEST_F(ServicesCalendarTest, BadTextChangesNothing) {
  ASSERT_TRUE(Calendar::FixStartInstant("2026-12-30T10:00:00Z"));
  for (const char* text : {"", "yesterday", "2026-02-30", "2026-12-30T10:00:00+20:00"}) {
    EXPECT_FALSE(Calendar::FixStartInstant(text)) << text;
  }
  // No frames have run, so the clock still reads exactly the start set before the refused texts.
  EXPECT_EQ(Calendar::Now().ToIsoString(), "2026-12-30T10:00:00Z");
}

TEST_F(ServicesCalendarTest, UnfixedItFollowsTheSystemClock) {
  Calendar::ClearFixedStart();
  EXPECT_FALSE(Calendar::IsStartFixed());
  // std::time gives whole seconds, and the wider upper bound leaves room for a slow machine.
  const double before = static_cast<double>(std::time(nullptr));
  const double now = Calendar::NowEpochSeconds();
  EXPECT_GE(now, before - 1);
  EXPECT_LE(now, before + 5);
  // Ten simulated seconds pass here in almost no wall time, so a clock that reread the system time
  // would not show the 10 s step.
  Frames(10, 1.0);
  EXPECT_NEAR(Calendar::NowEpochSeconds(), now + 10.0, 1e-6) << "frames move it, not the wall";
}

}  // namespace
