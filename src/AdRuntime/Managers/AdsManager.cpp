/*
 * Chooses an adapter for each ad request, forwards the call to it and reports rewarded-ad results
 * to tracking. Adapters arrive through one of the two Init methods, and both fill _primaryAdapter,
 * _secondaryAdapters and the per-network cache. FindAdapter picks from the first two, and the
 * choice is stored in _currentAdapters, where Remembered finds it for later calls on that format.
 * For interstitial and rewarded ads a load must therefore come before a show. The OnRewardedVideo
 * methods run the other way, from ad events back to sound, time scale and the next load.
 */
#include "AdRuntime/Managers/AdsManager.h"

#include "AdRuntime/Adapters/NetworkAdapters.h"
#include "Analytics/Sdk/TrackingManager.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/Time.h"

namespace KorvelSDK::Runtime::Ad::Managers {

using Adapters::AdmobAdapter;
using Adapters::IronSourceAdapter;
using KorvelDebug::KorvelLogger;
using SdkTracking = KorvelSDK::Runtime::Analytics::TrackingManager;

void AdsManager::Awake() {
  KorvelSDK::Runtime::Singleton::SingletonBehaviour<AdsManager>::Awake();
  // If the base step leaves this object no longer alive, the settings are not loaded.
  if (!IsAlive()) return;
  _settings = Settings::AdSettings::Load();
}

void AdsManager::Start() { Init(); }

// ---- set-up ----

void AdsManager::Init() {
  // Without the asset the defaults stand: AdMob as the only adapter.
  const Settings::AdSettings defaults;
  const Settings::AdSettings& settings = _settings ? *_settings : defaults;
  // Leaves before _isInitialized is set, so the manual Init is still accepted afterwards.
  if (settings.setupManually) return;
  // GetAdapter starts a newly made adapter but does not subscribe to its result. The success event
  // below therefore marks the end of set-up, not that the networks have loaded.
  _primaryAdapter = GetAdapter(settings.primaryAdapter);
  for (AdNetworkType network : settings.secondaryAdapters) _secondaryAdapters.emplace_back(GetAdapter(network));
  _isInitialized = true;
  if (!_hasCallInitialized) {
    OnInitSuccessEvent.Invoke();
    _hasCallInitialized = true;
  }
}

void AdsManager::Init(AdAdapter* primaryAdapter, const std::vector<AdAdapter*>& secondaryAdapters) {
  if (_isInitialized) {
    KorvelLogger::LogError("AdsManager already initialized");
    return;
  }
  // Set before the adapters start, because OnAdapterInit stops early while it is false.
  _isInitialized = true;
  if (primaryAdapter) {
    _primaryAdapter = AddAdapter(primaryAdapter);
    _adAdapters[primaryAdapter->Network()] = primaryAdapter;
  }
  for (AdAdapter* adapter : secondaryAdapters) {
    if (!adapter) continue;
    _secondaryAdapters.emplace_back(AddAdapter(adapter));
    // try_emplace keeps an existing entry, whereas the primary above overwrites. If the primary
    // and a secondary share a network, GetAdapter returns the primary for it.
    _adAdapters.try_emplace(adapter->Network(), adapter);
  }
}

AdAdapter* AdsManager::AddAdapter(AdAdapter* adapter) {
  if (!adapter) return nullptr;
  Engine::Ref<AdsManager> self(this);
  // Subscribed before Initialize so that a report raised inside that call is not missed. The
  // listener tests its Ref on each report instead of using a bare this, which would dangle if the
  // adapter outlived the manager.
  adapter->OnInitializedEvent.AddListener([self](bool success, AdNetworkType network) {
    if (self) self->OnAdapterInit(success, network);
  });
  adapter->Initialize(_settings);
  return adapter;
}

void AdsManager::OnAdapterInit(bool success, AdNetworkType network) {
  // Raised before the success test, so listeners hear of failed initialisations too.
  OnAdAdapterEvent.Invoke(network, AdAdapterAction::Initialized);
  if (!success || !_isInitialized) return;
  if (!_primaryAdapter || !_primaryAdapter->IsLoaded) return;
  // With a primary and two secondaries registered, a report gets past here only when all three
  // have IsLoaded set. An empty reference in the list also holds the event back.
  for (const Engine::Ref<AdAdapter>& a : _secondaryAdapters)
    if (!a || !a->IsLoaded) return;
  OnInitSuccessEvent.Invoke();
  _hasCallInitialized = true;
}

AdAdapter* AdsManager::GetAdapter(AdNetworkType networkType) {
  auto cached = _adAdapters.find(networkType);
  // A cached entry whose reference has become empty counts as a miss and is replaced below.
  if (cached != _adAdapters.end() && cached->second) return cached->second.get();
  AdAdapter* adapter = nullptr;
  if (networkType == AdNetworkType::IronSource) {
    adapter = gameObject()->GetComponent<IronSourceAdapter>();
    if (!adapter) {
      adapter = gameObject()->AddComponent<IronSourceAdapter>();
      adapter->Initialize(_settings);
    }
  } else {
    adapter = gameObject()->GetComponent<AdmobAdapter>();
    // An adapter already on the object is used as it stands, without Initialize. Two networks that
    // both map to this class thus share one component, started once and cached under each key.
    if (!adapter) {
      adapter = gameObject()->AddComponent<AdmobAdapter>();
      adapter->Initialize(_settings);
    }
  }
  _adAdapters[networkType] = adapter;
  return adapter;
}

// List order is the priority among secondaries. On null the callers return without a log, unlike
// with Remembered.
AdAdapter* AdsManager::FindAdapter(AdTypes adTypes) const {
  if (_primaryAdapter && _primaryAdapter->IsSupported(adTypes)) return _primaryAdapter.get();
  for (const Engine::Ref<AdAdapter>& a : _secondaryAdapters)
    if (a && a->IsSupported(adTypes)) return a.get();
  return nullptr;
}

AdAdapter* AdsManager::Remembered(AdTypes format, const char* operation) {
  auto it = _currentAdapters.find(format);
  if (it != _currentAdapters.end() && it->second) return it->second.get();
  KorvelLogger::LogWarning(Engine::Log::Format("AdsManager: {0} ignored, no adapter has served {1} yet", operation,
                                               Engine::EnumName(format)));
  return nullptr;
}

// ---- banners ----

void AdsManager::ShowBanner(AdPosition position, bool isCollapsible) {
  if (IsAdsRemovePurchased) return;
  AdAdapter* adapter = FindAdapter(AdTypes::Banner);
  if (!adapter) return;
  adapter->ShowBanner(position, isCollapsible, "");
  _currentAdapters[AdTypes::Banner] = adapter;
}

// There is no purchase check, so a banner already up when ads are removed can still be taken down.
void AdsManager::HideBanner(AdPosition position) {
  if (AdAdapter* adapter = Remembered(AdTypes::Banner, "HideBanner")) adapter->HideBanner(position);
}

void AdsManager::DestroyBanner() {
  if (AdAdapter* adapter = Remembered(AdTypes::Banner, "DestroyBanner")) adapter->DestroyBanner(AdPosition::Bottom);
}

// The adapter is not stored in _currentAdapters, so a banner shown here should be hidden through
// the overload that names the same network.
void AdsManager::ShowBanner(AdNetworkType networkType, AdPosition position, bool isCollapsible, const std::string&) {
  if (IsAdsRemovePurchased) return;
  if (AdAdapter* adapter = GetAdapter(networkType)) adapter->ShowBanner(position, isCollapsible, "");
}

void AdsManager::HideBanner(AdNetworkType networkType, AdPosition position) {
  if (AdAdapter* adapter = GetAdapter(networkType)) adapter->HideBanner(position);
}

void AdsManager::DestroyBanner(AdNetworkType networkType) {
  if (AdAdapter* adapter = GetAdapter(networkType)) adapter->DestroyBanner(AdPosition::Bottom);
}

// ---- interstitials and native ----

void AdsManager::LoadInterstitial(bool preloadNextAd) {
  if (IsAdsRemovePurchased) return;
  AdAdapter* adapter = FindAdapter(AdTypes::Interstitial);
  if (!adapter) return;
  adapter->LoadInterstitial(preloadNextAd);
  _currentAdapters[AdTypes::Interstitial] = adapter;
}

void AdsManager::ShowInterstitial() {
  if (IsAdsRemovePurchased) return;
  if (AdAdapter* adapter = Remembered(AdTypes::Interstitial, "ShowInterstitial")) adapter->ShowInterstitial();
}

void AdsManager::DestroyInterstitial() {
  if (AdAdapter* adapter = Remembered(AdTypes::Interstitial, "DestroyInterstitial")) adapter->DestroyInterstitial();
}

void AdsManager::LoadNativeBanner() {
  if (AdAdapter* adapter = Remembered(AdTypes::Interstitial, "LoadNativeBanner")) adapter->LoadNativeBanner();
}

void AdsManager::ShowNativeFullscreen() {
  if (IsAdsRemovePurchased) return;
  AdAdapter* adapter = FindAdapter(AdTypes::NativeFullscreen);
  if (!adapter) return;
  adapter->ShowNativeFullscreen();
  _currentAdapters[AdTypes::NativeFullscreen] = adapter;
}

void AdsManager::HideNativeFullscreen() {
  if (AdAdapter* adapter = Remembered(AdTypes::NativeFullscreen, "HideNativeFullscreen"))
    adapter->HideNativeFullscreen();
}

// ---- rewarded ----

void AdsManager::LoadReward() {
  if (IsAdsRemovePurchased) return;
  AdAdapter* adapter = FindAdapter(AdTypes::Rewarded);
  if (!adapter) return;
  adapter->LoadRewardedVideo();
  _currentAdapters[AdTypes::Rewarded] = adapter;
}

// onResponse is not called when ads are removed or no adapter has served the format, so a caller
// must not wait for it in those cases.
void AdsManager::ShowRewarded(std::function<void(bool, const GdkReward&)> onResponse) {
  if (IsAdsRemovePurchased) return;
  if (AdAdapter* adapter = Remembered(AdTypes::Rewarded, "ShowRewarded"))
    adapter->ShowRewardedVideo(std::move(onResponse));
}

void AdsManager::OnRewardedVideoOpened(AdNetworkType adNetwork) {
  TrackingAdEvent(adNetwork, "rewarded", "show_success", "");
  Engine::AudioListener::SetVolume(0);
  // Kept for OnRewardedVideoClosed. If the game ran at 0.5 when the ad opened, closing sets 0.5
  // again, whatever the scale became in between.
  _currentTimeScale = static_cast<float>(Engine::Time::timeScale());
}

void AdsManager::OnRewardedVideoFailed(AdNetworkType adNetwork, const std::string& error) {
  TrackingAdEvent(adNetwork, "rewarded", "show_failed", error);
  Engine::AudioListener::SetVolume(1);
  // The next load is requested before OnAdEvent goes out, so its listeners run after the retry has
  // been asked for.
  LoadReward();
  AdActionInfo info;
  info.AdType = AdType::Rewarded;
  info.ActionType = Types::AdActionType::AdLoadFailed;
  info.Message = error;
  OnAdEvent.Invoke(info);
}

void AdsManager::OnRewardedVideoClosed(AdNetworkType adNetwork) {
  TrackingAdEvent(adNetwork, "rewarded", "close", "");
  Engine::AudioListener::SetVolume(1);
  Engine::Time::SetTimeScale(_currentTimeScale);
  LoadReward();
}

void AdsManager::OnRewardedVideoPaid(AdNetworkType source, AdNetworkType adNetwork, double value,
                                     const std::string& placement) {
  const std::string network = Engine::EnumName(adNetwork);
  // The value goes out unconverted and is labelled USD below, so callers must pass US dollars:
  // 0.01 means one cent.
  SdkTracking::TrackAdRevenue(source, value, network, "rewarded", placement);
  SdkTracking::LogEvent("ad_impression", Analytics::TrackingPairs{{"ad_platform", network},
                                                                  {"ad_format", std::string("rewarded")},
                                                                  {"currency", std::string("USD")},
                                                                  {"value", value}});
}

void AdsManager::TrackingAdEvent(AdNetworkType adNetwork, const std::string& adFormat, const std::string& state,
                                 const std::string& reason) {
  // Stands in for a location or play mode that has not been set; an empty reason is sent as it is.
  const std::string none = "none";
  SdkTracking::LogEvent("ads", Analytics::TrackingPairs{{"ad_format", adFormat},
                                                        {"ad_network", std::string(Engine::EnumName(adNetwork))},
                                                        {"type", adFormat},
                                                        {"state", state},
                                                        {"location", SdkTracking::Location().value_or(none)},
                                                        {"level", SdkTracking::Level},
                                                        {"play_mode", SdkTracking::PlayMode.value_or(none)},
                                                        {"reason", reason}});
}

}  // namespace KorvelSDK::Runtime::Ad::Managers
