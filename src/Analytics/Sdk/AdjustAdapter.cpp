/*
 * Connects the tracking hub to the Adjust SDK in both directions. Construction runs Init, which
 * hands the settings to the base class, builds a configuration from the scene's Adjust object and
 * starts the SDK. Events and revenue from the hub are turned into Adjust records and passed on at
 * once, with no queue here. Results come back through two static callbacks, which write user
 * properties to TrackingManager and touch no adapter instance.
 */
#include "Analytics/Sdk/AdjustAdapter.h"

#include "Analytics/Sdk/KorvelLogger.h"
#include "Analytics/Sdk/TrackingManager.h"
#include "Platform/Engine/Find.h"

namespace KorvelSDK::Runtime::Analytics {
namespace {

using KorvelDebug::KorvelLogger;
namespace Vendor = Vendors::Adjust;

// The test is for presence, not value: an amount of 0.0 still goes through TrackingValueText, and
// only a missing amount becomes an empty string.
std::string CostAmountText(const std::optional<double>& amount) {
  return amount ? TrackingValueText(*amount) : std::string();
}

}  // namespace

AdjustAdapter::AdjustAdapter(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) {
  // The qualified name makes plain which Init runs: during construction a virtual call cannot
  // reach an override in a derived class.
  AdjustAdapter::Init(std::move(settings));
}

AdjustAdapter::~AdjustAdapter() = default;

void AdjustAdapter::Init(std::shared_ptr<const ::KorvelSDK::Runtime::Analytics::GdkTrackingSettings> settings) {
  // The base call comes first because the checks below read GdkTrackingSettings; the settings
  // argument is moved from here and must not be used afterwards.
  TrackingAdapter::Init(std::move(settings));
  KorvelLogger::LogDebug("Initializing AdjustAdapter");
  Vendor::Adjust* component = Engine::FindObjectOfType<Vendor::Adjust>();
  if (!component) {
    KorvelLogger::LogError("No Adjust object found. Please add Adjust object to the scene.");
    return;
  }
  // Like the missing-object case above, this return leaves IsInitializing and InitSuccess as the
  // base Init left them.
  if (!component->startManually || !GdkTrackingSettings) return;

  // The settings' token wins unless it is empty. With an empty one there and "abc" on the Adjust
  // object, the configuration gets "abc".
  const std::string& fromSettings = GdkTrackingSettings->adjustSettings.appTokenAndroid;
  Vendor::AdjustConfig config(fromSettings.empty() ? component->appToken : fromSettings,
                              Vendor::AdjustEnvironment::Production,
                              component->logLevel == Vendor::AdjustLogLevel::Suppress);
  config.logLevel = Vendor::AdjustLogLevel::Info;
  config.sendInBackground = component->sendInBackground;
  config.launchDeferredDeeplink = component->launchDeferredDeeplink;
  config.defaultTracker = component->defaultTracker;
  config.coppaCompliant = component->coppaCompliant;
  config.costDataInAttribution = component->costDataInAttribution;
  config.preinstallTracking = component->preinstallTracking;
  config.preinstallFilePath = component->preinstallFilePath;
  config.adServices = component->adServices;
  config.idfaReading = component->idfaReading;
  config.linkMe = component->linkMe;
  config.skanAttribution = component->skanAttribution;
  // The callbacks reach the hub, not this object: adapters live for the process, the hub longer still.
  config.sessionSuccessDelegate = &AdjustAdapter::OnSessionSuccess;
  // Both delegates must be set before the configuration is handed to Start.
  config.attributionChangedDelegate = &AdjustAdapter::OnAttributionChanged;
  Vendor::Adjust::Start(config);
  IsInitializing = false;
  InitSuccess = true;
}

void AdjustAdapter::OnSessionSuccess(const Vendor::AdjustSessionSuccess& success) {
  KorvelLogger::LogInfo("Adjust::OnSessionSuccess");
  TrackingManager::SetUserProperty(std::string("attribution_id"), success.Adid);
  // Passing the change handler here means that a requested attribution and one reported by Adjust
  // itself end in the same user properties.
  Vendor::Adjust::GetAttribution(&AdjustAdapter::OnAttributionChanged);
}

void AdjustAdapter::OnAttributionChanged(const Vendor::AdjustAttribution& a) {
  KorvelLogger::LogInfo("Adjust::SetAttribution");
  const std::pair<const char*, std::string> properties[] = {
      {"adjust_campaign", a.campaign},
      {"adjust_network", a.network},
      {"adjust_adgroup", a.adgroup},
      {"adjust_creative", a.creative},
      {"adjust_cost_type", a.costType},
      {"adjust_cost_currency", a.costCurrency},
      {"adjust_cost_amount", CostAmountText(a.costAmount)},
      {"adjust_tracker_token", a.trackerToken},
      {"adjust_tracker_name", a.trackerName},
      {"adjust_click_label", a.clickLabel},
  };
  // Empty values are sent too, so each call covers all ten keys, even when no cost amount is
  // known.
  for (const auto& [key, value] : properties) TrackingManager::SetUserProperty(std::string(key), value);
}

void AdjustAdapter::LogEvent(const std::string& name) { Vendor::Adjust::TrackEvent(Vendor::AdjustEvent(name)); }

void AdjustAdapter::LogEvent(const std::string& name, const TrackingMap& parameters) {
  Vendor::AdjustEvent event(name);
  for (const auto& [key, value] : parameters) event.AddPartnerParameter(key, TrackingValueText(value));
  Vendor::Adjust::TrackEvent(event);
}

void AdjustAdapter::LogEvent(const std::string&, const TrackingPairs&) {
  KorvelLogger::LogWarning("This function is not used for mmp");
}

void AdjustAdapter::SetUserProperty(const std::string&, const std::string&) {
  KorvelLogger::LogWarning("This function is not used for mmp");
}

// The amount goes out twice, as the event's own revenue and as partner-parameter text. The two
// unnamed arguments, transaction id and receipt, are not forwarded.
void AdjustAdapter::TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                                    const std::string&, const std::string&) {
  if (!GdkTrackingSettings || GdkTrackingSettings->adjustSettings.appTokenAndroid.empty()) return;
  Vendor::AdjustEvent event(GdkTrackingSettings->adjustSettings.appTokenAndroid);
  event.SetRevenue(revenue, currencyCode);
  event.SetProductId(productId);
  event.AddPartnerParameter("revenue", TrackingValueText(revenue));
  event.AddPartnerParameter("currency_code", currencyCode);
  event.AddPartnerParameter("product_id", productId);
  Vendor::Adjust::TrackEvent(event);
}

void AdjustAdapter::TrackAdRevenue(Ads::AdNetworkType source, double revenue, const std::string& adNetwork,
                                   const std::string& adUnit, const std::string& placement) {
  // Two networks get fixed spellings that do not depend on their enumerator names; the others go
  // by Engine::EnumName.
  std::string name = source == Ads::AdNetworkType::IronSource ? "ironSource"
                     : source == Ads::AdNetworkType::Admob    ? "admob"
                                                              : Engine::EnumName(source);
  TrackAdRevenue(name, revenue, adNetwork, adUnit, placement);
}

void AdjustAdapter::TrackAdRevenue(const std::string& source, double revenue, const std::string& adNetwork,
                                   const std::string& adUnit, const std::string& placement) {
  Vendor::AdjustAdRevenue record(source);
  // The currency is fixed and nothing converts here, so callers must pass US dollars: 0.02 is
  // recorded as 0.02 USD.
  record.SetRevenue(revenue, "USD");
  record.adRevenueNetwork = adNetwork;
  record.adRevenueUnit = adUnit;
  record.adRevenuePlacement = placement;
  Vendor::Adjust::TrackAdRevenue(record);
}

}  // namespace KorvelSDK::Runtime::Analytics
