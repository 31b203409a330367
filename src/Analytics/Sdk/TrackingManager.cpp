/*
 * Passes events, user properties and revenue records on to the registered adapters, which sit in
 * two lists of one process-wide Hub: analytics and attribution. The first access to either list
 * runs EnsureInit, which picks the built-in adapters from the settings. The enum overloads of
 * LogEvent turn their keys into names and end in the text overloads, which hold the sending loops.
 * Nothing here locks, so calls must stay on one thread.
 */
#include "Analytics/Sdk/TrackingManager.h"

#include <charconv>
#include <exception>
#include <typeinfo>

#include "Analytics/Sdk/AirBridgeAdapter.h"
#include "Analytics/Sdk/FirebaseTrackingAdapter.h"
#include "Analytics/Sdk/KorvelLogger.h"
#include "Analytics/Sdk/SessionKeys.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Runtime.h"

namespace KorvelSDK::Runtime::Analytics {
namespace {

using KorvelDebug::KorvelLogger;

// Two flags, because Settings() can be read without creating the adapters. Once settingsLoaded is
// true, null settings mean that the lookup was made and found nothing.
struct Hub {
  bool initialized = false;
  std::vector<std::shared_ptr<TrackingAdapter>> adapters;
  std::vector<std::shared_ptr<MmpAdapter>> mmpAdapters;
  bool settingsLoaded = false;
  std::shared_ptr<const GdkTrackingSettings> settings;
  std::optional<std::string> location;
  std::optional<std::string> prelocation;
};

Hub& H() {
  static Hub* hub = new Hub();  // lives for the process, as adapters may be called during exit
  return *hub;
}

std::string WithoutSpaces(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

// Runs fn for every adapter of the list; one that throws is logged and the next still runs. Indexed,
// so an adapter registered meanwhile is called too and none is skipped.
template <class List, class Fn>
void ForEachGuarded(const List& list, std::string_view errorPrefix, bool warning, Fn&& fn) {
  for (size_t i = 0; i < list.size(); ++i) {
    // A copy of the shared pointer, not a reference into the list: an adapter that registers
    // another one can make the vector reallocate while fn is running.
    auto adapter = list[i];
    try {
      fn(*adapter);
    } catch (const std::exception& e) {
      if (warning) {
        KorvelLogger::LogWarning(std::string(errorPrefix) + e.what());
      } else {
        KorvelLogger::LogError(std::string(errorPrefix) + e.what());
      }
    }
  }
}

constexpr std::string_view kEventError = "Error when sending analytic event: ";
constexpr std::string_view kPropertyError = "Error when setting user properties: ";

// The whole text must be the number: "12" gives 12 and "-3" gives -3. "12a" stops at the a, "+5"
// and " 5" do not match at all, and a value beyond int sets ec, so these throw.
int ParseLevel(const std::string& value) {
  int level = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), level);
  if (value.empty() || ec != std::errc() || end != value.data() + value.size()) {
    throw std::invalid_argument("current_level is not a decimal integer: '" + value + "'");
  }
  return level;
}

void RememberSpecial(const std::string& key, const std::string& value) {
  if (key == "current_play_mode") TrackingManager::PlayMode = value;
  if (key == "current_level") TrackingManager::Level = ParseLevel(value);
}

void SetUp() {
  std::shared_ptr<const GdkTrackingSettings> settings = TrackingManager::Settings();
  if (!settings) {
    TrackingManager::AddAdapter(std::make_shared<FirebaseTrackingAdapter>(nullptr));
    KorvelLogger::LogWarning(
        "Analytics Settings is not initialized.\nPlease open settings file in menu Korvel\\Analytics\\Settings...");
    return;
  }
  // The settings hold a bit mask, so several types can be on: trackingTypes 5 (1 + 4) & 1 is 1 and
  // turns Firebase on, while 4 & 1 is 0 and does not.
  if (settings->IsTrackingEnabled(Types::TrackingType::Firebase)) {
    KorvelLogger::Log("Firebase tracking enabled");
    try {
      TrackingManager::AddAdapter(std::make_shared<FirebaseTrackingAdapter>(settings));
    } catch (const std::exception& e) {
      KorvelLogger::LogError("Error init firebase tracking:", e.what());
    }
  }
  if (settings->IsMmpTrackingEnabled(Types::MmpType::AirBridge)) {
    // Goes only into the attribution list, so it receives revenue and LogMmpEvent calls but not
    // those of LogEvent or SetUserProperty.
    TrackingManager::AddMmpAdapter(std::make_shared<AirBridgeAdapter>());
  }
}

// Kept apart from the pointer because null is a valid choice here: it stands for a missing asset.
bool testSettingsSet = false;
std::shared_ptr<const GdkTrackingSettings> testSettings;

}  // namespace

void TrackingManager::EnsureInit() {
  Hub& h = H();
  if (h.initialized) return;
  // Set before SetUp, not after: SetUp registers through AddAdapter and AddMmpAdapter, which call
  // EnsureInit again, and with the flag still false that would recurse without end.
  h.initialized = true;
  KorvelLogger::Log("Init tracking manager");
  SetUp();
}

const std::vector<std::shared_ptr<TrackingAdapter>>& TrackingManager::Adapters() {
  EnsureInit();
  return H().adapters;
}

const std::vector<std::shared_ptr<MmpAdapter>>& TrackingManager::MmpAdapters() {
  EnsureInit();
  return H().mmpAdapters;
}

std::shared_ptr<const GdkTrackingSettings> TrackingManager::Settings() {
  Hub& h = H();
  if (!h.settingsLoaded) {
    // Set even when the lookup gives null, so a missing asset is looked up once and not on each
    // call.
    h.settingsLoaded = true;
    h.settings = testSettingsSet ? testSettings : GdkTrackingSettings::Load();
  }
  return h.settings;
}

std::optional<std::string> TrackingManager::Location() {
  EnsureInit();
  return H().location;
}

void TrackingManager::SetLocation(std::optional<std::string> location) {
  EnsureInit();
  // The old value has to move out before the new one is stored. After "home" and then "shop",
  // Prelocation is "home"; setting "shop" again makes both "shop".
  H().prelocation = std::move(H().location);
  H().location = std::move(location);
}

std::optional<std::string> TrackingManager::Prelocation() {
  EnsureInit();
  return H().prelocation;
}

int TrackingManager::Session() { return Engine::PlayerPrefs::GetInt(SessionKeys::SessionCount, 0); }
int TrackingManager::Year() { return Engine::Calendar::Now().year; }
int TrackingManager::DayOfYear() { return Engine::Calendar::Now().dayOfYear(); }
int TrackingManager::DayOfWeek() { return Engine::Calendar::Now().weekday(); }
int TrackingManager::HourOfDay() { return Engine::Calendar::Now().hour; }

// Whole days since midnight of the stored first-open day: opened three days ago and now 15:00 is
// 3.625, so 3. The first day gives 0, as does a missing or unreadable date, because first then
// stays at today's midnight. A stored day in the future can give a negative count.
int TrackingManager::ActiveDays() {
  const Engine::DateTime now = Engine::Calendar::Now();
  Engine::DateTime first = now.Date();
  const std::string saved = Engine::PlayerPrefs::GetString(SessionKeys::FirstOpenDateKey, "");
  Engine::DateTime parsed;
  if (!saved.empty() && Engine::DateTime::TryParse(saved, parsed)) {
    first = parsed.Date();
    // The saved text carries no offset of its own; taking the current one keeps the subtraction
    // between two times of the same offset.
    first.utcOffsetSeconds = now.utcOffsetSeconds;
  }
  const double days = (now.epochSeconds() - first.epochSeconds()) / 86400.0;
  return static_cast<int>(days);  // truncated toward zero
}

void TrackingManager::LogEvent(const std::string& name) {
  const std::string clean = WithoutSpaces(name);
  ForEachGuarded(Adapters(), kEventError, false, [&](TrackingAdapter& a) { a.LogEvent(clean); });
}

void TrackingManager::LogEvent(const std::string& name, const TrackingMap& parameters) {
  const std::string clean = WithoutSpaces(name);
  ForEachGuarded(Adapters(), kEventError, false, [&](TrackingAdapter& a) { a.LogEvent(clean, parameters); });
}

void TrackingManager::LogEvent(const std::string& name, const TrackingPairs& parameters) {
  const std::string clean = WithoutSpaces(name);
  ForEachGuarded(Adapters(), kEventError, false, [&](TrackingAdapter& a) { a.LogEvent(clean, parameters); });
}

void TrackingManager::LogEvent(TrackingEvent e) { LogEvent(Engine::EnumName(e)); }

void TrackingManager::LogEvent(TrackingEvent e, const TrackingMap& parameters) {
  LogEvent(Engine::EnumName(e), parameters);
}

void TrackingManager::LogEvent(TrackingEvent e, const TrackingPairs& parameters) {
  LogEvent(Engine::EnumName(e), parameters);
}

void TrackingManager::LogEventKeyed(TrackingEvent e, std::initializer_list<std::pair<Key, TrackingValue>> parameters) {
  // The map is complete before anything is sent, so a duplicate key reaches no adapter. Enum and
  // text keys end up as the same kind of name: TrackingParam::level and the text "level" collide.
  TrackingMap map;
  for (const auto& [key, value] : parameters) {
    if (const auto* param = std::get_if<TrackingParam>(&key)) {
      map.Add(Engine::EnumName(*param), value);
    } else {
      map.Add(std::get<std::string>(key), value);
    }
  }
  LogEvent(e, map);
}

void TrackingManager::LogEvent(TrackingEvent e,
                               std::initializer_list<std::pair<TrackingParam, TrackingValue>> parameters) {
  // Pairs keep a parameter that is given twice, where the map overloads would throw.
  TrackingPairs pairs;
  pairs.reserve(parameters.size());
  for (const auto& [key, value] : parameters) pairs.emplace_back(Engine::EnumName(key), value);
  LogEvent(e, pairs);
}

void TrackingManager::LogEvent(TrackingEvent e,
                               const std::vector<std::pair<TrackingParam, TrackingValue>>& parameters) {
  TrackingMap map;
  for (const auto& [key, value] : parameters) map.Add(Engine::EnumName(key), value);
  LogEvent(e, map);
}

void TrackingManager::LogMmpEvent(const std::string& name) {
  const std::string clean = WithoutSpaces(name);
  const auto& list = MmpAdapters();
  // An exception leaves the loop, reaches the caller and skips the adapters that follow.
  for (size_t i = 0; i < list.size(); ++i) list[i]->LogEvent(clean);
}

void TrackingManager::SetUserProperty(Types::UserPropertyKey key, const std::string& value) {
  const std::string name = Engine::EnumName(key);
  // Runs outside the guard and ahead of the adapters: a malformed current_level throws to the
  // caller, Level keeps its value and no adapter gets the property.
  RememberSpecial(name, value);
  ForEachGuarded(Adapters(), kPropertyError, false, [&](TrackingAdapter& a) { a.SetUserProperty(name, value); });
}

void TrackingManager::SetUserProperty(const std::string& key, const std::string& value) {
  RememberSpecial(key, value);
  const auto& list = Adapters();
  for (size_t i = 0; i < list.size(); ++i) list[i]->SetUserProperty(key, value);
}

void TrackingManager::TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                                      const std::string& transactionId, const std::string& receipt) {
  ForEachGuarded(MmpAdapters(), "Send tracking iap revenue error: ", true,
                 [&](MmpAdapter& a) { a.TrackIAPRevenue(revenue, currencyCode, productId, transactionId, receipt); });
}

void TrackingManager::TrackAdRevenue(Ads::AdNetworkType source, double revenue, const std::string& adNetwork,
                                     const std::string& adUnit, const std::string& placement) {
  ForEachGuarded(MmpAdapters(), "Send tracking ad revenue error: ", true,
                 [&](MmpAdapter& a) { a.TrackAdRevenue(source, revenue, adNetwork, adUnit, placement); });
}

void TrackingManager::TrackAdRevenue(const std::string& source, double revenue, const std::string& adNetwork,
                                     const std::string& adUnit, const std::string& placement) {
  ForEachGuarded(MmpAdapters(), "Send tracking ad revenue error: ", true,
                 [&](MmpAdapter& a) { a.TrackAdRevenue(source, revenue, adNetwork, adUnit, placement); });
}

void TrackingManager::AddAdapter(std::shared_ptr<TrackingAdapter> adapter) {
  if (!adapter) return;
  EnsureInit();
  for (const auto& a : H().adapters) {
    // Compares identity, so two separate instances of one class are both accepted and each
    // receives the events.
    if (a == adapter) {
      Engine::Log::Error("Adapter already added");
      return;
    }
  }
  H().adapters.push_back(std::move(adapter));
}

void TrackingManager::AddAnalyticAdapter(std::shared_ptr<TrackingAdapter> adapter) {
  if (!adapter) return;
  EnsureInit();
  for (const auto& a : H().adapters) {
    // typeid of the dereferenced pointers gives the dynamic class, and only an exact match counts:
    // a derived adapter is accepted next to its base.
    if (typeid(*a) == typeid(*adapter)) throw std::runtime_error("Adapter already added");
  }
  H().adapters.push_back(std::move(adapter));
}

void TrackingManager::AddMmpAdapter(std::shared_ptr<MmpAdapter> adapter) {
  if (!adapter) return;
  EnsureInit();
  for (const auto& a : H().mmpAdapters) {
    if (typeid(*a) == typeid(*adapter)) throw std::runtime_error("Adapter already added");
  }
  H().mmpAdapters.push_back(std::move(adapter));
}

void TrackingManager::ResetForTests() {
  Hub& h = H();
  h = Hub{};
  testSettingsSet = false;
  testSettings.reset();
  Level = 0;
  PlayMode.reset();
}

void TrackingManager::UseSettingsForTests(std::shared_ptr<const GdkTrackingSettings> settings) {
  testSettingsSet = true;
  testSettings = std::move(settings);
  // Drops only the cached settings. Adapters already set up stay, so call this before the hub's
  // first use or after ResetForTests, which itself clears the test settings.
  H().settingsLoaded = false;
}

}  // namespace KorvelSDK::Runtime::Analytics

namespace {
// The constant exists for its initializer, which registers the hook. The hook runs the same reset
// as the tests, so it drops registered adapters too.
const int kReset = Engine::Runtime::AddResetHook("Tracking hub", Engine::Runtime::kResetServices, [] {
  KorvelSDK::Runtime::Analytics::TrackingManager::ResetForTests();
});
}  // namespace
