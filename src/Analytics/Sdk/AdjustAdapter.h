#pragma once
// AdjustAdapter — the hub's Adjust attribution back-end. Creating it with the settings starts the Adjust SDK
// (through the Adjust object placed in the scene, which must be set to start manually).
//
//   app token           the settings' appTokenAndroid, else the Adjust object's own
//   session success     "attribution_id" = the Adjust device id, then the attribution is asked for
//   attribution change  the ten "adjust_*" user properties, through the hub
//   LogEvent(name [, map])   an Adjust event whose token is the name (map entries as partner parameters)
//   LogEvent(name, pairs), SetUserProperty   not used for attribution: a warning
//   TrackAdRevenue      an ad-revenue record in "USD"; by network: "ironSource", "admob" or the network's name
//   TrackIAPRevenue     nothing without an Android app token; else an event by that token with revenue,
//                       currency, product and the partner parameters "revenue", "currency_code", "product_id"
#include <memory>

#include "Analytics/Sdk/TrackingAdapter.h"
#include "Platform/Vendors/Adjust/Adjust.h"

namespace KorvelSDK::Runtime::Analytics {

class AdjustAdapter : public MmpAdapter {
 public:
  explicit AdjustAdapter(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings);
  ~AdjustAdapter() override;

  void Init(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const TrackingMap& parameters) override;
  void LogEvent(const std::string& name, const TrackingPairs& parameters) override;
  void SetUserProperty(const std::string& key, const std::string& value) override;
  void TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                       const std::string& transactionId, const std::string& receipt) override;
  void TrackAdRevenue(Ads::AdNetworkType source, double revenue, const std::string& adNetwork,
                      const std::string& adUnit, const std::string& placement) override;
  void TrackAdRevenue(const std::string& source, double revenue, const std::string& adNetwork,
                      const std::string& adUnit, const std::string& placement) override;

  static void OnSessionSuccess(const Vendors::Adjust::AdjustSessionSuccess& success);
  static void OnAttributionChanged(const Vendors::Adjust::AdjustAttribution& attribution);
};

}  // namespace KorvelSDK::Runtime::Analytics
