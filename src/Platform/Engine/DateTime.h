#pragma once
// DateTime — a calendar date and time of day at a fixed offset from UTC (proleptic Gregorian, years 1–9999).
//
//   fields year, month (1–12), day, hour, minute, second, millisecond, utcOffsetSeconds (local = UTC + offset),
//          subMillisecondTicks (0–9999: the 100-ns ticks below the millisecond, kept from FromTicks so that
//          ticks() gives back exactly what was stored)
//   TryParse(text, out [, &hasOffset])   ISO-8601: "2026-12-30", "2026-12-30T10:00", "2026-12-30T10:00:00",
//                                        optional ".123", then optional "Z" / "+01:00" / "-0530" / "+01";
//                                        a space may stand for the "T". False on bad text or impossible dates
//   FromEpochSeconds(s, offset)          the instant s (seconds since 1970-01-01 UTC) seen at that offset
//   FromTicks(ticks, offset)             from 100-ns ticks since 0001-01-01 of local time (the save files' unit)
//   epochSeconds()                       the instant, with milliseconds
//   weekday()                            0 = Sunday … 6 = Saturday
//   dayOfYear()                          1–366
//   ticks()                              100-ns ticks since 0001-01-01 00:00 of the local date and time
//   dayNumber()                          the local date as days since 1970-01-01 (negative before)
//   Date()                               the same day at 00:00:00.000
//   AddSeconds(s), AddDays(n)            the instant moved; the offset stays
//   ToIsoString()                        "2026-12-30T10:00:00+01:00"; "Z" at offset 0; ".123" only when set
//   ToDateString()                       "2026-12-30" (the "yyyy-MM-dd" the analytics keys store)
//   DaysBetween(a, b)                    whole local days from a's date to b's date (b − a)
//   CompareDate(a, b)                    <0, 0, >0 by local date alone
//   IsLeapYear(y), DaysInMonth(y, m)
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int utcOffsetSeconds = 0;
  int subMillisecondTicks = 0;

  static bool TryParse(std::string_view text, DateTime& out, bool* hasOffset = nullptr);
  static DateTime FromEpochSeconds(double seconds, int utcOffsetSeconds = 0);
  static DateTime FromTicks(int64_t ticks, int utcOffsetSeconds = 0);

  double epochSeconds() const;
  int weekday() const;
  int dayOfYear() const;
  int64_t ticks() const;
  int64_t dayNumber() const;

  DateTime Date() const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;

  std::string ToIsoString() const;
  std::string ToDateString() const;

  static int64_t DaysBetween(const DateTime& from, const DateTime& to);
  static int CompareDate(const DateTime& a, const DateTime& b);
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);
  static bool IsValid(const DateTime& value);

  bool operator==(const DateTime&) const = default;
};

}  // namespace Engine
