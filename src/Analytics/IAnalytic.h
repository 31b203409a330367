#pragma once
// IAnalytic — a back-end of the framework analytics manager.
//
//   InitSuccess                       the back-end is ready
//   Init(args)                        start it
//   TrackEvent(name, parameters)      an event with parameters (text keys, typed values, kept in order)
//   TrackEvent(name)                  an event without parameters
//   ApplicationOnPause(paused)        the app was paused or resumed
#include <string>
#include <vector>

#include "Analytics/Sdk/TrackingTypes.h"

namespace Korvel::Analytics {

using Parameters = KorvelSDK::Runtime::Analytics::TrackingMap;
using ParameterValue = KorvelSDK::Runtime::Analytics::TrackingValue;

class IAnalytic {
 public:
  virtual ~IAnalytic() = default;

  bool InitSuccess = false;

  virtual void Init(const std::vector<std::string>& args) = 0;
  virtual void TrackEvent(const std::string& name, const Parameters& parameters) = 0;
  virtual void TrackEvent(const std::string& name) = 0;
  virtual void ApplicationOnPause(bool paused) = 0;
};

}  // namespace Korvel::Analytics
