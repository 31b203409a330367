#pragma once
// Korvel::Analytics::FirebaseAnalytics — the framework manager's Firebase Analytics back-end.
//
//   Init()                     through the Firebase start-up gate: turns collection on, sets InitSuccess and
//                              logs "FirebaseAnalytics Inited"
//   TrackEvent(name, params)   before Firebase is up, the whole send waits in the gate; each entry is logged
//                              ("FirebaseAnalytics: " + event + "- Parameters: " + key + "--" + value) and
//                              sent typed: text, floating (float / double), integer (int / int64), else its
//                              text ("True" / "False")
//   TrackEvent(name)           sent (and logged) only when Firebase is up; dropped before
#include <memory>
#include <string>

#include "Analytics/IAnalytic.h"

namespace Korvel::Analytics {

class FirebaseAnalytics : public IAnalytic {
 public:
  FirebaseAnalytics();
  ~FirebaseAnalytics() override;

  std::string mUDID;  // not used

  void Init(const std::vector<std::string>& args) override;
  void TrackEvent(const std::string& name, const Parameters& parameters) override;
  void TrackEvent(const std::string& name) override;
  void ApplicationOnPause(bool) override {}

 private:
  std::shared_ptr<FirebaseAnalytics*> self_;  // cleared when this goes, so a queued callback does nothing
};

}  // namespace Korvel::Analytics
