#pragma once
// Adjust — the attribution SDK: start with a configuration, events by token with callback and partner
// parameters, revenue and ad-revenue records, the device id and the attribution.
//
//   Adjust::Start(config)             starts the SDK once (a second start is ignored with a warning); a
//                                     frame later the config's session-success and attribution-changed
//                                     delegates are called on the frame thread
//   Adjust::TrackEvent(event)         an event by token, with revenue, product, transaction and parameters
//   Adjust::TrackAdRevenue(record)    one ad impression's revenue
//   Adjust::GetAdid(fn) / GetAttribution(fn)   fn on the frame thread a frame later; before Start the adid
//                                     is "" and the attribution empty
//   Adjust::IsStarted()
//   Adjust (the component)            the Adjust object placed in a scene: its settings, read by code that
//                                     starts the SDK by hand; with startManually off it starts itself
//
// On the desktop every call is one line of the analytics log (AnalyticsLog.h) with vendor "adjust"; calls
// made before Start are ignored with a warning, as the SDK does. The app token, event tokens and the default
// tracker token are never written, only whether each is set. The adid is a one-way hash of the device
// identifier (stable per installation); the identifier itself is never written. The desktop install is
// organic: tracker and network "Organic", the rest empty. Frame thread only.
// Tests: AdjustTesting.h delays or suppresses the callbacks and makes a call throw.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Json.h"

namespace Vendors::Adjust {

#define VENDORS_ADJUST_ENVIRONMENT_VALUES(X) X(Sandbox, 0) X(Production, 1)
THRUMBO_ENUM(AdjustEnvironment, int, VENDORS_ADJUST_ENVIRONMENT_VALUES)

#define VENDORS_ADJUST_LOG_LEVEL_VALUES(X) \
  X(Verbose, 1) X(Debug, 2) X(Info, 3) X(Warn, 4) X(Error, 5) X(Assert, 6) X(Suppress, 7)
THRUMBO_ENUM(AdjustLogLevel, int, VENDORS_ADJUST_LOG_LEVEL_VALUES)

struct AdjustAttribution {
  std::string trackerToken;
  std::string trackerName;
  std::string network;
  std::string campaign;
  std::string adgroup;
  std::string creative;
  std::string clickLabel;
  std::string costType;
  std::optional<double> costAmount;
  std::string costCurrency;
};

struct AdjustSessionSuccess {
  std::string Message;
  std::string Timestamp;
  std::string Adid;
};

struct AdjustConfig {
  AdjustConfig(std::string appToken, AdjustEnvironment environment, bool allowSuppressLogLevel = false)
      : appToken(std::move(appToken)), environment(environment), allowSuppressLogLevel(allowSuppressLogLevel) {}

  std::string appToken;
  AdjustEnvironment environment;
  bool allowSuppressLogLevel;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  std::string defaultTracker;
  bool coppaCompliant = false;
  bool costDataInAttribution = false;
  bool preinstallTracking = false;
  std::string preinstallFilePath;
  bool adServices = true;
  bool idfaReading = true;
  bool linkMe = false;
  bool skanAttribution = true;
  std::function<void(const AdjustSessionSuccess&)> sessionSuccessDelegate;
  std::function<void(const AdjustAttribution&)> attributionChangedDelegate;
};

class AdjustEvent {
 public:
  explicit AdjustEvent(std::string eventToken) : eventToken_(std::move(eventToken)) {}

  void SetRevenue(double amount, std::string currency) {
    revenue_ = amount;
    currency_ = std::move(currency);
  }
  void AddCallbackParameter(std::string key, std::string value) {
    callback_.emplace_back(std::move(key), std::move(value));
  }
  void AddPartnerParameter(std::string key, std::string value) {
    partner_.emplace_back(std::move(key), std::move(value));
  }
  void SetProductId(std::string id) { productId_ = std::move(id); }
  void SetTransactionId(std::string id) { transactionId_ = std::move(id); }

  using Parameters = std::vector<std::pair<std::string, std::string>>;
  const std::string& eventToken() const { return eventToken_; }
  const std::optional<double>& revenue() const { return revenue_; }
  const std::string& currency() const { return currency_; }
  const std::string& productId() const { return productId_; }
  const std::string& transactionId() const { return transactionId_; }
  const Parameters& callbackParameters() const { return callback_; }
  const Parameters& partnerParameters() const { return partner_; }

 private:
  std::string eventToken_;
  std::optional<double> revenue_;
  std::string currency_;
  std::string productId_;
  std::string transactionId_;
  Parameters callback_;
  Parameters partner_;
};

struct AdjustAdRevenue {
  explicit AdjustAdRevenue(std::string source) : source(std::move(source)) {}
  void SetRevenue(double amount, std::string currencyCode) {
    revenue = amount;
    currency = std::move(currencyCode);
  }

  std::string source;
  std::optional<double> revenue;
  std::string currency;
  std::string adRevenueNetwork;
  std::string adRevenueUnit;
  std::string adRevenuePlacement;
};

class Adjust : public Engine::Component {
 public:
  static void Start(const AdjustConfig& config);
  static void TrackEvent(const AdjustEvent& event);
  static void TrackAdRevenue(const AdjustAdRevenue& adRevenue);
  static void GetAdid(std::function<void(const std::string&)> callback);
  static void GetAttribution(std::function<void(const AdjustAttribution&)> callback);
  static bool IsStarted();

  // The scene object's settings.
  std::string appToken;
  AdjustEnvironment environment = AdjustEnvironment::Production;
  AdjustLogLevel logLevel = AdjustLogLevel::Info;
  bool startManually = true;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = true;
  std::string defaultTracker;
  bool coppaCompliant = false;
  bool costDataInAttribution = false;
  bool preinstallTracking = false;
  std::string preinstallFilePath;
  bool adServices = true;
  bool idfaReading = true;
  bool linkMe = false;
  bool skanAttribution = true;

  void Start() override;
};

}  // namespace Vendors::Adjust
