/*
 * Advances the stored count of today's sessions, then reports it together with the calendar
 * values. The preference store links the two steps: what SessionStart writes there is read back
 * through TrackingManager.
 */
#include "Analytics/Sdk/SessionTracker.h"

#include <string>

#include "Analytics/Sdk/SessionKeys.h"
#include "Analytics/Sdk/TrackingManager.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/PlayerPrefs.h"

namespace KorvelSDK::Runtime::Analytics {

namespace Prefs = Engine::PlayerPrefs;
using Types::UserPropertyKey;

void SessionTracker::Start() {
  // Has to come before SessionProperties, which would otherwise report the count without this
  // session and, on a first start, find no first-open date.
  SessionStart();
  SessionProperties();
  TrackingManager::LogEvent(TrackingEvent::user_behaviour,
                            {{TrackingParam::app_open_hour, TrackingManager::HourOfDay()}});
}

void SessionTracker::SessionStart() {
  const std::string today = Engine::Calendar::Now().ToDateString();
  if (!Prefs::HasKey(SessionKeys::FirstOpenDateKey)) Prefs::SetString(SessionKeys::FirstOpenDateKey, today);
  if (Prefs::GetString(SessionKeys::LastSessionDate, "") != today) {
    Prefs::SetString(SessionKeys::LastSessionDate, today);
    // Three sessions yesterday and a start today give 0 here and 1 below; a second start today
    // skips the reset and gives 2.
    Prefs::SetInt(SessionKeys::SessionCount, 0);
  }
  Prefs::SetInt(SessionKeys::SessionCount, Prefs::GetInt(SessionKeys::SessionCount, 0) + 1);
  Prefs::Save();
}

void SessionTracker::SessionProperties() {
  TrackingManager::SetUserProperty(UserPropertyKey::session_in_day, std::to_string(TrackingManager::Session()));
  TrackingManager::SetUserProperty(UserPropertyKey::week_day, std::to_string(TrackingManager::DayOfWeek()));
  TrackingManager::SetUserProperty(UserPropertyKey::session, std::to_string(TrackingManager::Session()));
  TrackingManager::SetUserProperty(UserPropertyKey::active_day, std::to_string(TrackingManager::ActiveDays()));
}

}  // namespace KorvelSDK::Runtime::Analytics
