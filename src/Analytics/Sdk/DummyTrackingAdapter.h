#pragma once
// DummyTrackingAdapter — a logging-only back-end for trying the hub without any vendor: each event is one
// log line with its parameters; user properties are ignored. Registered by nothing in the product.
#include "Analytics/Sdk/TrackingAdapter.h"

namespace KorvelSDK::Runtime::Analytics {

class DummyTrackingAdapter : public TrackingAdapter {
 public:
  void Init(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const TrackingMap& parameters) override;
  void LogEvent(const std::string& name, const TrackingPairs& parameters) override;
  void SetUserProperty(const std::string&, const std::string&) override {}
};

}  // namespace KorvelSDK::Runtime::Analytics
