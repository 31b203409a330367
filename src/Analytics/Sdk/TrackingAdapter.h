#pragma once
// The tracking hub's back-ends.
//
//   TrackingAdapter   an analytics back-end: Init(settings) keeps the settings; events with no parameters,
//                     with a map, or with pairs; user properties. IsInitializing / InitSuccess report its state
//   MmpAdapter        an attribution back-end: adds purchase revenue and ad revenue (by network or source)
//
// Adapters are owned by the hub once registered (shared, so a test can keep a handle) and live for the process.
#include <memory>
#include <string>

#include "Analytics/Sdk/AdNetworkType.h"
#include "Analytics/Sdk/TrackingTypes.h"

namespace KorvelSDK::Runtime::Analytics {

class TrackingAdapter {
 public:
  virtual ~TrackingAdapter() = default;

  std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> GdkTrackingSettings;
  bool IsInitializing = false;
  bool InitSuccess = false;

  virtual void Init(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) {
    GdkTrackingSettings = std::move(settings);
  }
  virtual void LogEvent(const std::string& name) = 0;
  virtual void LogEvent(const std::string& name, const TrackingMap& parameters) = 0;
  virtual void LogEvent(const std::string& name, const TrackingPairs& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

class MmpAdapter : public TrackingAdapter {
 public:
  virtual void TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                               const std::string& transactionId, const std::string& receipt) = 0;
  virtual void TrackAdRevenue(Ads::AdNetworkType source, double revenue, const std::string& adNetwork,
                              const std::string& adUnit, const std::string& placement) = 0;
  virtual void TrackAdRevenue(const std::string& source, double revenue, const std::string& adNetwork,
                              const std::string& adUnit, const std::string& placement) = 0;
};

}  // namespace KorvelSDK::Runtime::Analytics
