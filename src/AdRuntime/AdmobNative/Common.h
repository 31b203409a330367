#pragma once
// KorvelCommon — the client side of the native-ad API (Api.h): the interfaces a platform's client factory
// offers, and the template names the native-ad plugin understands.
//
//   NativeTemplateId          banner templates ("compact", "full") and full-screen layouts ("auto",
//                             "portrait", "landscape_1" … "landscape_3")
//   IClientFactory            BuildNativeFullClient(), BuildNativeBannerClient(), MobileAdsInstance()
//   IMobileAdsClient          Initialize(done), DisableMediationInitialization(), SetApplicationVolume(v),
//                             SetApplicationMuted(b), SetiOSAppPauseOnBackground(b), DisableSDKCrashReporting(),
//                             GetDeviceScale(), GetDeviceSafeWidth()
//   INativeBannerClient / INativeFullClient   the events (Add/Remove each), Create…(), IsAdAvailable(id),
//                             LoadAd(id, request), Show(), GetAdUnitID(), GetResponseInfoClient(), Destroy…()
// Events of a client may be raised on the plugin's thread.
#include <functional>
#include <memory>
#include <string>

#include "AdRuntime/NativeAndroid/NativeAdTypes.h"

namespace KorvelSDK::Runtime::Ad::AdmobNative::Common {

using NativeAndroid::AdRequest;
using NativeAndroid::AdValue;
using NativeAndroid::ClientEvent;

struct NativeTemplateId {
  static constexpr const char* BannerCompact = "compact";
  static constexpr const char* BannerFull = "full";
  static constexpr const char* FullScreenAuto = "auto";
  static constexpr const char* FullScreenPortrait = "portrait";
  static constexpr const char* FullScreenLandscape1 = "landscape_1";
  static constexpr const char* FullScreenLandscape2 = "landscape_2";
  static constexpr const char* FullScreenLandscape3 = "landscape_3";
};

struct AdErrorClient {
  int code = 0;
  std::string message;
};

struct ResponseInfoClient {
  std::string responseId;
  std::string mediationAdapterClassName;
};

struct InitializationStatusClient {
  bool ready = true;
};

class IMobileAdsClient {
 public:
  virtual ~IMobileAdsClient() = default;
  virtual void Initialize(std::function<void(const InitializationStatusClient&)> initCompleteAction) = 0;
  virtual void DisableMediationInitialization() = 0;
  virtual void SetApplicationVolume(float volume) = 0;
  virtual void SetApplicationMuted(bool muted) = 0;
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void DisableSDKCrashReporting() = 0;
  virtual float GetDeviceScale() = 0;
  virtual int GetDeviceSafeWidth() = 0;
};

// The events and operations both native clients share.
class INativeAdClient {
 public:
  virtual ~INativeAdClient() = default;
  ClientEvent<> OnAdLoaded;
  ClientEvent<const AdErrorClient&> OnAdFailedToLoad;
  ClientEvent<const AdErrorClient&> OnAdFailedToPresentFullScreenContent;
  ClientEvent<> OnAdDidPresentFullScreenContent;
  ClientEvent<> OnAdDidDismissFullScreenContent;
  ClientEvent<> OnAdDidRecordImpression;
  ClientEvent<> OnAdClicked;
  ClientEvent<const AdValue&> OnPaidEvent;

  virtual bool IsAdAvailable(const std::string& adUnitId) = 0;
  virtual void LoadAd(const std::string& adUnitId, const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual std::string GetAdUnitID() = 0;
  virtual std::shared_ptr<ResponseInfoClient> GetResponseInfoClient() = 0;
};

class INativeBannerClient : public INativeAdClient {
 public:
  virtual void CreateNativeBanner() = 0;
  virtual void DestroyNativeBanner() = 0;
};

class INativeFullClient : public INativeAdClient {
 public:
  virtual void CreateNativeFull() = 0;
  virtual void DestroyNativeFull() = 0;
};

class IClientFactory {
 public:
  virtual ~IClientFactory() = default;
  virtual std::shared_ptr<INativeFullClient> BuildNativeFullClient() = 0;
  virtual std::shared_ptr<INativeBannerClient> BuildNativeBannerClient() = 0;
  virtual std::shared_ptr<IMobileAdsClient> MobileAdsInstance() = 0;
};

}  // namespace KorvelSDK::Runtime::Ad::AdmobNative::Common
