#pragma once
// AdAdapter — base of the SDK ad runtime's adapters, one per ad network, attached to the ad manager's object
// (KorvelSDK::Runtime::Ad::Base). An adapter serves the formats its adTypes declares.
//
//   Initialize(settings)   stores the settings, then Initialize()
//   IsLoaded               the adapter is initialised
//   IsSupported(type)      every bit of type is in adTypes
//   OnInitSuccess()        raises EventToCallAfterInit once, then forgets its listeners
//   WaitInitAndCall(fn)    fn now when initialised, else after OnInitSuccess
//   IsAdShowed(type)       Banner / Interstitial / Rewarded showing flags; false for any other type
//   Network()              the network this adapter stands for
// The network operations are virtual and do nothing here; Preload logs "No preload set".
#include <functional>
#include <memory>
#include <string>

#include "AdRuntime/Settings/AdSettings.h"
#include "AdRuntime/Types/AdTypes.h"
#include "Platform/Engine/Component.h"
#include "Platform/UI/Event.h"

namespace KorvelSDK::Runtime::Ad::Base {

using Types::AdNetworkType;
using Types::AdPosition;
using Types::AdType;
using Types::AdTypes;
using Types::GdkReward;

class AdAdapter : public Engine::Component {
 public:
  std::shared_ptr<const Settings::AdSettings> AdSettings;
  AdTypes adTypes = AdTypes::All;
  bool IsLoaded = false;
  bool IsAppOpenShowed = false, IsBannerShowed = false, IsInterstitialShowed = false, IsRewardedShowed = false;
  Engine::UI::Event<bool, AdNetworkType> OnInitializedEvent;
  Engine::UI::Event<> EventToCallAfterInit;

  virtual AdNetworkType Network() const = 0;

  virtual bool CanShowBanner() const;
  virtual bool CanShowCollapsibleBanner() const;
  virtual bool CanShowNativeBanner() const;
  virtual void Initialize(std::shared_ptr<const Settings::AdSettings> settings);
  virtual void Initialize() = 0;
  virtual void DestroyBanner(AdPosition) {}
  virtual void ShowBanner(AdPosition, bool /*isCollapsible*/, const std::string& /*placementName*/) {}
  virtual void HideBanner(AdPosition) {}
  virtual void LoadInterstitial(bool /*preloadNexAd*/) {}
  virtual void ShowInterstitial() {}
  virtual void DestroyInterstitial() {}
  virtual void LoadNativeBanner() {}
  virtual void LoadNativeFullscreen() {}
  virtual void ShowNativeFullscreen() {}
  virtual void HideNativeFullscreen() {}
  virtual void LoadRewardedVideo() {}
  virtual void ShowRewardedVideo(std::function<void(bool, const GdkReward&)> /*onResponse*/) {}
  virtual void Preload();
  virtual void LoadAndInitAppOpen() {}
  virtual void ShowOpenAd() {}

  bool IsSupported(AdTypes type) const { return Types::HasAll(adTypes, type); }
  void OnInitSuccess();
  bool IsAdShowed(AdType type) const;
  bool IsEditor() const;
  void WaitInitAndCall(std::function<void()> callback);
};

}  // namespace KorvelSDK::Runtime::Ad::Base
