/*
 * Keeps one process-wide SDK state and turns start, event and ad-revenue calls into lines of the
 * analytics log, with no network traffic of its own. A start marks the state as started and fills
 * in the adid and an organic attribution, which later answers read. Events and ad revenue are
 * dropped with a warning until then. Answers to the game go through one frame-callback queue and
 * read the state when they are delivered, not when they were asked for. The test controls at the
 * end change that same state, and an engine reset hook puts it back to its defaults.
 */
#include "Platform/Vendors/Adjust/Adjust.h"

#include <stdexcept>

#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Device.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/Vendors/Adjust/AdjustTesting.h"
#include "Platform/Vendors/AnalyticsLog/AnalyticsLog.h"
#include "Platform/Vendors/detail/FrameCallbacks.h"
#include "Platform/Vendors/detail/Sha256.h"

namespace Vendors::Adjust {
namespace {

constexpr std::string_view kVendor = "adjust";

struct State {
  bool started = false;
  std::string adid;
  AdjustAttribution attribution;
  detail::FrameCallbacks callbacks{"Adjust", -900};
  // Read when a callback is posted, so a change leaves callbacks already queued on their old
  // delay.
  int delayFrames = 1;
  bool suppress = false;
  // Compared by exact name with the running call; empty means no call throws.
  std::string throwingCall;
};

// Built on first use and never freed, so neither the order of static initialisation nor exit-time
// destruction can leave a caller without a state.
State& S() {
  static State* state = new State();
  return *state;
}

void MaybeThrow(std::string_view call) {
  if (!S().throwingCall.empty() && S().throwingCall == call) {
    throw std::runtime_error("Adjust " + std::string(call) + " failed (test)");
  }
}

// Callbacks are never called inside the call that asked for them: at the earliest the next frame.
void Later(std::function<void()> fn) {
  // Suppression is decided here, at posting: a suppressed callback is lost for good and not
  // counted as pending, while one queued earlier still runs after suppression is turned on.
  if (!S().suppress) S().callbacks.Post(std::move(fn), S().delayFrames);
}

// Guards only the calls that write records. The two getters do not use it, since they answer with
// empty values instead of being refused.
bool RequireStarted(std::string_view call) {
  if (S().started) return true;
  Engine::Log::Warning("Adjust: " + std::string(call) + " before the SDK was started; ignored");
  return false;
}

// Adds its members to whatever object the caller has open, so the caller does the Begin and End.
// An absent cost is written as null, which keeps it distinct from a real cost of 0.
void WriteAttribution(AnalyticsLog::Line& line, const AdjustAttribution& a) {
  line.Text("tracker_name", a.trackerName).Text("network", a.network).Text("campaign", a.campaign);
  line.Text("adgroup", a.adgroup).Text("creative", a.creative).Text("click_label", a.clickLabel);
  line.Text("cost_type", a.costType);
  if (a.costAmount) {
    line.Double("cost_amount", *a.costAmount);
  } else {
    line.Null("cost_amount");
  }
  line.Text("cost_currency", a.costCurrency).Bool("tracker_token_set", !a.trackerToken.empty());
}

}  // namespace

void Adjust::Start(const AdjustConfig& config) {
  // Comes before the started check, so a scripted throw leaves the state untouched and also fires
  // on a second start.
  MaybeThrow("Start");
  if (S().started) {
    Engine::Log::Warning("Adjust: the SDK is already started; the second start is ignored");
    return;
  }
  S().started = true;
  S().adid = Vendors::detail::DerivedId("adjust-adid", Engine::SystemInfo::deviceUniqueIdentifier());
  S().attribution = AdjustAttribution{};
  S().attribution.trackerName = "Organic";
  S().attribution.network = "Organic";

  AnalyticsLog::Line line(kVendor, "Start");
  line.Begin("params");
  line.Bool("app_token_set", !config.appToken.empty()).Text("environment", Engine::EnumName(config.environment));
  line.Text("log_level", Engine::EnumName(config.logLevel))
      .Bool("allow_suppress_log_level", config.allowSuppressLogLevel);
  line.Bool("send_in_background", config.sendInBackground)
      .Bool("launch_deferred_deeplink", config.launchDeferredDeeplink);
  line.Bool("default_tracker_set", !config.defaultTracker.empty()).Bool("coppa_compliant", config.coppaCompliant);
  line.Bool("cost_data_in_attribution", config.costDataInAttribution)
      .Bool("preinstall_tracking", config.preinstallTracking);
  line.Text("preinstall_file_path", config.preinstallFilePath).Bool("ad_services", config.adServices);
  line.Bool("idfa_reading", config.idfaReading).Bool("link_me", config.linkMe);
  line.Bool("skan_attribution", config.skanAttribution);
  line.End().Commit();

  if (config.sessionSuccessDelegate) {
    // The delegate is copied into the lambda because the config may be gone by delivery; the
    // component's own Start passes a local one. The timestamp is likewise taken at delivery.
    Later([fn = config.sessionSuccessDelegate] {
      AdjustSessionSuccess success{"Session tracked", Engine::Calendar::UtcNow().ToIsoString(), S().adid};
      AnalyticsLog::Line(kVendor, "SessionSuccess").Begin("params").Text("adid", success.Adid).End().Commit();
      fn(success);
    });
  }
  if (config.attributionChangedDelegate) {
    Later([fn = config.attributionChangedDelegate] {
      AnalyticsLog::Line line(kVendor, "AttributionChanged");
      line.Begin("params");
      WriteAttribution(line, S().attribution);
      // Committed before the delegate runs, so anything the delegate logs gets a later sequence
      // number.
      line.End().Commit();
      fn(S().attribution);
    });
  }
}

void Adjust::TrackEvent(const AdjustEvent& event) {
  MaybeThrow("TrackEvent");
  if (!RequireStarted("TrackEvent")) return;
  AnalyticsLog::Line line(kVendor, "TrackEvent");
  line.Begin("params").Bool("event_token_set", !event.eventToken().empty());
  // Without revenue both members are left out, currency included; ad revenue instead writes an
  // explicit null.
  if (event.revenue()) line.Double("revenue", *event.revenue()).Text("currency", event.currency());
  if (!event.productId().empty()) line.Text("product_id", event.productId());
  if (!event.transactionId().empty()) line.Text("transaction_id", event.transactionId());
  line.Begin("callback_params");
  // Parameters are written in the order they were added, and a key added twice appears twice in
  // the object.
  for (const auto& [key, value] : event.callbackParameters()) line.Text(key, value);
  line.End().Begin("partner_params");
  for (const auto& [key, value] : event.partnerParameters()) line.Text(key, value);
  line.End().End().Commit();
}

void Adjust::TrackAdRevenue(const AdjustAdRevenue& adRevenue) {
  MaybeThrow("TrackAdRevenue");
  if (!RequireStarted("TrackAdRevenue")) return;
  AnalyticsLog::Line line(kVendor, "TrackAdRevenue");
  line.Begin("params").Text("source", adRevenue.source);
  if (adRevenue.revenue) {
    line.Double("revenue", *adRevenue.revenue).Text("currency", adRevenue.currency);
  } else {
    line.Null("revenue");
  }
  line.Text("ad_revenue_network", adRevenue.adRevenueNetwork).Text("ad_revenue_unit", adRevenue.adRevenueUnit);
  line.Text("ad_revenue_placement", adRevenue.adRevenuePlacement).End().Commit();
}

void Adjust::GetAdid(std::function<void(const std::string&)> callback) {
  if (!callback) return;
  // Started is tested at delivery: a request made just before Start in the same frame still
  // receives the adid.
  Later([callback = std::move(callback)] { callback(S().started ? S().adid : std::string()); });
}

void Adjust::GetAttribution(std::function<void(const AdjustAttribution&)> callback) {
  if (!callback) return;
  Later([callback = std::move(callback)] { callback(S().started ? S().attribution : AdjustAttribution{}); });
}

bool Adjust::IsStarted() { return S().started; }

// The component's entry point: it copies the scene settings into a config and hands over to the
// static overload. It sets no delegates, so this path queues no callbacks.
void Adjust::Start() {
  if (startManually) return;
  // The third argument allows the Suppress level only when it is the one chosen: Info passes
  // false, Suppress passes true.
  AdjustConfig config(appToken, environment, logLevel == AdjustLogLevel::Suppress);
  config.logLevel = logLevel;
  config.sendInBackground = sendInBackground;
  config.launchDeferredDeeplink = launchDeferredDeeplink;
  config.defaultTracker = defaultTracker;
  config.coppaCompliant = coppaCompliant;
  config.costDataInAttribution = costDataInAttribution;
  config.preinstallTracking = preinstallTracking;
  config.preinstallFilePath = preinstallFilePath;
  config.adServices = adServices;
  config.idfaReading = idfaReading;
  config.linkMe = linkMe;
  config.skanAttribution = skanAttribution;
  Start(config);
}

namespace Testing {

void Reset() {
  State& s = S();
  s.started = false;
  s.adid.clear();
  s.attribution = AdjustAttribution{};
  // Queued lambdas read the shared state when they run, so they are dropped along with it;
  // otherwise one from before the reset would report the cleared values.
  s.callbacks.Clear();
  s.delayFrames = 1;
  s.suppress = false;
  s.throwingCall.clear();
}

void SetCallbackDelayFrames(int frames) { S().delayFrames = frames; }
void SuppressCallbacks(bool on) { S().suppress = on; }
void SetCallThrows(std::string call) { S().throwingCall = std::move(call); }
int PendingCallbacks() { return S().callbacks.Count(); }

}  // namespace Testing
}  // namespace Vendors::Adjust

namespace {
// The constant exists for its initialiser, which registers the hook during static initialisation.
const int kReset = Engine::Runtime::AddResetHook("Adjust stand-in", Engine::Runtime::kResetVendors,
                                                 [] { Vendors::Adjust::Testing::Reset(); });
}  // namespace
