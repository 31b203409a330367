/*
 * Turns the real time since startup into a calendar instant by adding it to one stored start
 * instant, captured from the system clock on first use or set by FixStartInstant. Readings go
 * through Current, which takes the instant and any fixed zone offset under one lock, so the two
 * belong together.
 */
#include "Platform/Engine/Calendar.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

#include "Platform/Engine/Time.h"

namespace Engine::Calendar {
namespace {

struct State {
  std::mutex mutex;
  std::optional<double> startEpoch;  // the instant at realtimeSinceStartup() == 0
  std::optional<int> fixedOffset;    // the zone --now named, if it named one
  bool fixed = false;
};

State& S() {
  static State state;
  return state;
}

double SystemEpochSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int MachineOffsetAt(double epochSeconds) {
  // Floor rather than truncation, so -0.5 falls in second -1 and not in second 0.
  std::time_t t = static_cast<std::time_t>(std::floor(epochSeconds));
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

// The machine-zone instant of a local civil time (DST gaps resolve as mktime does).
std::optional<double> MachineLocalToEpoch(const DateTime& t) {
  std::tm local{};
  local.tm_year = t.year - 1900;
  local.tm_mon = t.month - 1;
  local.tm_mday = t.day;
  local.tm_hour = t.hour;
  local.tm_min = t.minute;
  local.tm_sec = t.second;
  local.tm_isdst = -1;
  std::time_t epoch = std::mktime(&local);
  // mktime returns -1 both on failure and for the last second before 1970 UTC, whose local date
  // lies in 1969 or 1970, so only those years accept it.
  if (epoch == static_cast<std::time_t>(-1) && !(t.year == 1969 || t.year == 1970)) return std::nullopt;
  return static_cast<double>(epoch) + t.millisecond / 1000.0;
}

struct Instant {
  double epoch;
  std::optional<int> offset;
};

Instant Current() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  double real = Time::realtimeSinceStartup();
  // With the system clock at 1000 and real at 5 the start becomes 995, and at real 8 the answer is
  // 1003; later system clock changes have no effect.
  if (!s.startEpoch) s.startEpoch = SystemEpochSeconds() - real;
  return {*s.startEpoch + real, s.fixedOffset};
}

}  // namespace

DateTime Now() {
  Instant now = Current();
  int offset = now.offset ? *now.offset : MachineOffsetAt(now.epoch);
  return DateTime::FromEpochSeconds(now.epoch, offset);
}

DateTime UtcNow() { return DateTime::FromEpochSeconds(Current().epoch, 0); }

DateTime Today() { return Now().Date(); }

double NowEpochSeconds() { return Current().epoch; }

bool FixStartInstant(std::string_view isoText) {
  DateTime start;
  bool hasOffset = false;
  if (!DateTime::TryParse(isoText, start, &hasOffset)) return false;
  std::optional<double> epoch = hasOffset ? std::optional<double>(start.epochSeconds()) : MachineLocalToEpoch(start);
  if (!epoch) return false;
  State& s = S();
  std::lock_guard lock(s.mutex);
  // Counts from startup, not from this call: if 5 s have already run, Now() reads the given time
  // plus 5 s.
  s.startEpoch = *epoch;
  s.fixedOffset = hasOffset ? std::optional<int>(start.utcOffsetSeconds) : std::nullopt;
  s.fixed = true;
  return true;
}

void ClearFixedStart() {
  State& s = S();
  std::lock_guard lock(s.mutex);
  s.startEpoch.reset();
  s.fixedOffset.reset();
  s.fixed = false;
}

bool IsStartFixed() {
  std::lock_guard lock(S().mutex);
  return S().fixed;
}

}  // namespace Engine::Calendar
