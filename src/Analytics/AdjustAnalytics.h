#pragma once
// AdjustAnalytics — the framework manager's "limited" back-end: short marker events sent to Adjust as
// events whose token is the event name ("AdjustAnalytics: " + name is logged). Everything else does nothing.
#include <string>

#include "Analytics/IAnalytic.h"

namespace Korvel::Analytics {

class AdjustAnalytics : public IAnalytic {
 public:
  std::string mUDID;  // not used

  void Init(const std::vector<std::string>&) override {}
  void TrackEvent(const std::string&, const Parameters&) override {}
  void TrackEvent(const std::string& name) override;
  void ApplicationOnPause(bool) override {}
};

}  // namespace Korvel::Analytics
