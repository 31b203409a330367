/*
 * Wraps platform ad clients in ad objects with callbacks. A load asks the process-wide factory for
 * a client, subscribes to its answers and starts it; success hands the client to a new ad object,
 * which forwards the client's later events to its own. Answers and events from clients pass
 * through RaiseAction, which runs them in place or posts them to the recorded main thread. The
 * factory, the main thread and its dispatcher are shared state behind one mutex.
 */
#include "AdRuntime/AdmobNative/Api.h"

#include <map>
#include <mutex>

#include "AdRuntime/AdmobNative/Factories.h"
#include "Foundation/Dispatcher.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Runtime.h"

namespace KorvelSDK::Runtime::Ad::AdmobNative::Api {
namespace {

// State shared by the whole process; mutex guards the other fields. The mutex is not recursive, so
// code that holds it must not call back into functions that lock it.
struct Process {
  std::mutex mutex;
  std::map<std::string, std::function<std::shared_ptr<IClientFactory>()>> types;
  std::shared_ptr<IClientFactory> factory;
  std::unique_ptr<MobileAds> instance;
  // Says whether main has been recorded; until then RaiseAction runs everything in place.
  bool haveMain = false;
  std::thread::id main;
  Korvel::Dispatcher* dispatcher = nullptr;
};

// Built on first use, so static initialisers in other sources can call it in any order, and never
// deleted, so it still exists during static destruction. Only the Android and editor factories are
// registered here; the iOS type has to come through RegisterClientFactoryType.
Process& P() {
  static Process* p = [] {
    auto* process = new Process();
    process->types[MobileAds::kAndroidFactoryType] = Factories::MakeAndroidClientFactory;
    process->types[MobileAds::kEditorFactoryType] = Factories::MakeEditorClientFactory;
    return process;
  }();
  return *p;
}

// Initialising this constant registers the reset hook before main runs; the value itself is not
// read here.
const int kReset =
    Engine::Runtime::AddResetHook("Native-ad API", Engine::Runtime::kResetServices, [] { MobileAds::ResetForTests(); });

AdError ErrorOf(const AdErrorClient& e) { return AdError{e.code, e.message}; }

// Shared body of both Load functions. The order matters: create the native ad, subscribe, then
// LoadAd, so that an answer raised from inside LoadAd still finds its listeners.
template <class Ad, class Client>
void LoadWith(std::shared_ptr<Client> client, void (Client::*create)(), const std::string& adUnitId,
              const AdRequest& request, typename Ad::LoadCallback adLoadCallback) {
  if (!adLoadCallback) {
    Engine::Log::Error("adLoadCallback is null. No ad was loaded.");
    return;
  }
  if (!client) {
    adLoadCallback(nullptr, LoadAdError{{0, "no native-ad client on this platform"}});
    // This failure is reported directly, on the caller's thread and before Load returns, not
    // through RaiseAction.
    return;
  }
  ((*client).*create)();
  // Both answers are one-shot. Until one arrives the pending load keeps the client; the answer lets go.
  auto keep = std::make_shared<std::shared_ptr<Client>>(client);
  auto mutex = std::make_shared<std::mutex>();
  // The first answer takes the client out of keep; a later one gets null and is ignored, so
  // adLoadCallback runs at most once for them. The listeners belong to the client and hold keep,
  // which holds the client: a cycle that lasts until this move empties keep. The mutex covers
  // answers that arrive on different threads.
  auto take = [keep, mutex] {
    std::lock_guard lock(*mutex);
    std::shared_ptr<Client> held = std::move(*keep);
    *keep = nullptr;
    return held;
  };
  client->OnAdLoaded.Add([take, adLoadCallback] {
    std::shared_ptr<Client> held = take();
    if (!held) return;
    // The ad object takes over the client and subscribes to its events here, before the callback
    // may be posted to another thread.
    auto ad = std::make_shared<Ad>(held);
    MobileAds::RaiseAction([ad, adLoadCallback] { adLoadCallback(ad, std::nullopt); });
  });
  client->OnAdFailedToLoad.Add([take, adLoadCallback](const AdErrorClient& e) {
    if (!take()) return;
    LoadAdError error;
    error.code = e.code;
    error.message = e.message;
    MobileAds::RaiseAction([error, adLoadCallback] { adLoadCallback(nullptr, error); });
  });
  client->LoadAd(adUnitId, request);
}

}  // namespace

// ---- MobileAds ----

MobileAds::MobileAds() {
  std::shared_ptr<IClientFactory> factory = GetClientFactory();
  client = factory ? factory->MobileAdsInstance() : nullptr;
}

MobileAds& MobileAds::Instance() {
  GetClientFactory();  // chosen before the lock below: the constructor asks for it too
  std::lock_guard lock(P().mutex);
  if (!P().instance) P().instance.reset(new MobileAds());
  return *P().instance;
}

void MobileAds::Initialize(std::function<void(const Common::InitializationStatusClient&)> initCompleteAction) {
  MobileAds& ads = Instance();
  // Without a client nothing is started and initCompleteAction is not called.
  if (!ads.client) return;
  ads.client->Initialize([initCompleteAction](const Common::InitializationStatusClient& status) {
    if (initCompleteAction) RaiseAction([initCompleteAction, status] { initCompleteAction(status); });
  });
}

// Returns the cached factory, or makes one for the platform. make runs outside the lock, so it may
// itself call MobileAds. Two threads can therefore both make a factory; the first one stored wins
// and both callers get that one.
std::shared_ptr<IClientFactory> MobileAds::GetClientFactory() {
  std::function<std::shared_ptr<IClientFactory>()> make;
  std::string type;
  {
    std::lock_guard lock(P().mutex);
    if (P().factory) return P().factory;
    const auto platform = Engine::Application::platform();
    // Every platform other than Android and iPhone, desktop players included, falls to the editor
    // type.
    type = platform == Engine::RuntimePlatform::Android        ? kAndroidFactoryType
           : platform == Engine::RuntimePlatform::IPhonePlayer ? kIOSFactoryType
                                                               : kEditorFactoryType;
    auto it = P().types.find(type);
    if (it != P().types.end()) make = it->second;
  }
  if (!make) {
    Engine::Log::Error("MobileAds: no client factory of type " + type);
    return nullptr;
  }
  std::shared_ptr<IClientFactory> factory = make();
  std::lock_guard lock(P().mutex);
  if (!P().factory) P().factory = factory;
  return P().factory;
}

// Replaces any earlier maker of the same name. It has no effect on a factory already cached, so
// register before the first use or after ResetForTests.
void MobileAds::RegisterClientFactoryType(const std::string& typeName,
                                          std::function<std::shared_ptr<IClientFactory>()> make) {
  std::lock_guard lock(P().mutex);
  P().types[typeName] = std::move(make);
}

// Call it on the thread that should receive ad events: both the thread id and the dispatcher are
// taken from the caller.
void MobileAds::SetUnityMainThreadSynchronizationContext() {
  std::lock_guard lock(P().mutex);
  P().haveMain = true;
  P().main = std::this_thread::get_id();
  P().dispatcher = Korvel::Dispatcher::Current();
}

// Posting needs all four: the flag on, a main thread recorded, a dispatcher, and a caller on
// another thread. In every other case the action has finished by the time this returns.
void MobileAds::RaiseAction(std::function<void()> action) {
  if (!action) return;
  Korvel::Dispatcher* dispatcher = nullptr;
  bool post = false;
  {
    std::lock_guard lock(P().mutex);
    post = RaiseAdEventsOnUnityMainThread && P().haveMain && P().dispatcher && std::this_thread::get_id() != P().main;
    dispatcher = P().dispatcher;
  }
  // The lock is already released here, because the action may call back into MobileAds and lock
  // the mutex again.
  if (post) {
    dispatcher->BeginInvoke(std::move(action));
  } else {
    action();
  }
}

void MobileAds::ResetForTests() {
  // Declared before the lock so that it is destroyed after it: the old instance is deleted with
  // the mutex free. Registered factory types are kept across a reset.
  std::unique_ptr<MobileAds> gone;
  std::lock_guard lock(P().mutex);
  P().factory = nullptr;
  gone = std::move(P().instance);
  P().haveMain = false;
  P().dispatcher = nullptr;
  RaiseAdEventsOnUnityMainThread = false;
}

// ---- the ad objects ----

namespace detail {

template <class Client>
NativeAdObject<Client>::NativeAdObject(std::shared_ptr<Client> client) : _client(std::move(client)) {
  _canShowAd = true;
  if (!_client) return;
  // The ad object lives as long as its owner holds it; an event after that finds nothing to raise.
  auto* self = this;
  // A token that marks the object as alive. Listeners stay on the client, which can outlive this
  // object, so they carry only a weak reference to the token.
  auto life = std::make_shared<int>(0);
  life_ = life;
  std::weak_ptr<int> alive = life;
  // The token is checked when the action runs, not when the event arrives, so an event still
  // queued when the object goes away is dropped.
  auto raise = [alive, self](auto fn) {
    MobileAds::RaiseAction([alive, self, fn] {
      if (alive.lock()) fn(*self);
    });
  };
  _client->OnAdClicked.Add([raise] { raise([](NativeAdObject& a) { a.OnAdClicked.Invoke(); }); });
  _client->OnAdDidDismissFullScreenContent.Add(
      [raise] { raise([](NativeAdObject& a) { a.OnAdFullScreenContentClosed.Invoke(); }); });
  _client->OnAdDidPresentFullScreenContent.Add(
      [raise] { raise([](NativeAdObject& a) { a.OnAdFullScreenContentOpened.Invoke(); }); });
  _client->OnAdDidRecordImpression.Add(
      [raise] { raise([](NativeAdObject& a) { a.OnAdImpressionRecorded.Invoke(); }); });
  _client->OnAdFailedToPresentFullScreenContent.Add([raise](const AdErrorClient& e) {
    // Copied by value because a posted action can run after the client's reference e has ended.
    const AdError error = ErrorOf(e);
    raise([error](NativeAdObject& a) { a.OnAdFullScreenContentFailed.Invoke(error); });
  });
  _client->OnPaidEvent.Add([raise](const AdValue& v) { raise([v](NativeAdObject& a) { a.OnAdPaid.Invoke(v); }); });
}

template <class Client>
void NativeAdObject<Client>::Show() {
  if (!CanShowAd()) return;
  // Cleared before the client is called, so code that runs during Show already sees the ad as
  // used.
  _canShowAd = false;
  _client->Show();
}

template <class Client>
std::optional<std::string> NativeAdObject<Client>::GetAdUnitID() const {
  if (!_client) return std::nullopt;
  return _client->GetAdUnitID();
}

// Empty when there is no client or the client has no response yet; otherwise a copy of its two
// fields, which stays valid after the ad is gone.
template <class Client>
std::optional<ResponseInfo> NativeAdObject<Client>::GetResponseInfo() const {
  if (!_client) return std::nullopt;
  std::shared_ptr<Common::ResponseInfoClient> info = _client->GetResponseInfoClient();
  if (!info) return std::nullopt;
  return ResponseInfo{info->responseId, info->mediationAdapterClassName};
}

// The member bodies are in this source, so each client type used elsewhere needs its instantiation
// here, or linking fails.
template class NativeAdObject<Common::INativeBannerClient>;
template class NativeAdObject<Common::INativeFullClient>;

}  // namespace detail

bool NativeBanner::IsAdAvailable(const std::string& adUnitId) {
  if (adUnitId.empty()) {
    Engine::Log::Error("adUnitId cannot be null or empty.");
    return false;
  }
  // The question goes to a client requested from the factory for this call, not to one held by an
  // ad object. No factory means false.
  std::shared_ptr<IClientFactory> factory = MobileAds::GetClientFactory();
  return factory && factory->BuildNativeBannerClient()->IsAdAvailable(adUnitId);
}

void NativeBanner::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback adLoadCallback) {
  // With no callback the factory is not even chosen; LoadWith then logs the error and stops. With
  // a callback but no factory, the null client turns into an error with code 0.
  std::shared_ptr<IClientFactory> factory = adLoadCallback ? MobileAds::GetClientFactory() : nullptr;
  LoadWith<NativeBanner, Common::INativeBannerClient>(factory ? factory->BuildNativeBannerClient() : nullptr,
                                                      &Common::INativeBannerClient::CreateNativeBanner, adUnitId,
                                                      request, std::move(adLoadCallback));
}

void NativeBanner::Destroy() {
  // Cleared even without a client. The object keeps its client afterwards, so its ad unit id can
  // still be asked for.
  _canShowAd = false;
  if (_client) _client->DestroyNativeBanner();
}

bool NativeFull::IsAdAvailable(const std::string& adUnitId) {
  if (adUnitId.empty()) {
    Engine::Log::Error("adUnitId cannot be null or empty.");
    return false;
  }
  std::shared_ptr<IClientFactory> factory = MobileAds::GetClientFactory();
  return factory && factory->BuildNativeFullClient()->IsAdAvailable(adUnitId);
}

// Same path as NativeBanner::Load, with the fullscreen client and its own create step.
void NativeFull::Load(const std::string& adUnitId, const AdRequest& request, LoadCallback adLoadCallback) {
  std::shared_ptr<IClientFactory> factory = adLoadCallback ? MobileAds::GetClientFactory() : nullptr;
  LoadWith<NativeFull, Common::INativeFullClient>(factory ? factory->BuildNativeFullClient() : nullptr,
                                                  &Common::INativeFullClient::CreateNativeFull, adUnitId, request,
                                                  std::move(adLoadCallback));
}

void NativeFull::Destroy() {
  _canShowAd = false;
  if (_client) _client->DestroyNativeFull();
}

}  // namespace KorvelSDK::Runtime::Ad::AdmobNative::Api
