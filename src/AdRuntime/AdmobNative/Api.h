#pragma once
// KorvelApi — native AdMob ads in the style of the Google Mobile Ads API. The game drives native ads
// through CompatAdsManager and the plugin clients instead; this is the SDK's public face for them.
//
//   MobileAds::Instance()           the singleton (its client from the factory's MobileAdsInstance())
//   MobileAds::GetClientFactory()   the platform's factory, found by type name on first use (Android:
//                                   kAndroidFactoryType, iOS: kIOSFactoryType, else kEditorFactoryType);
//                                   null, logged, when no such type is registered
//   MobileAds::RegisterClientFactoryType(name, make)   a factory type the lookup can find; the Android and
//                                   editor ones are built in
//   MobileAds::SetUnityMainThreadSynchronizationContext()   frame thread, once: remembers it and its queue
//   MobileAds::RaiseAdEventsOnUnityMainThread   events raised from another thread then run in a coming frame
//   MobileAds::RaiseAction(action)  as above; at once otherwise; a missing action is ignored
//   NativeBanner / NativeFull:
//     static IsAdAvailable(id)      an empty id logs "adUnitId cannot be null or empty." and is false
//     static Load(id, request, callback(ad, error))   a missing callback logs "adLoadCallback is null. No ad
//                                   was loaded."; the callback gets the ad or a load error (RaiseAction)
//     CanShowAd(), Show() (once per ad), Destroy(), GetAdUnitID(), GetResponseInfo()
//     events OnAdPaid, OnAdClicked, OnAdImpressionRecorded, OnAdFullScreenContentOpened,
//     OnAdFullScreenContentClosed, OnAdFullScreenContentFailed (all through RaiseAction)
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "AdRuntime/AdmobNative/Common.h"

namespace KorvelSDK::Runtime::Ad::AdmobNative::Api {

using Common::AdErrorClient;
using Common::AdRequest;
using Common::AdValue;
using Common::ClientEvent;
using Common::IClientFactory;
using Common::IMobileAdsClient;

struct AdError {
  int code = 0;
  std::string message;
};
struct LoadAdError : AdError {};
struct ResponseInfo {
  std::string responseId;
  std::string mediationAdapterClassName;
};

class MobileAds {
 public:
  static constexpr const char* kAndroidFactoryType = "Korvel.GoogleMobileAdsClientFactory,KorvelAndroid";
  static constexpr const char* kIOSFactoryType = "Korvel.GoogleMobileAdsClientFactory,KorvelIOS";
  static constexpr const char* kEditorFactoryType = "Korvel.GoogleMobileAdsClientFactory,KorvelEditor";

  std::shared_ptr<IMobileAdsClient> client;

  static MobileAds& Instance();
  static void Initialize(std::function<void(const Common::InitializationStatusClient&)> initCompleteAction);
  static std::shared_ptr<IClientFactory> GetClientFactory();
  static void RegisterClientFactoryType(const std::string& typeName,
                                        std::function<std::shared_ptr<IClientFactory>()> make);
  static void SetUnityMainThreadSynchronizationContext();
  static void RaiseAction(std::function<void()> action);
  static inline std::atomic<bool> RaiseAdEventsOnUnityMainThread{false};

  // Tests: forget the chosen factory, the singleton and the captured thread (registered types stay).
  static void ResetForTests();

 private:
  MobileAds();
};

namespace detail {
template <class Client>
class NativeAdObject;
}

class NativeBanner;
class NativeFull;

namespace detail {

// What NativeBanner and NativeFull share: one loaded plugin object, shown at most once.
template <class Client>
class NativeAdObject {
 public:
  ClientEvent<const AdValue&> OnAdPaid;
  ClientEvent<> OnAdClicked;
  ClientEvent<> OnAdImpressionRecorded;
  ClientEvent<> OnAdFullScreenContentOpened;
  ClientEvent<> OnAdFullScreenContentClosed;
  ClientEvent<const AdError&> OnAdFullScreenContentFailed;

  explicit NativeAdObject(std::shared_ptr<Client> client);
  virtual ~NativeAdObject() = default;
  bool CanShowAd() const { return _client && _canShowAd; }
  void Show();
  std::optional<std::string> GetAdUnitID() const;
  std::optional<ResponseInfo> GetResponseInfo() const;

 protected:
  std::shared_ptr<Client> _client;
  std::atomic<bool> _canShowAd{false};
  std::shared_ptr<int> life_;  // events raised after the ad is gone find it expired
};

}  // namespace detail

class NativeBanner : public detail::NativeAdObject<Common::INativeBannerClient> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<NativeBanner>, std::optional<LoadAdError>)>;
  using NativeAdObject::NativeAdObject;
  static bool IsAdAvailable(const std::string& adUnitId);
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback adLoadCallback);
  void Destroy();
};

class NativeFull : public detail::NativeAdObject<Common::INativeFullClient> {
 public:
  using LoadCallback = std::function<void(std::shared_ptr<NativeFull>, std::optional<LoadAdError>)>;
  using NativeAdObject::NativeAdObject;
  static bool IsAdAvailable(const std::string& adUnitId);
  static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback adLoadCallback);
  void Destroy();
};

}  // namespace KorvelSDK::Runtime::Ad::AdmobNative::Api
