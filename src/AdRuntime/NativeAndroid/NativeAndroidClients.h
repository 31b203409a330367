#pragma once
// The app-side clients of the Android native-ad plugin (Vendors/NativeAdPlugin): each makes one plugin
// object, forwards calls to it by method name and turns the plugin's callbacks (through a proxy of the
// plugin's callback interface) into events. Events are raised on the thread the plugin calls back on: the
// clients never switch threads and never retry; retries and id rotation belong to their owner.
//
// NativeAndroidBannerClient(adUnitId, position, height, isCollapsible, template, adChoicePosition)
//   LoadAd(adUnitId, request) / LoadAd(request), ShowAd(), ShowAd(isExpanded), HideAd(), DestroyAd(),
//   SetExpanded(b), IsExpanded(), SetCollapseButtonState(b), GetCloseButtonState(), IsShowing()
//   events OnAdLoaded, OnAdFailedToLoad, OnAdFailedToShow, OnAdClosed, OnStateChanged, OnAdShowed
//   (the impression), OnAdClicked, OnPaidEvent
// NativeAndroidFullScreenClient(adUnitId, isManualCountdown, adChoicePosition, countdownTime, layout)
//   LoadAd(adUnitId, request) / LoadAd(request), ShowAd(), StartCountdown(), DestroyAd(), IsShow()
//   events OnAdLoaded, OnAdFailedToLoad, OnAdFailedToShow, OnAdClosed, OnAdShowed (opened), OnAdClicked,
//   OnAdImpression, OnPaidEvent
// BaseNativeAdClient   the callback proxy on its own, with the events common to both
//
// After DestroyAd() a client must not be used again: its owner makes a new one.
#include <memory>
#include <string>

#include "AdRuntime/NativeAndroid/NativeAdTypes.h"
#include "Platform/Vendors/NativeAdPlugin/AndroidJava.h"

namespace KorvelSDK::Runtime::Ad::NativeAndroid {

using Vendors::NativeAdPlugin::JavaArgs;
using Vendors::NativeAdPlugin::JavaObject;
using Vendors::NativeAdPlugin::JavaProxy;
using Vendors::NativeAdPlugin::JavaValue;

class BaseNativeAdClient : public JavaProxy {
 public:
  BaseNativeAdClient();
  ClientEvent<> OnAdLoaded;
  ClientEvent<const AdErrorClientEventArgs&> OnAdFailedToLoad;
  ClientEvent<const AdErrorClientEventArgs&> OnAdFailedToShow;
  ClientEvent<> OnAdClosed;
  ClientEvent<> OnAdShowed;
  ClientEvent<> OnAdClicked;
  ClientEvent<const AdValue&> OnPaidEvent;

  JavaValue Invoke(const std::string& method, const JavaArgs& args) override;
};

class NativeAndroidBannerClient {
 public:
  NativeAndroidBannerClient(const std::string& adUnitId, const std::string& position, int height, bool isCollapsible,
                            const std::string& templateName, int adChoicePosition);

  void LoadAd(const std::string& adUnitId, const AdRequest& request);
  void LoadAd(const AdRequest& request);
  void ShowAd();
  void ShowAd(bool isExpanded);
  void HideAd();
  void DestroyAd();
  void SetExpanded(bool isExpanded);
  bool IsExpanded() const;
  void SetCollapseButtonState(bool isShow);
  bool GetCloseButtonState() const;
  bool IsShowing() const;
  std::string AdUnitId() const { return _adUnitId->Get(); }

  struct Events {
    ClientEvent<> OnAdLoaded;
    ClientEvent<const AdErrorClientEventArgs&> OnAdFailedToLoad;
    ClientEvent<const AdErrorClientEventArgs&> OnAdFailedToShow;
    ClientEvent<> OnAdClosed;
    ClientEvent<> OnStateChanged;
    ClientEvent<> OnAdShowed;
    ClientEvent<> OnAdClicked;
    ClientEvent<const AdValue&> OnPaidEvent;
  };

 private:
  // The proxy the plugin holds: the events and the unit id it logs, never the client itself.
  std::shared_ptr<Events> events_;
  std::shared_ptr<SharedUnitId> _adUnitId;

 public:
  ClientEvent<>& OnAdLoaded;
  ClientEvent<const AdErrorClientEventArgs&>& OnAdFailedToLoad;
  ClientEvent<const AdErrorClientEventArgs&>& OnAdFailedToShow;
  ClientEvent<>& OnAdClosed;
  ClientEvent<>& OnStateChanged;
  ClientEvent<>& OnAdShowed;
  ClientEvent<>& OnAdClicked;
  ClientEvent<const AdValue&>& OnPaidEvent;

 private:
  std::shared_ptr<JavaObject> _unityActivity;
  std::shared_ptr<JavaObject> _nativeAd;
};

class NativeAndroidFullScreenClient {
 public:
  NativeAndroidFullScreenClient(const std::string& adUnitId, bool isManualCountdown,
                                const std::string& adChoicePosition, int countdownTime, const std::string& layout);

  void LoadAd(const std::string& adUnitId, const AdRequest& request);
  void LoadAd(const AdRequest& request);
  void ShowAd();
  void StartCountdown();
  void DestroyAd();
  bool IsShow() const;
  std::string AdUnitId() const { return _adUnitId->Get(); }

  struct Events {
    ClientEvent<> OnAdLoaded;
    ClientEvent<const AdErrorClientEventArgs&> OnAdFailedToLoad;
    ClientEvent<const AdErrorClientEventArgs&> OnAdFailedToShow;
    ClientEvent<> OnAdClosed;
    ClientEvent<> OnAdShowed;
    ClientEvent<> OnAdClicked;
    ClientEvent<> OnAdImpression;
    ClientEvent<const AdValue&> OnPaidEvent;
  };

 private:
  std::shared_ptr<Events> events_;
  std::shared_ptr<SharedUnitId> _adUnitId;

 public:
  ClientEvent<>& OnAdLoaded;
  ClientEvent<const AdErrorClientEventArgs&>& OnAdFailedToLoad;
  ClientEvent<const AdErrorClientEventArgs&>& OnAdFailedToShow;
  ClientEvent<>& OnAdClosed;
  ClientEvent<>& OnAdShowed;
  ClientEvent<>& OnAdClicked;
  ClientEvent<>& OnAdImpression;
  ClientEvent<const AdValue&>& OnPaidEvent;

 private:
  std::shared_ptr<JavaObject> _unityActivity;
  std::shared_ptr<JavaObject> _nativeAd;
};

}  // namespace KorvelSDK::Runtime::Ad::NativeAndroid
