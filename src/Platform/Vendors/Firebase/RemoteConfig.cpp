/*
 * Fetches configuration values as text, holds them until they are activated, and answers lookups
 * from the active set first and the defaults second. FetchAsync posts RunFetch to the completion
 * thread, which applies throttling and the outcome chosen by a test before FetchFromServer loads
 * the document into the fetched set. ActivateAsync then moves that set into the active one, so a
 * fetch alone changes no value a reader sees. One mutex guards the shared Service; it is released
 * while a document is loaded, so readers don't wait for the network.
 */
#include "Platform/Vendors/Firebase/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <mutex>
#include <stdexcept>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Vendors/Firebase/Testing.h"
#include "Platform/Vendors/Firebase/detail/ServerDocument.h"

namespace Vendors::Firebase {
namespace {

double NowEpochSeconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

// Used for the age of the last fetch, because the steady clock doesn't jump when the system time
// is changed.
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Strings are taken without the quotes a JSON dump would add, and null becomes empty text; other
// values keep their JSON form, so true is stored as "true".
std::string DefaultText(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  return Engine::Json::Dump(value);
}

struct Service {
  mutable std::mutex mutex;
  std::map<std::string, std::string> defaults;
  std::map<std::string, std::string> active;
  std::map<std::string, std::string> fetched;
  // Tells a fetch that brought no keys from no fetch at all: the first empties the active set on
  // activation, the second leaves it alone.
  bool hasFetched = false;
  ConfigInfo info;
  double lastSuccessSteady = -1;  // steady clock of the last successful fetch; -1: none

  std::string url;
  Testing::FetchOutcome outcome = Testing::FetchOutcome::Server;
  double throttledUntilEpoch = 0;
  std::vector<std::pair<TaskCompletionSource<>, double>> held;
  std::optional<std::string> serverDocument;
  detail::HttpLimits limits;
  int fetchCount = 0;
};

Service& S() {
  static Service* service = new Service();
  return *service;
}

// Runs on the completion thread: asks the desktop's server, records the outcome, ends the task.
void FetchFromServer(const TaskCompletionSource<>& source, double cacheExpirationSeconds) {
  Service& s = S();
  std::string url;
  std::optional<std::string> document;
  detail::HttpLimits limits;
  {
    std::lock_guard lock(s.mutex);
    // A recent success ends the task without loading anything. With an expiration of 3600 and a
    // success 600 seconds ago the load is skipped; an expiration of 0 forces a load.
    if (cacheExpirationSeconds > 0 && s.lastSuccessSteady >= 0 &&
        SteadySeconds() - s.lastSuccessSteady < cacheExpirationSeconds) {
      s.info.LastFetchStatus = FetchStatus::Success;
      source.SetResult();
      return;
    }
    // The url set in code wins over the stored preference. Document and limits are copied too, so
    // a setter called during the load doesn't affect this fetch.
    url = s.url.empty() ? Engine::PlayerPrefs::GetString(kRemoteConfigUrlPreference) : s.url;
    document = s.serverDocument;
    limits = s.limits;
  }
  detail::ServerAnswer answer =
      document ? detail::ParseServerDocument(*document) : detail::LoadServerDocument(url, limits);
  if (document) answer.origin = "the test server";
  {
    std::lock_guard lock(s.mutex);
    if (answer.ok) {
      s.fetched = std::move(answer.values);
      s.hasFetched = true;
      s.info.LastFetchStatus = FetchStatus::Success;
      s.info.LastFetchFailureReason = FetchFailureReason::Unknown;
      s.info.FetchTime = Engine::DateTime::FromEpochSeconds(NowEpochSeconds());
      s.lastSuccessSteady = SteadySeconds();
    } else {
      // Fetched values, hasFetched and the time of the last success stay as they were, so an
      // earlier fetch can still be activated after a failed one.
      s.info.LastFetchStatus = FetchStatus::Failure;
      s.info.LastFetchFailureReason = FetchFailureReason::Error;
    }
  }
  // The task ends after the outcome is recorded and the lock released, so whoever continues from
  // it finds this fetch in Info().
  if (answer.ok) {
    source.SetResult();
  } else {
    std::string message = "Remote Config fetch from " + answer.origin + " failed: " + answer.error;
    Engine::Log::Warning(message);
    source.SetException(message);
  }
}

void RunFetch(const TaskCompletionSource<>& source, double cacheExpirationSeconds) {
  Service& s = S();
  Testing::FetchOutcome outcome;
  {
    std::lock_guard lock(s.mutex);
    outcome = s.outcome;
    // Throttling is checked before the outcome, so a throttled fetch fails even when a test asked
    // for fetches to be held.
    if (s.throttledUntilEpoch > NowEpochSeconds()) {
      s.info.LastFetchStatus = FetchStatus::Failure;
      s.info.LastFetchFailureReason = FetchFailureReason::Throttled;
      s.info.ThrottledEndTime = Engine::DateTime::FromEpochSeconds(s.throttledUntilEpoch);
      source.SetException("fetch throttled");
      return;
    }
    switch (outcome) {
      case Testing::FetchOutcome::Server:
        break;
      case Testing::FetchOutcome::Hold:
        s.info.LastFetchStatus = FetchStatus::Pending;
        // The expiration is kept with the source because ReleaseHeldFetches needs both to resume
        // the fetch.
        s.held.emplace_back(source, cacheExpirationSeconds);
        return;
      case Testing::FetchOutcome::Cancel:
        s.info.LastFetchStatus = FetchStatus::Failure;
        s.info.LastFetchFailureReason = FetchFailureReason::Unknown;
        source.SetCanceled();
        return;
      case Testing::FetchOutcome::Fault:
        s.info.LastFetchStatus = FetchStatus::Failure;
        s.info.LastFetchFailureReason = FetchFailureReason::Error;
        source.SetException("fetch failed");
        return;
      case Testing::FetchOutcome::FinishPending:
        // The task succeeds while the status says Pending and nothing is stored as fetched, so
        // this fetch gives ActivateAsync nothing to activate.
        s.info.LastFetchStatus = FetchStatus::Pending;
        source.SetResult();
        return;
    }
  }
  FetchFromServer(source, cacheExpirationSeconds);
}

// Ignores case and counts empty text as false. Unrecognized text such as "maybe" returns false and
// leaves out untouched, which BooleanValue turns into an exception.
bool ParseBoolean(const std::string& text, bool& out) {
  std::string lower = text;
  // The lambda takes unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "true" || lower == "1" || lower == "yes" || lower == "on") {
    out = true;
    return true;
  }
  if (lower == "false" || lower == "0" || lower == "no" || lower == "off" || lower.empty()) {
    out = false;
    return true;
  }
  return false;
}

}  // namespace

void SetRemoteConfigUrl(std::string url) {
  std::lock_guard lock(S().mutex);
  S().url = std::move(url);
}

std::string RemoteConfigUrl() {
  std::lock_guard lock(S().mutex);
  return S().url;
}

bool ConfigValue::BooleanValue() const {
  bool value = false;
  if (!ParseBoolean(data, value)) throw std::invalid_argument("\"" + data + "\" is not a boolean");
  return value;
}

long long ConfigValue::LongValue() const {
  long long value = 0;
  auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), value);
  // The whole text must be consumed: "12" gives 12, while "12abc" and "1.5" stop early and throw.
  // A number too large for long long sets ec and throws as well.
  if (ec != std::errc{} || end != data.data() + data.size() || data.empty()) {
    throw std::invalid_argument("\"" + data + "\" is not a whole number");
  }
  return value;
}

double ConfigValue::DoubleValue() const {
  double value = 0;
  // from_chars ignores the locale, so the decimal separator is a point on every machine: "2.5"
  // gives 2.5 and "2,5" throws.
  auto [end, ec] = std::from_chars(data.data(), data.data() + data.size(), value);
  if (ec != std::errc{} || end != data.data() + data.size() || data.empty()) {
    throw std::invalid_argument("\"" + data + "\" is not a number");
  }
  return value;
}

RemoteConfig& RemoteConfig::DefaultInstance() {
  static RemoteConfig* instance = new RemoteConfig();
  return *instance;
}

Task<> RemoteConfig::FetchAsync(double cacheExpirationSeconds) {
  TaskCompletionSource<> source;
  {
    std::lock_guard lock(S().mutex);
    ++S().fetchCount;
  }
  detail::CompletionThread::Post([source, cacheExpirationSeconds] { RunFetch(source, cacheExpirationSeconds); });
  return source.GetTask();
}

// Completes on the calling thread, and answers true only if the values changed. With active {a:1}
// and fetched {a:1} the answer is false, yet the fetched set is used up.
Task<bool> RemoteConfig::ActivateAsync() {
  TaskCompletionSource<bool> source;
  bool activated = false;
  {
    std::lock_guard lock(S().mutex);
    if (S().hasFetched) {
      activated = S().active != S().fetched;
      // Replaces the whole set and doesn't merge, so a key the server dropped falls back to its
      // default. The comparison has to come before this move.
      S().active = std::move(S().fetched);
      S().fetched.clear();
      S().hasFetched = false;
    }
  }
  source.SetResult(activated);
  return source.GetTask();
}

Task<> RemoteConfig::SetDefaultsAsync(const ConfigDefaults& defaults) {
  std::map<std::string, std::string> texts;
  // Converted on the calling thread, so the job doesn't refer to the caller's map. The new
  // defaults become visible when the job runs, not when this call returns.
  for (const auto& [key, value] : defaults) texts[key] = DefaultText(value);
  TaskCompletionSource<> source;
  detail::CompletionThread::Post([source, texts = std::move(texts)]() mutable {
    {
      // Merged by key, later wins: the SDK's own component and the store each register a set, and neither
      // may wipe the other's keys.
      std::lock_guard lock(S().mutex);
      for (auto& [key, text] : texts) S().defaults[key] = std::move(text);
    }
    source.SetResult();
  });
  return source.GetTask();
}

// A key in neither set gives a default-constructed ConfigValue and no error. The text is copied,
// so the answer stays valid after a later activation.
ConfigValue RemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard lock(S().mutex);
  std::string k(key);
  if (auto it = S().active.find(k); it != S().active.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = S().defaults.find(k); it != S().defaults.end()) return {it->second, ValueSource::DefaultValue};
  return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
  std::lock_guard lock(S().mutex);
  std::vector<std::string> keys;
  for (const auto& [k, v] : S().active) keys.push_back(k);
  // Skips keys already listed: active {b} and defaults {a, b} give b, then a, which the sort puts
  // in order.
  for (const auto& [k, v] : S().defaults)
    if (!S().active.count(k)) keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  return keys;
}

ConfigInfo RemoteConfig::Info() const {
  std::lock_guard lock(S().mutex);
  return S().info;
}

namespace Testing {

// Testing::Reset waits for the completion thread before calling this, so a fetch in progress can't
// store its values after the clearing.
void ResetRemoteConfig() {
  std::lock_guard lock(S().mutex);
  Service& s = S();
  s.defaults.clear();
  s.active.clear();
  s.fetched.clear();
  s.hasFetched = false;
  s.info = ConfigInfo{};
  s.lastSuccessSteady = -1;
  s.url.clear();
  s.outcome = FetchOutcome::Server;
  s.throttledUntilEpoch = 0;
  s.held.clear();  // their tasks stay pending for ever, as a fetch that never answers
  s.serverDocument.reset();
  s.limits = detail::HttpLimits{};
  s.fetchCount = 0;
}

void SetFetchOutcome(FetchOutcome outcome) {
  std::lock_guard lock(S().mutex);
  S().outcome = outcome;
}

void ThrottleFor(double seconds) {
  std::lock_guard lock(S().mutex);
  // Zero or less lifts the throttle.
  S().throttledUntilEpoch = seconds > 0 ? NowEpochSeconds() + seconds : 0;
}

int HeldFetchCount() {
  std::lock_guard lock(S().mutex);
  return static_cast<int>(S().held.size());
}

// The swap empties the list under the lock, so no fetch is released twice. The jobs go straight to
// FetchFromServer, past RunFetch, since an outcome still set to Hold would capture them again.
void ReleaseHeldFetches() {
  std::vector<std::pair<TaskCompletionSource<>, double>> held;
  {
    std::lock_guard lock(S().mutex);
    held.swap(S().held);
  }
  for (auto& [source, expiration] : held) {
    detail::CompletionThread::Post([source, expiration] { FetchFromServer(source, expiration); });
  }
}

// With a text set, fetches parse it and the url is not used; nullopt returns them to the url.
void SetServerDocument(std::optional<std::string> text) {
  std::lock_guard lock(S().mutex);
  S().serverDocument = std::move(text);
}

void SetHttpLimits(double timeoutSeconds, std::size_t maxBytes) {
  std::lock_guard lock(S().mutex);
  S().limits = detail::HttpLimits{timeoutSeconds, maxBytes};
}

// Counts calls of FetchAsync since the last reset, including those that end up throttled, held or
// answered by the recent-success check.
int FetchCount() {
  std::lock_guard lock(S().mutex);
  return S().fetchCount;
}

}  // namespace Testing
}  // namespace Vendors::Firebase
