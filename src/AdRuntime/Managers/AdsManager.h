#pragma once
// KorvelSDK::Runtime::Ad::Managers::AdsManager — the SDK's network-independent ad manager (an SDK
// singleton; the splash scene places it under the keep-alive root). Each request goes to the first adapter,
// primary first, whose adTypes hold every bit of the format; the adapter that served a format is remembered
// and later shows, hides and destroys of that format go to it. With IsAdsRemovePurchased every load and show
// is skipped (hides and destroys still run). Not the game's own ad manager: the game's ad code does not use it.
//
// Start-up: when created it loads "KorvelAdSettings"; when its scene starts, Init(): nothing with
// setupManually; else the primary GetAdapter(primaryAdapter), each secondary in order, then OnInitSuccessEvent.
//
//   Init(primary, secondaries)   manual set-up ("AdsManager already initialized" when done before)
//   SetMainAdapter<T>(types) / AddAdapter<T>(types)   generic set-up (errors when already set)
//   AddAdapter(adapter)          subscribe to its initialisation, Initialize(settings), answer it
//   GetAdapter(network)          cached per network; else the object's adapter of that network's class,
//                                made and initialised when the object has none (IronSource → IronSourceAdapter,
//                                any other → AdmobAdapter)
//   FindAdapter(types)           primary when it supports every bit, else the first secondary that does
//   banner, interstitial, native, rewarded operations; OnRewardedVideo... reports; TrackingAdEvent
//
// A show, hide or destroy of a format no adapter has served yet does nothing and says so through the SDK
// logger. Frame thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AdRuntime/Adapters/AdAdapter.h"
#include "AdRuntime/Settings/AdSettings.h"
#include "AdRuntime/Types/AdTypes.h"
#include "Analytics/Sdk/KorvelLogger.h"
#include "Foundation/SdkSingletonBehaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Event.h"

namespace KorvelSDK::Runtime::Ad::Managers {

using Base::AdAdapter;
using Types::AdActionInfo;
using Types::AdAdapterAction;
using Types::AdNetworkType;
using Types::AdPosition;
using Types::AdType;
using Types::AdTypes;
using Types::GdkReward;

// An empty holder the manager keeps (no fields, no operations).
class AdsConfigController {};

class AdsManager : public KorvelSDK::Runtime::Singleton::SingletonBehaviour<AdsManager> {
 public:
  bool IsAdsRemovePurchased = false;
  std::shared_ptr<const Settings::AdSettings> _settings;
  Engine::Ref<AdAdapter> _primaryAdapter;
  std::vector<Engine::Ref<AdAdapter>> _secondaryAdapters;
  Engine::UI::Event<> OnInitSuccessEvent;
  Engine::UI::Event<const AdActionInfo&> OnAdEvent;
  Engine::UI::Event<AdNetworkType, AdAdapterAction> OnAdAdapterEvent;
  Engine::UI::Event<> OnNativeAdHideEvent;
  Engine::UI::Event<AdType> OnNativeBannerShowedEvent;
  Engine::UI::Event<int> OnNativeBannerSizeChangedEvent;
  bool _isInitialized = false;
  bool _hasCallInitialized = false;
  float _currentTimeScale = 1;
  float _lastFullScreenAdShowTime = 0;
  AdsConfigController _adsConfigController;
  bool IsAppOpenLoading = false;
  std::map<AdNetworkType, Engine::Ref<AdAdapter>> _adAdapters;
  std::map<AdTypes, Engine::Ref<AdAdapter>> _currentAdapters;

  void Init();
  void Init(AdAdapter* primaryAdapter, const std::vector<AdAdapter*>& secondaryAdapters);
  template <class T>
  void SetMainAdapter(AdTypes adTypes);
  template <class T>
  void AddAdapter(AdTypes adTypes);
  AdAdapter* AddAdapter(AdAdapter* adapter);
  AdAdapter* GetAdapter(AdNetworkType networkType);
  AdAdapter* FindAdapter(AdTypes adTypes) const;

  void ShowBanner(AdPosition position, bool isCollapsible);
  void HideBanner(AdPosition position);
  void DestroyBanner();
  void ShowBanner(AdNetworkType networkType, AdPosition position, bool isCollapsible, const std::string& placementName);
  void HideBanner(AdNetworkType networkType, AdPosition position);
  void DestroyBanner(AdNetworkType networkType);
  void LoadInterstitial(bool preloadNextAd);
  void ShowInterstitial();
  void DestroyInterstitial();
  void LoadNativeBanner();
  void ShowNativeBanner() {}
  void HideNativeBanner() {}
  void ShowNativeFullscreen();
  void HideNativeFullscreen();
  void LoadReward();
  void ShowRewarded(std::function<void(bool, const GdkReward&)> onResponse);

  void OnRequest(AdNetworkType) {}
  void OnRewardedVideoOpened(AdNetworkType adNetwork);
  void OnRewardedVideoFailed(AdNetworkType adNetwork, const std::string& error);
  void OnRewardedVideoClosed(AdNetworkType adNetwork);
  void OnRewardedVideoPaid(AdNetworkType source, AdNetworkType adNetwork, double value, const std::string& placement);
  void TrackingAdEvent(AdNetworkType adNetwork, const std::string& adFormat, const std::string& state,
                       const std::string& reason);

 protected:
  void Awake() override;
  void Start() override;

 private:
  template <class T>
  T* Obtain();
  void OnAdapterInit(bool success, AdNetworkType network);
  // The adapter that last served the format, or null after logging that there is none.
  AdAdapter* Remembered(AdTypes format, const char* operation);
};

template <class T>
T* AdsManager::Obtain() {
  if (T* found = gameObject()->GetComponent<T>()) return found;
  return gameObject()->AddComponent<T>();
}

template <class T>
void AdsManager::SetMainAdapter(AdTypes adTypes) {
  if (_primaryAdapter) {
    KorvelDebug::KorvelLogger::LogError("Main ad adapter is already set.");
    return;
  }
  T* adapter = Obtain<T>();
  adapter->adTypes = adTypes;
  _primaryAdapter = adapter;
}

template <class T>
void AdsManager::AddAdapter(AdTypes adTypes) {
  for (const Engine::Ref<AdAdapter>& a : _secondaryAdapters) {
    if (a && dynamic_cast<T*>(a.get())) {
      KorvelDebug::KorvelLogger::LogError("Add ad adapter is already set.");
      return;
    }
  }
  T* adapter = Obtain<T>();
  adapter->adTypes = adTypes;
  _secondaryAdapters.emplace_back(adapter);
}

}  // namespace KorvelSDK::Runtime::Ad::Managers
