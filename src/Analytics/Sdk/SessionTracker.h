#pragma once
// SessionTracker — counts the app's sessions per calendar day and reports the session context. An SDK
// singleton, placed with the splash scene's services and kept across scenes.
//
//   Start()   SessionStart, then SessionProperties, then "user_behaviour" with "app_open_hour" = the hour
//   SessionStart()        today ("yyyy-MM-dd", local): FirstOpenDateKey saved once; a LastSessionDate other
//                         than today starts the day's count at 0; SessionCount + 1; preferences saved
//   SessionProperties()   the user properties session_in_day, week_day, session, active_day (decimal text)
#include "Foundation/SdkSingletonBehaviour.h"

namespace KorvelSDK::Runtime::Analytics {

class SessionTracker : public Singleton::SingletonBehaviour<SessionTracker> {
 public:
  void Start() override;

  static void SessionStart();
  static void SessionProperties();
};

}  // namespace KorvelSDK::Runtime::Analytics
