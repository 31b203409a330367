/*
 * Fetches remote configuration from Firebase, then registers the SDK's own default values, and
 * offers typed reads by key. Start snapshots five records and the callback into a shared State and
 * passes the fetch to the start-up gate. When the fetch ends, OnFetched logs the outcome,
 * activates the values on success and goes on to SetDefaults in every case. AddData can still add
 * entries until SetDefaults raises the loaded flag under the same lock.
 */
#include "Analytics/Sdk/RemoteConfig.h"

#include <atomic>
#include <mutex>

#include "Analytics/Sdk/KorvelLogger.h"
#include "FirebaseServices/FirebaseInstance.h"
#include "Platform/Engine/Log.h"

namespace KorvelSDK::Runtime::RemoteConfig {
namespace {

namespace Firebase = Vendors::Firebase;
using KorvelDebug::KorvelLogger;

Firebase::RemoteConfig& Service() { return Firebase::RemoteConfig::DefaultInstance(); }

}  // namespace

// What the completions touch: the default records as they were when the component started, the additional
// data that AddData may still change from the frame thread (behind `mutex`), and the loaded flag.
struct RemoteConfig::State {
  std::mutex mutex;
  std::map<std::string, nlohmann::json> additionalData;
  Firebase::ConfigDefaults records;
  std::function<void()> onSetDefaultValues;
  std::atomic<bool> isLoaded{false};

  Firebase::ConfigDefaults DefaultData() {
    // The records need no lock here: Start fills them before the fetch is requested, and the
    // completions only read them. Additional data is laid on top, so an entry under "GameRemote"
    // replaces that record's text.
    Firebase::ConfigDefaults map = records;
    std::lock_guard lock(mutex);
    for (const auto& [key, value] : additionalData) map[key] = value;
    return map;
  }
};

namespace {

// Completion thread: the defaults registered once the fetch was handled.
void SetDefaults(const std::shared_ptr<RemoteConfig::State>& state) {
  // Called before the lock is taken, because std::mutex is not recursive: the callback may call
  // AddData, and what it adds still gets into the map below.
  if (state->onSetDefaultValues) state->onSetDefaultValues();
  // The map is taken and the flag set under one lock: an AddData either makes it into this map or is refused.
  Firebase::ConfigDefaults map = state->records;
  {
    std::lock_guard lock(state->mutex);
    for (const auto& [key, value] : state->additionalData) map[key] = value;
    state->isLoaded.store(true, std::memory_order_release);
  }
  Service().SetDefaultsAsync(map).ContinueWith(
      [](const Firebase::Task<>&) { KorvelLogger::Log(Service().GetValue("gdk_string_test").StringValue()); });
}

// Completion thread: the fetch task has ended.
void OnFetched(const std::shared_ptr<RemoteConfig::State>& state, const Firebase::Task<>& task) {
  // A cancelled or faulted task is only logged. The status switch and the registration of defaults
  // still follow, so a failed fetch does not leave the component without defaults.
  if (task.IsCanceled()) {
    KorvelLogger::LogWarning("Task was canceled.");
  } else if (task.IsFaulted()) {
    KorvelLogger::LogWarning("Task was-faulted: " + task.ErrorMessage());
  } else {
    KorvelLogger::LogInfo("Task was successfully.");
  }
  const Firebase::ConfigInfo info = Service().Info();
  switch (info.LastFetchStatus) {
    case Firebase::FetchStatus::Pending:
      KorvelLogger::LogWarning("Latest Fetch call still pending.");
      break;
    case Firebase::FetchStatus::Failure:
      if (info.LastFetchFailureReason == Firebase::FetchFailureReason::Throttled) {
        KorvelLogger::LogWarning(Engine::Log::Format("Fetch throttled until {0}", info.ThrottledEndTime.ToIsoString()));
      } else {
        KorvelLogger::LogWarning("Fetch failed for unknown reason");
      }
      break;
    case Firebase::FetchStatus::Success:
      // Activation is started here, ahead of SetDefaults, and the completion thread blocks on the
      // wait.
      Service().ActivateAsync().Wait(5.0);
      KorvelLogger::LogInfo(Engine::Log::Format("Remote data loaded at {0}", info.FetchTime.ToIsoString()));
      break;
  }
  SetDefaults(state);
}

// Callers name T explicitly because it cannot be deduced from a lambda. Exceptions derived from
// std::exception, from the lookup or the conversion, end in the fallback: GetLong then answers 0.
template <class T>
T Read(const std::string& key, T fallback, T (*convert)(const Firebase::ConfigValue&)) {
  try {
    return convert(Service().GetValue(key));
  } catch (const std::exception& e) {
    KorvelLogger::LogError("Failed to load remote data: " + std::string(e.what()));
    return fallback;
  }
}

}  // namespace

RemoteConfig::RemoteConfig() : state_(std::make_shared<State>()) {}

// The acquire load pairs with the release store in SetDefaults, so a thread that sees true also
// sees the writes made before it.
bool RemoteConfig::IsLoaded() const { return state_->isLoaded.load(std::memory_order_acquire); }

void RemoteConfig::Start() {
  // The five records the SDK registers, as authored when the component starts.
  const auto& d = defaultRemoteConfigData;
  for (const DataTypes::BaseRemoteConfigDataType* record :
       std::initializer_list<const DataTypes::BaseRemoteConfigDataType*>{
           &d.dailyRewardConfig, &d.firebaseConfig, &d.iapConfig, &d.gameRemote, &d.itemInGameConfig}) {
    // Each record becomes one entry of key and JSON text; gameRemote, for instance, is stored
    // under "GameRemote". Areas not in this list get no default from here.
    auto [key, value] = record->GetDictionaryItem();
    state_->records[key] = std::move(value);
  }
  // This is a copy, so assigning OnSetDefaultValues after this point has no effect on the
  // completions.
  state_->onSetDefaultValues = OnSetDefaultValues;
  std::shared_ptr<State> state = state_;
  Korvel::FirebaseService::FirebaseInstance::CheckAndTryInit([state] {
    Service().FetchAsync(0).ContinueWith([state](const Firebase::Task<>& task) { OnFetched(state, task); });
  });
}

std::string RemoteConfig::GetString(const std::string& key) const {
  return Read<std::string>(key, "", [](const Firebase::ConfigValue& v) { return v.StringValue(); });
}

long long RemoteConfig::GetLong(const std::string& key) const {
  return Read<long long>(key, 0, [](const Firebase::ConfigValue& v) { return v.LongValue(); });
}

double RemoteConfig::GetDouble(const std::string& key) const {
  return Read<double>(key, 0.0, [](const Firebase::ConfigValue& v) { return v.DoubleValue(); });
}

bool RemoteConfig::GetBoolean(const std::string& key) const {
  return Read<bool>(key, false, [](const Firebase::ConfigValue& v) { return v.BooleanValue(); });
}

void RemoteConfig::AddData(const std::string& key, nlohmann::json value) {
  // The lock covers both the check and the writes. Otherwise SetDefaults could build its map
  // between them, and an accepted entry would be missing from the registered defaults.
  std::lock_guard lock(state_->mutex);
  if (state_->isLoaded.load(std::memory_order_acquire)) {
    KorvelLogger::LogWarning("Remote data already loaded.");
    return;
  }
  remoteConfigData._additionalData[key] = value;
  defaultRemoteConfigData._additionalData[key] = value;
  // This copy is the one the completions read; the two public records are kept in step with it.
  // The value is moved last, after both copies.
  state_->additionalData[key] = std::move(value);
}

Firebase::ConfigDefaults RemoteConfig::GetDefaultData() const { return state_->DefaultData(); }

}  // namespace KorvelSDK::Runtime::RemoteConfig
