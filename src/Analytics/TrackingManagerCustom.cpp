/*
 * Builds the parameter map for each game event and sends it through the SDK's tracking hub, adding
 * the shared context such as level, location and time at the moment of the call. The current
 * screen lives in the hub as text and is turned back into a ScreenName when read. Events about
 * opening a screen are sent first and the location is moved afterwards, so that they still name
 * the screen being left. Two components use this from scenes: TrackingGameScreen reports through
 * the static methods here, while ScreenAnalytics reports to Korvel::Analytics::TrackingManager.
 */
#include "Analytics/TrackingManagerCustom.h"

#include <cstdint>

#include "Analytics/Sdk/KorvelLogger.h"
#include "Analytics/Sdk/TrackingManager.h"
#include "Analytics/TrackingManager.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/Vendors/Adjust/Adjust.h"

namespace {

namespace Sdk = KorvelSDK::Runtime::Analytics;
using Sdk::TrackingMap;
using Sdk::TrackingValue;
using Sdk::TrackingValueOf;
using Hub = Sdk::TrackingManager;
using GameModeName = AnalyticID::GameModeName;

// Only an absent location becomes "none"; one that is present but empty is passed on as it is.
std::string LocationText(const std::optional<std::string>& text) { return text ? *text : "none"; }
std::string Location() { return LocationText(Hub::Location()); }
std::string Prelocation() { return LocationText(Hub::Prelocation()); }

// Level 0 stands in for a missing profile, so events can be sent before game data exists.
int Level() {
  GameData* profile = GameData::Instance();
  return profile ? profile->CurrentLevel() : 0;
}

// Whole seconds of real time since the start, whatever the time scale.
int64_t TimeEvent() { return static_cast<int64_t>(Engine::Time::realtimeSinceStartup()); }

// The hook is optional. Calling an empty std::function throws, so an unset hook is answered with
// none.
GameModeName RunningMode() {
  return TrackingManagerCustom::RunningGameMode ? TrackingManagerCustom::RunningGameMode() : GameModeName::none;
}

// A missing location and a text that matches no ScreenName both give None, so callers cannot tell
// the two apart.
TrackingManagerCustom::ScreenName ParseScreen(const std::optional<std::string>& text) {
  if (!text) return TrackingManagerCustom::ScreenName::None;
  return Engine::EnumFromName<TrackingManagerCustom::ScreenName>(*text).value_or(
      TrackingManagerCustom::ScreenName::None);
}

void Send(const std::string& event, const TrackingMap& parameters) { Hub::LogEvent(event, parameters); }

TrackingMap ImpressionParameters(TrackingManagerCustom::AdMediation mediation,
                                 TrackingManagerCustom::AdFormatTracking format, const std::string& adNetwork,
                                 const std::string& currency, double revenue) {
  return {{"ad_platform", TrackingValueOf(mediation)}, {"ad_source", adNetwork}, {"ad_network", adNetwork},
          {"ad_format", TrackingValueOf(format)},      {"currency", currency},   {"value", revenue}};
}

}  // namespace

TrackingManagerCustom::ScreenName TrackingManagerCustom::GetLocation() { return ParseScreen(Hub::Location()); }
TrackingManagerCustom::ScreenName TrackingManagerCustom::GetPreLocation() { return ParseScreen(Hub::Prelocation()); }

void TrackingManagerCustom::SetLocation(ScreenName screen) {
  KorvelSDK::Runtime::KorvelDebug::KorvelLogger::Log("Tracking: game_screen :" + Engine::EnumName(screen));
  Hub::SetLocation(Engine::EnumName(screen));
}

void TrackingManagerCustom::TrackingGameScreen(ButtonName button, ButtonState state, ScreenName screenOpen,
                                               ScreenName screenClose, int valueInt, const std::string& valueString,
                                               float valueFloat, GameModeName mode) {
  // Both locations are read while the map is built. A caller that opens a screen must therefore
  // call SetLocation after this, or the event would name the new screen as the place it came from.
  Send("game_screen", {{"play_mode", TrackingValueOf(mode)},
                       {"location", Location()},
                       {"prelocation", Prelocation()},
                       {"button", TrackingValueOf(button)},
                       {"state", TrackingValueOf(state)},
                       {"screen_open", TrackingValueOf(screenOpen)},
                       {"screen_close", TrackingValueOf(screenClose)},
                       {"button_value_int", valueInt},
                       {"button_value_string", valueString},
                       {"button_value_float", valueFloat},
                       {"time_event", TimeEvent()}});
}

// With the location at screen A, opening B with screenClose None sends location A, screen_open B
// and screen_close A, and only then moves the location to B. With screenOpen None the event is
// still sent and the location stays.
void TrackingManagerCustom::TrackingGameScreenAutoOpen(ScreenName screenOpen, ScreenName screenClose, int valueInt,
                                                       const std::string& valueString, float valueFloat) {
  const GameModeName mode = RunningMode();
  if (screenClose == ScreenName::None) screenClose = GetLocation();
  TrackingGameScreen(ButtonName::None, ButtonState::Show, screenOpen, screenClose, valueInt, valueString, valueFloat,
                     mode);
  if (screenOpen != ScreenName::None) SetLocation(screenOpen);
}

void TrackingManagerCustom::TrackingGameScreenButtonClick(ButtonName button, ScreenName screenOpen,
                                                          ScreenName screenClose, int valueInt,
                                                          const std::string& valueString, float valueFloat) {
  const GameModeName mode = RunningMode();
  // The current screen is filled in only when the click opens another one. A click that opens
  // nothing leaves screenClose as given, because no screen is being left.
  if (screenOpen != ScreenName::None && screenClose == ScreenName::None) screenClose = GetLocation();
  TrackingGameScreen(button, ButtonState::Click, screenOpen, screenClose, valueInt, valueString, valueFloat, mode);
  if (screenOpen != ScreenName::None) SetLocation(screenOpen);
}

// location_start comes from the static LocationStart, which a reset puts back to Home, so a start
// from elsewhere needs it set before this call.
void TrackingManagerCustom::TrackingLevelStart(GameModeName mode) {
  Send("level_start", {{"play_mode", TrackingValueOf(mode)},
                       {"level", Level()},
                       {"location_start", TrackingValueOf(LocationStart)},
                       {"time_event", TimeEvent()}});
}

// The reason is sent for a success too, so the caller has to pass a fitting value even for a win.
void TrackingManagerCustom::TrackingLevelEnd(GameModeName mode, bool success, LevelEndReason reason) {
  Send("level_end", {{"play_mode", TrackingValueOf(mode)},
                     {"level", Level()},
                     {"success", success},
                     {"reason", TrackingValueOf(reason)}});
}

void TrackingManagerCustom::TrackingUnlockBeat(int id, GameModeName mode) {
  Send("unlock_beat", {{"play_mode", TrackingValueOf(mode)}, {"id", id}});
}

void TrackingManagerCustom::TrackingPlayMode(GameModeName mode, int times) {
  Send("select_mode", {{"play_mode", TrackingValueOf(mode)}, {"times", times}});
}

void TrackingManagerCustom::TrackingAnswerFullQuestion(GameModeName mode, int timesPlay) {
  Send("answer_full_question", {{"play_mode", TrackingValueOf(mode)}, {"times_play", timesPlay}});
}

void TrackingManagerCustom::TrackingSkin(int skinId, SkinType type, SkinState state, GameModeName mode) {
  Send("skin", {{"play_mode", TrackingValueOf(mode)},
                {"level", Level()},
                {"skin_id", skinId},
                {"skin_type", TrackingValueOf(type)},
                {"skin_state", TrackingValueOf(state)},
                {"location", Location()},
                {"time_event", TimeEvent()}});
}

void TrackingManagerCustom::TrackingFeature(FeatureName name, FeatureState state, int valueInt,
                                            const std::string& valueString) {
  Send("feature", {{"feature_name", TrackingValueOf(name)},
                   {"feature_state", TrackingValueOf(state)},
                   {"feature_value_int", valueInt},
                   {"feature_value_string", valueString},
                   {"time_event", TimeEvent()}});
}

void TrackingManagerCustom::TrackingMoreGamePubScale(const std::string& adTag, const std::string& state,
                                                     const std::string& target) {
  Send("more_games",
       {{"more_game_ad_tag", adTag}, {"more_game_state", state}, {"game_target", target}, {"time_event", TimeEvent()}});
}

// Any state other than Earn is sent as "resource_sink". The balance is the caller's figure and is
// not read from the profile, and play_mode is fixed at none whatever mode is running.
void TrackingManagerCustom::TrackingResource(ResourceState state, ItemResourceType name, int amount, int balance,
                                             TypeGetResource itemTypeGet, TypeItem typeItem, Booster booster) {
  Send(state == ResourceState::Earn ? "resource_source" : "resource_sink",
       {{"play_mode", TrackingValueOf(GameModeName::none)},
        {"level", Level()},
        {"name", TrackingValueOf(name)},
        {"amount", amount},
        {"balance", balance},
        {"item", TrackingValueOf(itemTypeGet)},
        {"item_type", TrackingValueOf(typeItem)},
        {"booster", TrackingValueOf(booster)},
        {"location", Location()},
        {"time_event", TimeEvent()}});
}

void TrackingManagerCustom::TrackingAd(AdFormatTracking format, AdState state, AdMediation mediation, double /*time*/,
                                       const std::string& adNetwork, GameModeName mode, ButtonName button) {
  Send("ads", {{"play_mode", TrackingValueOf(mode)},
               {"level", Level()},
               {"ad_format", TrackingValueOf(format)},
               {"ad_network", adNetwork},
               {"ad_state", TrackingValueOf(state)},
               {"ad_button", TrackingValueOf(button)},
               {"location", Location()},
               {"mediation", TrackingValueOf(mediation)},
               {"time_event", TimeEvent()}});
}

void TrackingManagerCustom::TrackingAdImpresstionCostCenter(AdImpressionCostCenterType kind, AdMediation mediation,
                                                            AdFormatTracking format, const std::string& adNetwork,
                                                            const std::string& currency, double revenue) {
  // Picks the name of the follow-up event. A kind not listed gives null and nothing is sent at
  // all. Otherwise "ad_impression" goes first, and a non-empty name follows with the same
  // parameters: Admob sends "ad_impression" and then "ad_impression_admob", while OnlyImpression
  // stops after the first.
  const char* second = kind == AdImpressionCostCenterType::Admob            ? "ad_impression_admob"
                       : kind == AdImpressionCostCenterType::Mediation      ? "ad_impression_mediation"
                       : kind == AdImpressionCostCenterType::OnlyImpression ? ""
                                                                            : nullptr;
  if (!second) return;
  Send("ad_impression", ImpressionParameters(mediation, format, adNetwork, currency, revenue));
  if (*second) Send(second, ImpressionParameters(mediation, format, adNetwork, currency, revenue));
}

void TrackingManagerCustom::TrackingAdRevenueCostcenter(AdMediation mediation, AdFormatTracking format, double revenue,
                                                        const std::string& adNetwork, const std::string& currency,
                                                        GameModeName mode) {
  // Read once, so that location and placement hold the same text.
  const std::string location = Location();
  Send("ad_revenue_sdk", {{"play_mode", TrackingValueOf(mode)},
                          {"level", Level()},
                          {"ad_format", TrackingValueOf(format)},
                          {"value", revenue},
                          {"currency", currency},
                          {"location", location},
                          {"ad_platform", TrackingValueOf(mediation)},
                          {"ad_source", adNetwork},
                          {"ad_network", adNetwork},
                          {"placement", location}});
}

void TrackingManagerCustom::TrackingAdRevenueMMP(AdMediation mediation, AdFormatTracking format, double revenue,
                                                 const std::string& adNetwork, const std::string& currency,
                                                 const std::string& adUnit) {
  // This record goes to Adjust directly and not through the hub. The source name tells Adjust
  // which mediation the revenue belongs to, and the ad format's name serves as the placement.
  Vendors::Adjust::AdjustAdRevenue record(GetSourceNameAdjust(mediation));
  record.SetRevenue(revenue, currency);
  record.adRevenueNetwork = adNetwork;
  record.adRevenueUnit = adUnit;
  record.adRevenuePlacement = Engine::EnumName(format);
  Vendors::Adjust::Adjust::TrackAdRevenue(record);
}

std::string TrackingManagerCustom::GetSourceNameAdjust(AdMediation mediation) {
  switch (mediation) {
    case AdMediation::admob:
      return "admob_sdk";
    case AdMediation::ironSource:
      return "ironsource_sdk";
    case AdMediation::max:
      return "applovin_max_sdk";
    case AdMediation::pubscale:
      return "admob_sdk";  // PubScale revenue is booked as AdMob's
    // A mediation without its own case is booked as "unknown", so a new enum value needs a case
    // above to be told apart.
    default:
      return "unknown";
  }
}

void TrackingManagerCustom::TrackIAPMMP(const std::string& /*name*/, double revenue, const std::string& currencyCode,
                                        const std::string& productId, const std::string& transactionId,
                                        const std::string& receipt) {
  Hub::TrackIAPRevenue(revenue, currencyCode, productId, transactionId, receipt);
}

// The value is turned into text whatever kind it holds, so a number 5 is stored as the text of 5.
void TrackingManagerCustom::SetUserProperties(UserProperties key, const TrackingValue& value) {
  Hub::SetUserProperty(Engine::EnumName(key), Sdk::TrackingValueText(value));
}

// Restores the two statics to their defaults and leaves the hub's location alone. The reset hook
// at the end of the file calls it as well.
void TrackingManagerCustom::ResetForTests() {
  LocationStart = LocationStartType::Home;
  RunningGameMode = nullptr;
}

// ---- TrackingGameScreen (component) ----

void TrackingGameScreen::CaptureScreenClose() {
  // Fills screenClose only when a screen is to be opened and none was configured. The result stays
  // in the field, so later calls keep the first captured screen. It has to run before SetLocation,
  // which would otherwise make the opened screen its own predecessor.
  if (screenClose == ScreenName::None && screenOpen != ScreenName::None) {
    screenClose = TrackingManagerCustom::GetLocation();
  }
}

void TrackingGameScreen::OnEnable() {
  CaptureScreenClose();
  // A set buttonName makes this a button component: it reports at most a Show event, names no
  // screens and leaves the location alone. Without one it is a screen component, which reports the
  // opening and then moves the location.
  if (buttonName != ButtonName::None) {
    if (isTrackingShowButton) {
      TrackingManagerCustom::TrackingGameScreen(buttonName, TrackingManagerCustom::ButtonState::Show, ScreenName::None,
                                                ScreenName::None, 0, "None", 0.0f, GameModeName::none);
    }
    return;
  }
  if (screenOpen == ScreenName::None) return;
  TrackingManagerCustom::TrackingGameScreen(ButtonName::None, TrackingManagerCustom::ButtonState::Show, screenOpen,
                                            screenClose, 0, "None", 0.0f, GameModeName::none);
  TrackingManagerCustom::SetLocation(screenOpen);
}

void TrackingGameScreen::Start() {
  if (!isTrackingClickButton) return;
  if (auto* button = GetComponent<Engine::UI::Button>()) {
    // The listener may outlive this component, so it holds a Ref and checks that the target is
    // alive before calling it; a captured this pointer could dangle.
    Engine::Ref<TrackingGameScreen> self(this);
    button->onClick.AddListener([self] {
      if (self.alive()) self.get()->OnClick();
    });
  }
}

void TrackingGameScreen::OnClick() {
  // Unlike OnEnable, a click names the screens even when a button is set, and it moves the
  // location if the click opens one. The order is capture, send, move, so the event still carries
  // the old location.
  CaptureScreenClose();
  TrackingManagerCustom::TrackingGameScreen(buttonName, TrackingManagerCustom::ButtonState::Click, screenOpen,
                                            screenClose, 0, "None", 0.0f, GameModeName::none);
  if (screenOpen != ScreenName::None) TrackingManagerCustom::SetLocation(screenOpen);
}

// ---- ScreenAnalytics (component) ----

void ScreenAnalytics::Report(AnalyticID::ButtonID button) {
  // The manager may not exist, for example while a scene is being torn down and OnDisable runs;
  // the report is then dropped.
  auto* manager = Korvel::Analytics::TrackingManager::Instance();
  if (!manager) return;
  manager->TrackButtonGameScreen(screenID, button, Level());
}

// Open and close are reported as a pair for the Screen type only, once for each enable and
// disable, so toggling the object repeats them.
void ScreenAnalytics::OnEnable() {
  if (trackingType == TrackingType::Screen) Report(AnalyticID::ButtonID::open);
}

void ScreenAnalytics::OnDisable() {
  if (trackingType == TrackingType::Screen) Report(AnalyticID::ButtonID::close);
}

void ScreenAnalytics::Start() {
  // Only the Button type listens for clicks, and only if a Button sits on the same object.
  // buttonID is read at the time of the click, so a change made after Start takes effect.
  if (trackingType != TrackingType::Button) return;
  if (auto* button = GetComponent<Engine::UI::Button>()) {
    Engine::Ref<ScreenAnalytics> self(this);
    button->onClick.AddListener([self] {
      if (self.alive()) self.get()->Report(self.get()->buttonID);
    });
  }
}

namespace {
// Registered during static initialisation, so the hook is in place without a call from other code.
// It keeps LocationStart and the mode hook from carrying over into the next run within one
// process.
const int kReset = Engine::Runtime::AddResetHook("Game analytics facade", Engine::Runtime::kResetServices,
                                                 [] { TrackingManagerCustom::ResetForTests(); });
}  // namespace
