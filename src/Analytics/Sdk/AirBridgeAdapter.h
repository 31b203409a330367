#pragma once
// AirBridgeAdapter — the AirBridge attribution back-end; this product sends nothing to AirBridge, so every
// operation does nothing.
#include "Analytics/Sdk/TrackingAdapter.h"

namespace KorvelSDK::Runtime::Analytics {

class AirBridgeAdapter : public MmpAdapter {
 public:
  void LogEvent(const std::string&) override {}
  void LogEvent(const std::string&, const TrackingMap&) override {}
  void LogEvent(const std::string&, const TrackingPairs&) override {}
  void SetUserProperty(const std::string&, const std::string&) override {}
  void TrackIAPRevenue(double, const std::string&, const std::string&, const std::string&,
                       const std::string&) override {}
  void TrackAdRevenue(Ads::AdNetworkType, double, const std::string&, const std::string&, const std::string&) override {
  }
  void TrackAdRevenue(const std::string&, double, const std::string&, const std::string&, const std::string&) override {
  }
};

}  // namespace KorvelSDK::Runtime::Analytics
