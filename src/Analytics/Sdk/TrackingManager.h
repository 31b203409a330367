#pragma once
// KorvelSDK::Runtime::Analytics::TrackingManager — the SDK's analytics hub: every event, user property and
// revenue record goes out through it to the registered back-ends ("adapters").
//
//   LogEvent(name [, map | pairs])              to every analytics adapter; spaces are removed from the name
//   LogEvent(TrackingEvent [, map | pairs])     the same with the event's value name
//   LogEventKeyed(e, {(key, value)...})         keys are TrackingParam values or texts, sent as a map (two
//                                               equal keys throw to the caller)
//   LogEvent(e, {(TrackingParam, value)...})    pairs, keys as their names, in order
//   LogEvent(e, map of TrackingParam → value)   a map with the keys as names
//   LogMmpEvent(name)                           to every attribution adapter's LogEvent(name), unguarded
//   SetUserProperty(UserPropertyKey, value)     current_play_mode / current_level also update PlayMode /
//                                               Level (a level that is not a decimal integer throws); each
//                                               adapter guarded
//   SetUserProperty(text key, value)            the same special keys; adapters unguarded
//   TrackIAPRevenue(...) / TrackAdRevenue(...)  to every attribution adapter, each guarded
//   AddAdapter(adapter)                         logs "Adapter already added" for the very same adapter
//   AddAnalyticAdapter / AddMmpAdapter(adapter) throw "Adapter already added" for a second of the same class
//   Settings()                                  the asset "KorvelAnalyticsSettings" (null without it)
//   Location() / SetLocation(text) / Prelocation()   setting copies the old location into the previous one
//   Level / PlayMode                            what the special user properties last set
//   Session()                                   "SessionCount" of the preferences (sessions started today)
//   Year(), DayOfYear(), DayOfWeek() (0 = Sunday), HourOfDay(), ActiveDays()   from the local calendar
//
// Every adapter call except where noted is guarded: an exception is logged ("Error when sending analytic
// event: " + message) and the next adapter still runs. The hub sets itself up on first use: "Init tracking
// manager", then a Firebase adapter (and AirBridge when the settings ask), or a settings-less Firebase
// adapter and a warning when the asset is missing. Lives for the process. Frame thread only.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Analytics/Sdk/TrackingAdapter.h"
#include "Analytics/SdkTrackingIds.h"

namespace KorvelSDK::Runtime::Analytics {

class TrackingManager {
 public:
  TrackingManager() = delete;

  using Key = std::variant<TrackingParam, std::string>;

  static const std::vector<std::shared_ptr<TrackingAdapter>>& Adapters();
  static const std::vector<std::shared_ptr<MmpAdapter>>& MmpAdapters();

  static std::shared_ptr<const GdkTrackingSettings> Settings();
  static std::optional<std::string> Location();
  static void SetLocation(std::optional<std::string> location);
  static std::optional<std::string> Prelocation();
  static inline int Level = 0;
  static inline std::optional<std::string> PlayMode;
  static int Session();
  static int Year();
  static int DayOfYear();
  static int DayOfWeek();
  static int HourOfDay();
  static int ActiveDays();

  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const TrackingMap& parameters);
  static void LogEvent(const std::string& name, const TrackingPairs& parameters);
  static void LogEvent(TrackingEvent e);
  static void LogEvent(TrackingEvent e, const TrackingMap& parameters);
  static void LogEvent(TrackingEvent e, const TrackingPairs& parameters);
  static void LogEventKeyed(TrackingEvent e, std::initializer_list<std::pair<Key, TrackingValue>> parameters);
  static void LogEvent(TrackingEvent e, std::initializer_list<std::pair<TrackingParam, TrackingValue>> parameters);
  static void LogEvent(TrackingEvent e, const std::vector<std::pair<TrackingParam, TrackingValue>>& parameters);
  static void LogMmpEvent(const std::string& name);

  static void SetUserProperty(Types::UserPropertyKey key, const std::string& value);
  static void SetUserProperty(const std::string& key, const std::string& value);

  static void TrackIAPRevenue(double revenue, const std::string& currencyCode, const std::string& productId,
                              const std::string& transactionId, const std::string& receipt);
  static void TrackAdRevenue(Ads::AdNetworkType source, double revenue, const std::string& adNetwork,
                             const std::string& adUnit, const std::string& placement);
  static void TrackAdRevenue(const std::string& source, double revenue, const std::string& adNetwork,
                             const std::string& adUnit, const std::string& placement);

  static void AddAdapter(std::shared_ptr<TrackingAdapter> adapter);
  static void AddAnalyticAdapter(std::shared_ptr<TrackingAdapter> adapter);
  static void AddMmpAdapter(std::shared_ptr<MmpAdapter> adapter);

  // Tests: forget the adapters, settings, locations, level and play mode; the next use sets up again.
  static void ResetForTests();
  // Tests: set up with these settings instead of the asset's (null: as if the asset were missing).
  static void UseSettingsForTests(std::shared_ptr<const GdkTrackingSettings> settings);

 private:
  static void EnsureInit();
};

}  // namespace KorvelSDK::Runtime::Analytics
