#pragma once
// Calendar — the local date and time, apart from the frame clock.
//
//   Now()                  local date-time: the start instant + Time::realtimeSinceStartup()
//   UtcNow()               the same instant at offset 0
//   Today()                Now() at 00:00
//   NowEpochSeconds()      the instant as seconds since 1970-01-01 UTC
//   FixStartInstant(text)  --now: the app starts at this ISO-8601 instant ("2026-12-30",
//                          "2026-12-30T10:00:00", with optional "Z" or "+01:00"); a given offset becomes the
//                          local zone, without one the machine's zone applies. False (and nothing changes)
//                          on bad text
//   ClearFixedStart()      back to the machine's clock
//   IsStartFixed()
//
// Without a fixed start, the start instant is the system clock at the first call, less the real time that
// had passed by then. Because "now" moves with realtimeSinceStartup, headless runs step days exactly.
#include <string_view>

#include "Platform/Engine/DateTime.h"

namespace Engine::Calendar {

DateTime Now();
DateTime UtcNow();
DateTime Today();
double NowEpochSeconds();
bool FixStartInstant(std::string_view isoText);
void ClearFixedStart();
bool IsStartFixed();

}  // namespace Engine::Calendar
