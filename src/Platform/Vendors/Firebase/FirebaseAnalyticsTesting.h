#pragma once
// FirebaseAnalyticsTesting — controls of the Firebase Analytics stand-in for tests.
//
//   SetAnalyticsCallThrows(call)   the named call ("LogEvent", "SetUserProperty") throws std::runtime_error
//                                  from now on, before writing anything; "" stops it
//   ResetAnalytics()               no call throws
#include <string>

namespace Vendors::Firebase::Testing {

void SetAnalyticsCallThrows(std::string call);
void ResetAnalytics();

}  // namespace Vendors::Firebase::Testing
