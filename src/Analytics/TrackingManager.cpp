/*
 * Turns game events into named analytics calls and hands them to two lists of back-ends, the main
 * one and the limited one. Both lists are empty until Start has run InitTracking, so list events
 * sent earlier reach no back-end and are not queued. Cost-center events and Adjust token events
 * bypass the lists and go straight to the vendor calls. The last screen and the ad on show are
 * kept as state, which the focus handler reads. The attribution id and the app instance id wait in
 * coroutines until Firebase has finished initialising.
 */
#include "Analytics/TrackingManager.h"

#include "Analytics/AdjustAnalytics.h"
#include "Analytics/FirebaseAnalytics.h"
#include "Analytics/Sdk/AdjustInitializer.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/Adjust/Adjust.h"
#include "Platform/Vendors/Firebase/Analytics.h"

namespace Korvel::Analytics {
namespace {

using Korvel::FirebaseService::FirebaseRemote;
using KorvelSDK::Runtime::Analytics::TrackingValueOf;
using KorvelSDK::Runtime::Analytics::TrackingValueText;
namespace Firebase = Vendors::Firebase;

// Drops the space character only; tabs and other whitespace stay. "Lv Start 3" becomes "LvStart3",
// and a name of nothing but spaces becomes an empty string, which the callers still send.
std::string WithoutSpaces(const std::string& name) {
  std::string out;
  for (char c : name) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// Adds the caller's extras after the base keys. This happens before TrackEvent, so if Add throws
// on a key already present, no back-end has seen the event yet.
void AddAll(Parameters& target, const Parameters& source) {
  for (const auto& [key, value] : source) target.Add(key, value);
}

constexpr const char* kCostCenter = "FirebaseAnalytics - CostCenter: ";

// A cost-center event straight to Firebase Analytics, each parameter logged as "<event>- Parameters: <key> --<value>".
void SendCostCenter(const std::string& event, const std::vector<Firebase::Parameter>& parameters) {
  for (const Firebase::Parameter& p : parameters) {
    std::string value;
    // Tries text, then a 64-bit integer, and takes double as the last case. std::get throws
    // std::bad_variant_access for anything else, so a further value type would need its own branch
    // here.
    if (const auto* text = std::get_if<std::string>(&p.GetValue())) {
      value = *text;
    } else if (const auto* integer = std::get_if<int64_t>(&p.GetValue())) {
      value = std::to_string(*integer);
    } else {
      value = TrackingValueText(std::get<double>(p.GetValue()));
    }
    Engine::Log::Info(std::string(kCostCenter) + event + "- Parameters: " + p.Name() + " --" + value);
  }
  Firebase::FirebaseAnalytics::LogEvent(event, parameters);
}

}  // namespace

// The alive check has to follow the base Awake. An object that is no longer alive must not start
// the wait, since its coroutine would also write the static firebaseAppInstanceId.
void TrackingManager::Awake() {
  SingletonBehaviour::Awake();
  if (!IsAlive()) return;
  StartCoroutine(WaitForAppInstanceId());
}

// The token is read once, so AdjustAppTokenSource must be set before Start runs. An unset source
// and one returning nullopt take the same path: the error is logged, adjustAppToken keeps its
// present value, and InitTracking still runs, so Firebase tracking works without settings.
void TrackingManager::Start() {
  std::optional<std::string> token = AdjustAppTokenSource ? AdjustAppTokenSource() : std::nullopt;
  if (token) {
    adjustAppToken = *token;
  } else {
    Engine::Log::Error("Korvel Settings is NULL");
  }
  InitTracking();
}

// Adjust receives adjustAppToken through Init, so the token must be stored before this call.
// IsInited is set last: on a first run, an exception from either Init leaves it false.
void TrackingManager::InitTracking() {
  Analytics.clear();
  Analytics.push_back(std::make_unique<FirebaseAnalytics>());
  Analytics.back()->Init({});
  LimitedAnalytics.push_back(std::make_unique<AdjustAnalytics>());
  LimitedAnalytics.back()->Init({adjustAppToken});
  IsInited = true;
}

// ---- dispatch ----

void TrackingManager::TrackEvent(const std::string& name, const Parameters& parameters) {
  for (size_t i = 0; i < Analytics.size(); ++i) Analytics[i]->TrackEvent(name, parameters);
}

void TrackingManager::TrackEvent(const std::string& name) {
  const std::string clean = WithoutSpaces(name);
  for (size_t i = 0; i < Analytics.size(); ++i) Analytics[i]->TrackEvent(clean);
}

void TrackingManager::TrackLimitedEvent(const std::string& name) {
  const std::string clean = WithoutSpaces(name);
  for (size_t i = 0; i < LimitedAnalytics.size(); ++i) LimitedAnalytics[i]->TrackEvent(clean);
}

void TrackingManager::TrackLimitedEvent(const std::string& name, const Parameters& parameters) {
  const std::string clean = WithoutSpaces(name);
  for (size_t i = 0; i < LimitedAnalytics.size(); ++i) LimitedAnalytics[i]->TrackEvent(clean, parameters);
}

// Sends a named event to the limited list; the token events are built in LevelAdjustTracking and
// TrackAdjustIAPRevenue instead.
void TrackingManager::TrackAjustEvent(const std::string& name) { TrackLimitedEvent(name); }

// ---- levels ----

void TrackingManager::SendLimitedLevel(const char* limited, GameModeName mode) {
  // The name carries the mode but no level number, so levels 3 and 4 in one mode give the same
  // marker. For none the suffix is left out altogether.
  if (mode == GameModeName::none) {
    TrackLimitedEvent(limited);
  } else {
    TrackLimitedEvent(std::string(limited) + "_" + Engine::EnumName(mode));
  }
}

// Keeps no record of levels already played, so the caller decides what counts as a first play. An
// exception in one of the three sends skips those after it.
void TrackingManager::TrackLevelFirstPlay(int level, GameModeName mode) {
  SendLimitedLevel("lv_start", mode);
  TrackLevelStartCostCenter(level, mode);
  TrackEvent(mode == GameModeName::none ? Engine::Log::Format("Lv_Start_{0}", level)
                                        : Engine::Log::Format("Lv_Start_{0}_{1}", Engine::EnumName(mode), level));
}

// Passing true selects the level_complete token and makes TrackLevelEndCostCenter leave reason
// out, so its value has no effect on a victory.
void TrackingManager::TrackLevelFirstVictory(int level, GameModeName mode, LevelFailedReason reason) {
  SendLimitedLevel("lv_com", mode);
  TrackLevelEndCostCenter(level, mode, true, reason);
  TrackEvent(mode == GameModeName::none ? Engine::Log::Format("Lv_Com_{0}", level)
                                        : Engine::Log::Format("Lv_Com_{0}_{1}", Engine::EnumName(mode), level));
}

void TrackingManager::TrackLevelFirstLose(int level, GameModeName mode, LevelFailedReason reason) {
  SendLimitedLevel("lv_lose", mode);
  TrackLevelEndCostCenter(level, mode, false, reason);
  TrackEvent(mode == GameModeName::none ? Engine::Log::Format("Lv_Lose_{0}", level)
                                        : Engine::Log::Format("Lv_Lose_{0}_{1}", Engine::EnumName(mode), level));
}

// In the cost-center data a skip looks the same as a victory; only the "lv_skip" and "Lv_Skip_"
// events tell them apart. The reason is not sent.
void TrackingManager::TrackLevelFirstSkip(int level, GameModeName mode, LevelFailedReason reason) {
  SendLimitedLevel("lv_skip", mode);
  TrackLevelEndCostCenter(level, mode, true, reason);  // a skip counts as a success
  TrackEvent(mode == GameModeName::none ? Engine::Log::Format("Lv_Skip_{0}", level)
                                        : Engine::Log::Format("Lv_Skip_{0}_{1}", Engine::EnumName(mode), level));
}

void TrackingManager::TrackLevelFirstReplay(int level, GameModeName mode, LevelFailedReason reason) {
  SendLimitedLevel("lv_replay", mode);
  TrackLevelEndCostCenter(level, mode, false, reason);
  TrackEvent(mode == GameModeName::none ? Engine::Log::Format("Lv_Replay_{0}", level)
                                        : Engine::Log::Format("Lv_Replay_{0}_{1}", Engine::EnumName(mode), level));
}

// Reports to both Firebase and Adjust. TrackLevelStartAdjust repeats the Adjust half alone, so
// calling both for one start gives Adjust two events when a token is set.
void TrackingManager::TrackLevelStartCostCenter(int level, GameModeName mode) {
  SendCostCenter("level_start", {{"level", std::to_string(level)}, {"play_mode", Engine::EnumName(mode)}});
  LevelAdjustTracking(AnalyticID::AdjustEventToken::level_start(), level, mode);
}

void TrackingManager::TrackLevelEndCostCenter(int level, GameModeName mode, bool isSuccess, LevelFailedReason reason) {
  std::vector<Firebase::Parameter> parameters = {{"level", std::to_string(level)},
                                                 {"play_mode", Engine::EnumName(mode)},
                                                 {"success", isSuccess ? "True" : "False"}};
  // Only a failure carries a reason, placed at the front. A loss at level 7 sends reason, level
  // "7", play_mode and success "False"; a win at that level sends three parameters, beginning with
  // level.
  if (!isSuccess) {
    Engine::Log::Info(std::string(kCostCenter) + "reason- Parameters: reason --" + Engine::EnumName(reason));
    parameters.insert(parameters.begin(), Firebase::Parameter("reason", Engine::EnumName(reason)));
  }
  SendCostCenter("level_end", parameters);
  LevelAdjustTracking(
      isSuccess ? AnalyticID::AdjustEventToken::level_complete() : AnalyticID::AdjustEventToken::level_lose(), level,
      mode);
}

void TrackingManager::TrackLevelStartAdjust(int level, GameModeName mode) {
  LevelAdjustTracking(AnalyticID::AdjustEventToken::level_start(), level, mode);
}
void TrackingManager::TrackLevelCompleteAdjust(int level, GameModeName mode) {
  LevelAdjustTracking(AnalyticID::AdjustEventToken::level_complete(), level, mode);
}
void TrackingManager::TrackLevelLoseAdjust(int level, GameModeName mode) {
  LevelAdjustTracking(AnalyticID::AdjustEventToken::level_lose(), level, mode);
}

void TrackingManager::LevelAdjustTracking(const std::string& token, int level, GameModeName mode) {
  if (token.empty()) return;
  Vendors::Adjust::AdjustEvent event(token);
  // Adjust keeps callback parameters and partner parameters as separate sets, so a value meant for
  // both has to be added twice.
  event.AddCallbackParameter("level", std::to_string(level));
  event.AddPartnerParameter("level", std::to_string(level));
  // The token is configuration: the log says that one is set, not what it is.
  Engine::Log::Info("Adjust Analytics: Level - Event Token: (set)");
  Engine::Log::Info("Adjust Analytics: Level - Parameters: level --" + std::to_string(level));
  if (mode != GameModeName::none) {
    event.AddCallbackParameter("play_mode", Engine::EnumName(mode));
    event.AddPartnerParameter("play_mode", Engine::EnumName(mode));
    Engine::Log::Info("Adjust Analytics: Level - Parameters: play_mode --" + Engine::EnumName(mode));
  }
  Vendors::Adjust::Adjust::TrackEvent(event);
}

// ---- play and screens ----

void TrackingManager::TrackGamePlay(AnalyticID::GamePlayEvent event, int level, GameModeName mode,
                                    const Parameters& addingTracking) {
  Parameters parameters;
  parameters.Add(Engine::EnumName(AnalyticID::GamePlayParam::level), std::to_string(level));
  AddAll(parameters, addingTracking);
  std::string name = Engine::EnumName(event);
  if (mode != GameModeName::none) name = Engine::Log::Format("{0}_{1}", name, Engine::EnumName(mode));
  TrackEvent(name, parameters);
}

void TrackingManager::TrackButtonGameScreen(AnalyticID::ScreenID screen, AnalyticID::ButtonID button, int level) {
  // Stored before the event is sent, so the screen is remembered even if a back-end throws.
  currentScreen = Engine::EnumName(screen);
  TrackEvent("game_screen",
             {{"screen", TrackingValueOf(screen)}, {"button", TrackingValueOf(button)}, {"level", level}});
}

// An ad type takes precedence over the screen. With adsType at rewarded, losing focus sends
// "app_ignore" with screen "reward". With none, or a type not listed here, currentScreen is used,
// which is "spl" until a first screen is reported.
void TrackingManager::OnApplicationFocus(bool hasFocus) {
  std::string screen = adsType == AnalyticID::AdsType::interstitial ? "inter"
                       : adsType == AnalyticID::AdsType::rewarded   ? "reward"
                       : adsType == AnalyticID::AdsType::app_open   ? "appopen"
                                                                    : currentScreen;
  TrackEvent(hasFocus ? "app_back" : "app_ignore", {{"screen", screen}});
}

void TrackingManager::OnApplicationPause(bool paused) {
  for (size_t i = 0; i < Analytics.size(); ++i) Analytics[i]->ApplicationOnPause(paused);
  for (size_t i = 0; i < LimitedAnalytics.size(); ++i) LimitedAnalytics[i]->ApplicationOnPause(paused);
}

void TrackingManager::ShowAdsEvent(int type) {
  adsType = static_cast<AnalyticID::AdsType>(type);
  StartCoroutine(AdBackReset());
}

// The ad type is not cleared at once, so a focus change arriving just after the ad closes can
// still be reported under the ad's label.
void TrackingManager::CloseAdsEvent() { StartCoroutine(AdBackReset()); }

Engine::Routine TrackingManager::AdBackReset() {
  // Real time keeps the delay running even while the time scale is zero.
  co_await Engine::WaitForSecondsRealtime{2.0};
  adsType = AnalyticID::AdsType::none;
}

// ---- other framework events ----

void TrackingManager::TrackGameEconomy(const std::string& currency, int value, AnalyticID::GameEconomyState state,
                                       LocationTracking location, const Parameters& adding) {
  Parameters p{{"currency", currency},
               {"value", std::to_string(value)},
               {"state", TrackingValueOf(state)},
               {"location", TrackingValueOf(location)}};
  AddAll(p, adding);
  TrackEvent("game_economy", p);
}

void TrackingManager::TrackGameSkin(const std::string& type, int id, AnalyticID::GameItemState state,
                                    LocationTracking location, const Parameters& adding) {
  Parameters p{{"type", type},
               {"id", std::to_string(id)},
               {"state", TrackingValueOf(state)},
               {"location", TrackingValueOf(location)}};
  AddAll(p, adding);
  TrackEvent("game_skin", p);
}

void TrackingManager::TrackGameSkill(const std::string& type, AnalyticID::GameItemState state,
                                     LocationTracking location, const Parameters& adding) {
  Parameters p{{"type", type}, {"state", TrackingValueOf(state)}, {"location", TrackingValueOf(location)}};
  AddAll(p, adding);
  TrackEvent("game_skill", p);
}

void TrackingManager::TrackSpin(int level, GameModeName mode, int times) {
  TrackEvent("user_spin", {{"level", level}, {"play_mode", TrackingValueOf(mode)}, {"times", times}});
}

void TrackingManager::TrackDailyReward(int level, GameModeName mode, int day, const std::string& claimType) {
  TrackEvent("user_claim_daily",
             {{"level", level}, {"play_mode", TrackingValueOf(mode)}, {"day", day}, {"claim_type", claimType}});
}

void TrackingManager::TrackingTotalResource(ItemResourceType type) {
  GameData* profile = GameData::Instance();
  // Without a profile the event still goes out with both numbers at 0, so zeros can also mean that
  // no game data was available.
  const int level = profile ? profile->CurrentLevel() : 0;
  const int total = profile ? profile->TotalValueOfCurrency(type) : 0;
  TrackEvent("total_item", {{"level", level}, {"total_value", total}});
}

void TrackingManager::TrackAds(AnalyticID::AdsType type, AnalyticID::MonetizationState state, LocationTracking location,
                               const Parameters& adding) {
  Parameters p{
      {"type", TrackingValueOf(type)}, {"state", TrackingValueOf(state)}, {"location", TrackingValueOf(location)}};
  AddAll(p, adding);
  TrackEvent("ads", p);
}

void TrackingManager::TrackIAP(const std::string& id, LocationTracking location, AnalyticID::MonetizationState state,
                               const Parameters& adding) {
  Parameters p{{"id", id}, {"location", TrackingValueOf(location)}, {"state", TrackingValueOf(state)}};
  AddAll(p, adding);
  TrackEvent("iap", p);
}

void TrackingManager::TrackUserBehavior(AnalyticID::UseBehaviourState state, LocationTracking location,
                                        const Parameters& adding) {
  Parameters p{{"state", TrackingValueOf(state)}, {"location", TrackingValueOf(location)}};
  AddAll(p, adding);
  TrackEvent("user_behaviour", p);
}

void TrackingManager::TrackingResourceCostCenter(AnalyticID::GameEconomyState state, int level, GameModeName mode,
                                                 ItemResourceType name, int amount, LocationTracking location,
                                                 TypeGet typeGet, int booster) {
  const char* event = state == AnalyticID::GameEconomyState::spend  ? "resource_sink"
                      : state == AnalyticID::GameEconomyState::earn ? "resource_source"
                                                                    : nullptr;
  // Only spend and earn have a cost-center event; another state ends here with nothing logged or
  // sent.
  if (!event) return;
  GameData* profile = GameData::Instance();
  // The casts to int64_t store amount and balance as integers, while level goes as text. The
  // balance is what the profile holds at this moment, so calling before or after the change
  // decides which figure is reported. Without a profile it is 0.
  std::vector<Firebase::Parameter> parameters = {
      {"level", std::to_string(level)},
      {"play_mode", Engine::EnumName(mode)},
      {"name", Engine::EnumName(name)},
      {"amount", int64_t(amount)},
      {"balance", int64_t(profile ? profile->TotalValueOfCurrency(name) : 0)},
      {"item", Engine::EnumName(location)},
      {"item_type", Engine::EnumName(typeGet)},
  };
  // booster is the number of an ItemResourceType and is read only for earn, so resource_source
  // carries eight parameters and resource_sink seven.
  if (state == AnalyticID::GameEconomyState::earn) {
    parameters.emplace_back("booster", Engine::EnumName(static_cast<ItemResourceType>(booster)));
  }
  SendCostCenter(event, parameters);
}

void TrackingManager::TrackIAPCostCenter(int level, GameModeName mode, const std::string& productId, double value,
                                         const std::string& currencyCode) {
  SendCostCenter("iap_sdk", {{"level", std::to_string(level)},
                             {"play_mode", Engine::EnumName(mode)},
                             {"value", value},
                             {"currency", currencyCode},
                             {"product_id", productId}});
}

void TrackingManager::TrackAdjustIAPRevenue(double revenue, const std::string& currencyCode,
                                            const std::string& productId, const std::string&, const std::string&) {
  const std::string token = AnalyticID::AdjustEventToken::iap();
  if (token.empty()) return;
  Vendors::Adjust::AdjustEvent event(token);
  // SetRevenue gives the amount to Adjust as revenue; the partner parameters below repeat it as
  // text for partner integrations.
  event.SetRevenue(revenue, currencyCode);
  event.SetProductId(productId);
  event.AddPartnerParameter("revenue", TrackingValueText(revenue));
  event.AddPartnerParameter("currency_code", currencyCode);
  event.AddPartnerParameter("product_id", productId);
  Engine::Log::Info("Adjust Analytics: IAP - Revenue: " + TrackingValueText(revenue) + " " + currencyCode);
  Engine::Log::Info("Adjust Analytics: IAP - Product: " + productId);
  Vendors::Adjust::Adjust::TrackEvent(event);
}

// The id is stored before the empty test, so an empty one clears attributionId but leaves the
// Firebase property as it was. Each non-empty call starts its own wait.
void TrackingManager::SetUserProperty(const std::string& id) {
  attributionId = id;
  if (id.empty()) {
    Engine::Log::Info("FirebaseAnalytics Attribution Id is EMPTY");
    return;
  }
  StartCoroutine(SetAttributionWhenReady(id));
}

// id is taken by value so that the coroutine frame owns the text while suspended; a reference
// could dangle by the time Firebase is ready.
Engine::Routine TrackingManager::SetAttributionWhenReady(std::string id) {
  Engine::WaitUntil firebaseUp{[] { return FirebaseRemote::IsFirebaseInitCompleted.load(); }};
  co_await std::move(firebaseUp);
  Firebase::FirebaseAnalytics::SetUserProperty("attribution_id", id);
  Engine::Log::Info("FirebaseAnalytics SetUserProperty Attribution Id: " + id);
}

// Waits twice: first for Firebase to initialise, because the id is requested only after that, then
// for the request itself. firebaseAppInstanceId keeps its earlier value until both waits are over.
Engine::Routine TrackingManager::WaitForAppInstanceId() {
  Engine::WaitUntil firebaseUp{[] { return FirebaseRemote::IsFirebaseInitCompleted.load(); }};
  co_await std::move(firebaseUp);
  auto task = std::make_shared<Firebase::Task<std::string>>(Firebase::FirebaseAnalytics::GetAnalyticsInstanceIdAsync());
  // The raw pointer stays valid during the wait because task, a local in the coroutine frame,
  // holds the object.
  const Firebase::Task<std::string>* pending = task.get();
  Engine::WaitUntil ended{[pending] { return pending->IsCompleted(); }};
  co_await std::move(ended);
  // Result is read only after success. A failed or cancelled task stores an empty string, the same
  // value a reader sees after a reset.
  firebaseAppInstanceId = task->IsCompletedSuccessfully() ? task->Result() : std::string();
  Engine::Log::Info("Firebase App Instance Id: " + firebaseAppInstanceId);
}

}  // namespace Korvel::Analytics

namespace {
// The process-wide ids and the settings hook (the ad facade sets it again when it wakes).
const int kReset = Engine::Runtime::AddResetHook("Analytics manager", Engine::Runtime::kResetServices, [] {
  // These statics outlive the manager object, so without the reset a later run in the same process
  // would begin with the previous ids. Until the source is set again, Start finds no settings.
  Korvel::Analytics::TrackingManager::AdjustAppTokenSource = nullptr;
  Korvel::Analytics::TrackingManager::attributionId.clear();
  Korvel::Analytics::TrackingManager::firebaseAppInstanceId.clear();
  KorvelSDK::Runtime::Analytics::AdjustInitializer::firebaseAppInstanceId.clear();
});
}  // namespace
