#pragma once
// RemoteConfig — the Remote Config service: server values fetched, activated, and read beside defaults.
//
//   RemoteConfig::DefaultInstance()        the one service of the process
//   FetchAsync(cacheExpirationSeconds)     asks the "server" for values (0: always, else a fetch younger than
//                                          that is reused); ends on the completion thread: completed, or faulted
//                                          (unreachable, bad answer, throttled)
//   ActivateAsync()                        makes the last fetched values the active ones; Task<bool> answers
//                                          whether anything new was activated (ends at once)
//   SetDefaultsAsync(defaults)             merges into the in-app defaults by key (a later set wins for its keys,
//                                          keeps the others); ends on the completion thread
//   GetValue(key)                          active value, else default, else an empty static value
//   Keys()                                 every key with an active or default value, sorted
//   Info()                                 last fetch status, failure reason, fetch time, throttle end (UTC)
//
// Where the desktop's "server" values come from, checked at every fetch:
//   1. SetRemoteConfigUrl(url) (the --remote-config flag), else the preference "RemoteConfigUrl":
//      an http(s) GET with a time-out and a size cap;
//   2. else "remote_config.json" in the data folder;
//   3. else nothing: the fetch succeeds with no values, so the defaults apply.
// The document is one JSON object, key → value; a text value is taken as it is, any other value (a record
// written inline, a number, a bool) as its compact JSON text. Anything else is a faulted fetch.
//
// Defaults take a text key and a JSON value: a JSON string is the text itself, anything else its JSON text.
// Thread-safe; values are copied out, never shared.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/DateTime.h"
#include "Platform/Engine/Json.h"
#include "Platform/Vendors/Firebase/Task.h"

namespace Vendors::Firebase {

inline constexpr std::string_view kRemoteConfigFile = "remote_config.json";
inline constexpr std::string_view kRemoteConfigUrlPreference = "RemoteConfigUrl";

// The --remote-config address; "" goes back to the preference, then the file.
void SetRemoteConfigUrl(std::string url);
std::string RemoteConfigUrl();

#define VENDORS_FIREBASE_VALUE_SOURCE_VALUES(X) X(StaticValue, 0) X(DefaultValue, 1) X(RemoteValue, 2)
THRUMBO_ENUM(ValueSource, int, VENDORS_FIREBASE_VALUE_SOURCE_VALUES)

#define VENDORS_FIREBASE_FETCH_STATUS_VALUES(X) X(Success, 0) X(Failure, 1) X(Pending, 2)
THRUMBO_ENUM(FetchStatus, int, VENDORS_FIREBASE_FETCH_STATUS_VALUES)

#define VENDORS_FIREBASE_FETCH_FAILURE_VALUES(X) X(Unknown, 0) X(Error, 1) X(Throttled, 2)
THRUMBO_ENUM(FetchFailureReason, int, VENDORS_FIREBASE_FETCH_FAILURE_VALUES)

struct ConfigValue {
  std::string data;
  ValueSource Source = ValueSource::StaticValue;

  const std::string& StringValue() const { return data; }
  // "true"/"1"/"yes"/"on" (any case) are true, "false"/"0"/"no"/"off"/"" false; other text throws.
  bool BooleanValue() const;
  // Whole text as a number, or std::invalid_argument.
  long long LongValue() const;
  double DoubleValue() const;
};

struct ConfigInfo {
  FetchStatus LastFetchStatus = FetchStatus::Success;  // the service reports success until a fetch says else
  FetchFailureReason LastFetchFailureReason = FetchFailureReason::Unknown;
  Engine::DateTime FetchTime;         // of the last successful fetch (1970 when none)
  Engine::DateTime ThrottledEndTime;  // until when fetches are refused (1970 when not throttled)
};

using ConfigDefaults = nlohmann::ordered_map<std::string, nlohmann::json>;

class RemoteConfig {
 public:
  static RemoteConfig& DefaultInstance();

  Task<> FetchAsync(double cacheExpirationSeconds);
  Task<bool> ActivateAsync();
  Task<> SetDefaultsAsync(const ConfigDefaults& defaults);
  ConfigValue GetValue(std::string_view key) const;
  std::vector<std::string> Keys() const;
  ConfigInfo Info() const;

 private:
  RemoteConfig() = default;
};

}  // namespace Vendors::Firebase
