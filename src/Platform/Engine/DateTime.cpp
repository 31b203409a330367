/*
 * Turns calendar fields into day and millisecond counts and back, so that moving and comparing
 * dates is integer arithmetic. Fields go through DaysFromCivil and LocalMilliseconds to a count;
 * FromLocalMilliseconds and CivilFromDays rebuild the fields. These counts are in local time: the
 * offset is added or subtracted only where an instant since 1970 UTC enters or leaves. Text is
 * read by a small cursor that TryParse drives from left to right, with IsValid as the last gate.
 */
#include "Platform/Engine/DateTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Engine {
namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kTicksPerMillisecond = 10000;
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kDaysFromYearOneToEpoch = 719162;  // 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date, and back (era-based, exact for every year).
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at the very end, where it shifts no later month.
  y -= m <= 2;
  // Division truncates toward zero, so a negative year is lowered by 399 first: -1 lands in era
  // -1, and yoe stays within 0–399.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year from 0. For 30 December the month becomes 9, (153 * 9 + 2) / 5 is
  // 275, and adding 29 gives 304.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days; 719468 is the distance from 0000-03-01 to 1970-01-01.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
  int64_t year;
  unsigned month, day;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out before dividing by 365. On the last day of an era, doe 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would give 400, a year too many.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula above: day 304 gives 1522 / 153 = 9, which is December, and the next
  // line gives 304 - 275 + 1 = 30.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {y + (m <= 2), m, d};
}

// Rounds toward negative infinity where plain division rounds toward zero: -1 by 1000 gives -1,
// not 0. Times before the epoch depend on it.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Local milliseconds since 1970-01-01 00:00 local (the offset not applied).
int64_t LocalMilliseconds(const DateTime& t) {
  int64_t days = DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
  return ((days * kSecondsPerDay) + t.hour * 3600 + t.minute * 60 + t.second) * 1000 + t.millisecond;
}

// Leaves subMillisecondTicks at 0, so callers that need those ticks set them afterwards.
DateTime FromLocalMilliseconds(int64_t localMs, int offset) {
  int64_t days = FloorDiv(localMs, kSecondsPerDay * 1000);
  // Never negative, thanks to the floor: localMs -1 gives day -1 and 86399999, which is 1969-12-31
  // 23:59:59.999.
  int64_t msOfDay = localMs - days * kSecondsPerDay * 1000;
  Civil c = CivilFromDays(days);
  DateTime t;
  t.year = static_cast<int>(c.year);
  t.month = static_cast<int>(c.month);
  t.day = static_cast<int>(c.day);
  t.hour = static_cast<int>(msOfDay / 3600000);
  t.minute = static_cast<int>(msOfDay / 60000 % 60);
  t.second = static_cast<int>(msOfDay / 1000 % 60);
  t.millisecond = static_cast<int>(msOfDay % 1000);
  t.utcOffsetSeconds = offset;
  return t;
}

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  // The '\0' at the end matches no digit and no separator, so the parsing methods need no length
  // check of their own.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  // Exactly `count` digits.
  bool Digits(int count, int& out) {
    out = 0;
    for (int i = 0; i < count; ++i) {
      char c = Peek();
      // The digits already taken stay consumed and out holds a partial number; there is no rewind,
      // because the callers give up on the first failure.
      if (c < '0' || c > '9') return false;
      out = out * 10 + (c - '0');
      ++pos_;
    }
    return true;
  }
  // One or more digits, keeping the first `keep` as a fraction of 10^keep.
  bool Fraction(int keep, int& out) {
    out = 0;
    int count = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      // Further digits are consumed but dropped, so ".1239" reads as 123 without rounding.
      if (count < keep) out = out * 10 + (Peek() - '0');
      ++count;
      ++pos_;
    }
    // Pads short fractions: ".5" becomes 500, not 5.
    for (int i = count; i < keep; ++i) out *= 10;
    return count > 0;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

bool ParseOffset(Reader& r, int& offset) {
  if (r.Take('Z') || r.Take('z')) {
    offset = 0;
    return true;
  }
  int sign = r.Take('+') ? 1 : (r.Take('-') ? -1 : 0);
  if (sign == 0) return false;
  int hours = 0, minutes = 0;
  if (!r.Digits(2, hours)) return false;
  // Minutes may be left out, but a colon must be followed by them: "+01" passes and "+01:" fails.
  // "-0530" gives -(5 * 3600 + 30 * 60) = -19800.
  if (!r.AtEnd()) {
    r.Take(':');
    if (!r.Digits(2, minutes)) return false;
  }
  // The total is tested as well, since 14:30 passes both single limits but exceeds 14 hours.
  if (hours > 14 || minutes > 59 || hours * 60 + minutes > 14 * 60) return false;
  offset = sign * (hours * 3600 + minutes * 60);
  return true;
}

}  // namespace

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Also keeps the table index in range.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The month is tested before DaysInMonth is asked. Second 60 is refused, so a leap second cannot
// be expressed.
bool DateTime::IsValid(const DateTime& t) {
  return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
         t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
         t.second >= 0 && t.second <= 59 && t.millisecond >= 0 && t.millisecond <= 999 &&
         t.utcOffsetSeconds >= -14 * 3600 && t.utcOffsetSeconds <= 14 * 3600;
}

// Parses into a local value and copies it at the end, so on failure out and hasOffset keep what
// they held.
bool DateTime::TryParse(std::string_view text, DateTime& out, bool* hasOffset) {
  Reader r(text);
  DateTime t;
  bool offsetGiven = false;
  if (!r.Digits(4, t.year) || !r.Take('-') || !r.Digits(2, t.month) || !r.Take('-') || !r.Digits(2, t.day))
    return false;
  if (!r.AtEnd()) {
    if (!r.Take('T') && !r.Take('t') && !r.Take(' ')) return false;
    if (!r.Digits(2, t.hour) || !r.Take(':') || !r.Digits(2, t.minute)) return false;
    if (r.Take(':')) {
      if (!r.Digits(2, t.second)) return false;
      // A fraction is accepted only after seconds, and the separator must be followed by at least
      // one digit.
      if ((r.Take('.') || r.Take(',')) && !r.Fraction(3, t.millisecond)) return false;
    }
    if (!r.AtEnd()) {
      if (!ParseOffset(r, t.utcOffsetSeconds)) return false;
      offsetGiven = true;
    }
  }
  // Leftover text is refused here, and so are well-formed but impossible dates such as 2026-02-30.
  if (!r.AtEnd() || !IsValid(t)) return false;
  out = t;
  if (hasOffset) *hasOffset = offsetGiven;
  return true;
}

DateTime DateTime::FromEpochSeconds(double seconds, int utcOffsetSeconds) {
  // Rounds to the nearest millisecond before splitting into fields, so an inexact double such as
  // 0.29 does not lose a millisecond.
  auto ms = static_cast<int64_t>(std::llround(seconds * 1000.0));
  return FromLocalMilliseconds(ms + static_cast<int64_t>(utcOffsetSeconds) * 1000, utcOffsetSeconds);
}

DateTime DateTime::FromTicks(int64_t ticks, int utcOffsetSeconds) {
  // The floor keeps the remainder within 0–9999 even for negative ticks: 12345678 splits into 1234
  // ms and 5678 ticks.
  const int64_t wholeMs = FloorDiv(ticks, kTicksPerMillisecond);
  DateTime t = FromLocalMilliseconds(wholeMs - kDaysFromYearOneToEpoch * kSecondsPerDay * 1000, utcOffsetSeconds);
  t.subMillisecondTicks = static_cast<int>(ticks - wholeMs * kTicksPerMillisecond);
  return t;
}

double DateTime::epochSeconds() const {
  int64_t ms = LocalMilliseconds(*this) - static_cast<int64_t>(utcOffsetSeconds) * 1000;
  // Whole seconds and the millisecond rest are converted apart; -1 ms becomes -1 + 0.999. Ticks
  // below the millisecond are not included.
  return static_cast<double>(FloorDiv(ms, 1000)) + static_cast<double>(ms - FloorDiv(ms, 1000) * 1000) / 1000.0;
}

int DateTime::weekday() const {
  int64_t days = dayNumber();  // 1970-01-01 was a Thursday
  // The remainder can be negative, hence the + 7; the 4 is Thursday counted from Sunday. Day -1
  // gives (-1 + 7 + 4) % 7 = 3, a Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

int DateTime::dayOfYear() const { return static_cast<int>(dayNumber() - DaysFromCivil(year, 1, 1)) + 1; }

// The inverse of FromTicks; the offset plays no part, because both sides are local time.
int64_t DateTime::ticks() const {
  return (LocalMilliseconds(*this) + kDaysFromYearOneToEpoch * kSecondsPerDay * 1000) * kTicksPerMillisecond +
         subMillisecondTicks;
}

int64_t DateTime::dayNumber() const {
  return DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
}

DateTime DateTime::Date() const {
  DateTime t = *this;
  t.hour = t.minute = t.second = t.millisecond = t.subMillisecondTicks = 0;
  return t;
}

DateTime DateTime::AddSeconds(double seconds) const {
  auto ms = static_cast<int64_t>(std::llround(seconds * 1000.0));
  DateTime t = FromLocalMilliseconds(LocalMilliseconds(*this) + ms, utcOffsetSeconds);
  // The round trip through milliseconds dropped these ticks, so they are carried over by hand.
  t.subMillisecondTicks = subMillisecondTicks;
  return t;
}

// With a fixed offset a day is always 86400 seconds, so the time of day is unchanged.
DateTime DateTime::AddDays(int days) const {
  DateTime t = FromLocalMilliseconds(LocalMilliseconds(*this) + static_cast<int64_t>(days) * kSecondsPerDay * 1000,
                                     utcOffsetSeconds);
  t.subMillisecondTicks = subMillisecondTicks;
  return t;
}

std::string DateTime::ToIsoString() const {
  char text[48];
  int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day, hour, minute, second);
  std::string result(text, static_cast<size_t>(n));
  if (millisecond != 0) {
    std::snprintf(text, sizeof text, ".%03d", millisecond);
    result += text;
  }
  if (utcOffsetSeconds == 0) {
    result += 'Z';
  } else {
    // The sign is written separately, so the split works on a positive number: -19800 gives 330
    // minutes and "-05:30".
    int minutes = std::abs(utcOffsetSeconds) / 60;
    std::snprintf(text, sizeof text, "%c%02d:%02d", utcOffsetSeconds < 0 ? '-' : '+', minutes / 60, minutes % 60);
    result += text;
  }
  return result;
}

std::string DateTime::ToDateString() const {
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

int64_t DateTime::DaysBetween(const DateTime& from, const DateTime& to) { return to.dayNumber() - from.dayNumber(); }

int DateTime::CompareDate(const DateTime& a, const DateTime& b) {
  int64_t difference = a.dayNumber() - b.dayNumber();
  return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

}  // namespace Engine
