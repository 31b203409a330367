#include "FirebaseServices/FirebaseRemote.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "FirebaseServices/APIExtention.h"
#include "FirebaseServices/FirebaseInstance.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Vendors/Firebase/Messaging.h"

namespace Korvel::FirebaseService {

namespace Firebase = Vendors::Firebase;

namespace detail {

struct RemoteRecordSet {
#define FIREBASE_REMOTE_SLOT_(Record, live) std::shared_ptr<const Record> live;
  FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_SLOT_)
#undef FIREBASE_REMOTE_SLOT_
};

struct RemoteStoreState {
  RemoteRecordSet defaultRecords;  // written once when the store wakes, then only read
  RemoteRecordSet liveRecords;     // written on the completion thread before IsFirebaseGetDataCompleted
  std::atomic<bool> fetchCompleted{false};
};

}  // namespace detail

namespace {

// The fetch and read steps write to the debug log through one tag, so a developer can grep for them.
void DebugLog(const std::string& text) { Engine::Log::Info(Engine::Log::Format("Tag Korvel log {0}", text)); }

// A remote value can be as large as the server likes; the log gets its head only.
constexpr std::size_t kLoggedTextCap = 2048;

std::string Capped(const std::string& text) {
  if (text.size() <= kLoggedTextCap) return text;
  return text.substr(0, kLoggedTextCap) + Engine::Log::Format("... ({0} bytes in all)", text.size());
}

template <class Record>
void ReadKey(const char* key, std::shared_ptr<const Record>& live) {
  Firebase::ConfigValue value = Firebase::RemoteConfig::DefaultInstance().GetValue(key);
  std::optional<std::string> text = APIExtention::CorrectString(value.StringValue());
  DebugLog(Engine::Log::Format(" FirebaseRemote - key {0}:{1}", key, Capped(text.value_or(""))));
  // An empty value leaves the record it had, quietly, as a key the server does not set; a value that is
  // there but cannot be read says so once. The next keys are read all the same.
  if (!text) return;
  std::string error;
  std::optional<nlohmann::json> json = Engine::Json::Parse(*text, &error);
  Record record;
  if (json && Engine::Json::TryRead(*json, record, &error)) {
    live = std::make_shared<const Record>(std::move(record));
    return;
  }
  Engine::Log::Warning(Engine::Log::Format(
      "FirebaseRemote - key {0} keeps its value: the remote value is not a {0} ({1})", key, Capped(error)));
}

// Runs on the completion thread, once the defaults are registered.
void ReadKeys(detail::RemoteStoreState& state) {
#define FIREBASE_REMOTE_READ_(Record, live) ReadKey<Record>(#Record, state.liveRecords.live);
  FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_READ_)
#undef FIREBASE_REMOTE_READ_
  FirebaseRemote::IsFirebaseGetDataCompleted.store(true, std::memory_order_release);
}

// Runs on the completion thread when the fetch has ended.
void OnFetchEnded(detail::RemoteStoreState& state, const Firebase::Task<>& task) {
  if (task.IsCanceled()) {
    DebugLog("Fetch canceled.");
  } else if (task.IsFaulted()) {
    DebugLog("Fetch encountered an error.");
  } else {
    DebugLog("Fetch completed successfully!");
  }
  Firebase::RemoteConfig& service = Firebase::RemoteConfig::DefaultInstance();
  const Firebase::ConfigInfo info = service.Info();
  switch (info.LastFetchStatus) {
    case Firebase::FetchStatus::Pending:
      DebugLog("Latest Fetch call still pending.");
      break;
    case Firebase::FetchStatus::Failure:
      if (info.LastFetchFailureReason == Firebase::FetchFailureReason::Throttled) {
        DebugLog("Fetch throttled until " + info.ThrottledEndTime.ToIsoString());
      } else if (info.LastFetchFailureReason == Firebase::FetchFailureReason::Error) {
        DebugLog("Fetch failed for unknown reason");
      }
      break;
    case Firebase::FetchStatus::Success:
      service.ActivateAsync().Wait(5.0);
      DebugLog(
          Engine::Log::Format("Remote data loaded and ready (last fetch time {0}).", info.FetchTime.ToIsoString()));
      break;
  }
  state.fetchCompleted.store(true, std::memory_order_release);
}

}  // namespace

FirebaseRemote::FirebaseRemote() : state_(std::make_shared<detail::RemoteStoreState>()) {}
FirebaseRemote::~FirebaseRemote() = default;

#define FIREBASE_REMOTE_GETTER_(Record, live)                                                   \
  const Record& FirebaseRemote::Get##Record() const {                                           \
    if (IsFirebaseGetDataCompleted.load(std::memory_order_acquire) && state_->liveRecords.live) \
      return *state_->liveRecords.live;                                                         \
    return state_->defaultRecords.live ? *state_->defaultRecords.live : live##DF;               \
  }
FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_GETTER_)
#undef FIREBASE_REMOTE_GETTER_

bool FirebaseRemote::IsFirebaseFetchCompleted() const { return state_->fetchCompleted.load(std::memory_order_acquire); }

void FirebaseRemote::Awake() {
  SingletonBehaviour<FirebaseRemote>::Awake();
  if (!IsAlive()) return;
#define FIREBASE_REMOTE_START_(Record, live)                              \
  state_->defaultRecords.live = std::make_shared<const Record>(live##DF); \
  state_->liveRecords.live = state_->defaultRecords.live;
  FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_START_)
#undef FIREBASE_REMOTE_START_
  Engine::Ref<FirebaseRemote> self(this);
  FirebaseInstance::CheckAndTryInit([self] {
    if (self) self->Init();
  });
  StartCoroutine(WaitFetchThenRegisterDefaults());
}

void FirebaseRemote::Init() {
  IsFirebaseInitCompleted.store(true);
  Fetch();
  StartCoroutine(WaitDataThenLogToken());
}

void FirebaseRemote::Fetch() {
  std::shared_ptr<detail::RemoteStoreState> state = state_;
  Firebase::RemoteConfig::DefaultInstance().FetchAsync(0).ContinueWith(
      [state](const Firebase::Task<>& task) { OnFetchEnded(*state, task); });
}

Engine::Routine FirebaseRemote::WaitFetchThenRegisterDefaults() {
  std::shared_ptr<detail::RemoteStoreState> state = state_;
  // The condition holds a plain pointer (the frame keeps `state` alive): GCC 12 destroys the temporary
  // of a co_await operand twice, which only a trivially copyable lambda survives.
  detail::RemoteStoreState* watched = state.get();
  co_await Engine::WaitUntil{[watched] { return watched->fetchCompleted.load(std::memory_order_acquire); }};

  Firebase::ConfigDefaults defaults;
#define FIREBASE_REMOTE_DEFAULT_(Record, live) defaults[#Record] = Engine::Json::ToText(*state->defaultRecords.live);
  FIREBASE_REMOTE_KEYS(FIREBASE_REMOTE_DEFAULT_)
#undef FIREBASE_REMOTE_DEFAULT_
  OnSetDefault.Invoke(defaults);
  Firebase::RemoteConfig::DefaultInstance().SetDefaultsAsync(defaults).ContinueWith(
      [state](const Firebase::Task<>&) { ReadKeys(*state); });
}

Engine::Routine FirebaseRemote::WaitDataThenLogToken() {
  co_await Engine::WaitUntil{[] { return IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }};
  if (!GetFirebaseConfig().LogFirebaseMessagingToken) co_return;
  Firebase::Messaging::GetTokenAsync().ContinueWithOnMainThread([](const Firebase::Task<std::string>& task) {
    Engine::Log::Info("Firebase token async: " + (task.IsCompletedSuccessfully() ? task.Result() : std::string()));
  });
}

void FirebaseRemote::RequestPermissionAsync() {
  Engine::Ref<FirebaseRemote> self(this);
  Firebase::Messaging::RequestPermissionAsync().ContinueWithOnMainThread([self](const Firebase::Task<>& task) {
    Engine::Log::Info("Firebase request permission async: " + Engine::EnumName(task.Status()));
    if (self) self->StartCoroutine(self->WaitDataThenLogToken());
  });
}

void FirebaseRemote::ResetProcessStateForTests() {
  IsFirebaseInitCompleted.store(false);
  IsFirebaseGetDataCompleted.store(false);
  OnSetDefault.Clear();
}

}  // namespace Korvel::FirebaseService

namespace {
const int kReset = Engine::Runtime::AddResetHook("FirebaseRemote", Engine::Runtime::kResetServices, [] {
  Korvel::FirebaseService::FirebaseRemote::ResetProcessStateForTests();
});
}  // namespace
