#pragma once
// CompatAdsManager — the game's two native AdMob placements: a native banner docked at the bottom (expanded
// or collapsed) and a native full-screen card the facade shows behind an interstitial. One banner client and
// one full-screen client (AdRuntime/NativeAndroid), made on first use.
//
//   SetNativeBannerIds(ids), SetFullScreenIds(ids), SetNativeBannerTimeInterval(s),
//   SetNativeBannerAutoCollapseTime(s)            what the facade hands over from the remote configuration
//   LoadNativeBanner(isCollapsible)               the next banner id (wrapping); LoadNativeBanner(id,
//                                                 isCollapsible, loadCount) one id, unless a load is in flight
//   ShowNativeBanner(isExpanded), ExpandNativeBanner(), CollapseNativeBanner(), HideNativeBanner()
//   SetCollapseButtonState(b) / GetCollapseButtonState(), IsNativeBannerShowing(), IsShowExpanded(),
//   NeedRefreshNativeBannerAd(), ResetAutoCollapseTimer()
//   CreateNativeFullScreen(id), LoadNativeFullscreen() / LoadNativeFullscreen(id), ShowNativeFullScreen(),
//   StartNativeFullscreenCountdown(), IsNativeFullscreenShowing(), DestroyNativeFullScreen(),
//   ChangeFullscreenTemplate(template)
//
// Every frame: the refresh (a shown, loaded banner reloads with the next id each refresh interval of real
// time) and the auto-collapse (an expanded banner collapses after AutoCollapseDuration ≥ 1 s of game time,
// so never while the game is paused). A banner load that fails is retried at once, at most MaxRetries
// times over the client's life, with the first request's id; every failure is reported.
//
// The plugin calls back on its own thread: every client event is carried to the frame thread through the
// main-thread queue and handled there in arrival order, so the fields and the owner's callbacks below are
// only ever touched on the frame thread. Callbacks run only when set.
//
// In the development host (the desktop without --ads networks, IsEditor) nothing reaches a client.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AdRuntime/NativeAndroid/NativeAdTypes.h"
#include "Ads/MainThreadHop.h"
#include "Platform/Engine/Component.h"

namespace KorvelSDK::Runtime::Ad::NativeAndroid {
class NativeAndroidBannerClient;
class NativeAndroidFullScreenClient;
}  // namespace KorvelSDK::Runtime::Ad::NativeAndroid

namespace Korvel::Ads {

struct NativeBannerSettings {
  bool IsCollapsible = true;  // not read by the manager
  int MaxRetries = 3;
  int Height = 150;
  std::string Template = "full";
  int AdChoicePosition = -1;
  float AutoCollapseDuration = 5;
  bool AutoCollapse = true;
};

struct NativeFullscreenSettings {
  std::string Template = "auto";
  int CountDownDuration = 5;
};

class CompatAdsManager : public Engine::Component {
 public:
  using AdValue = KorvelSDK::Runtime::Ad::NativeAndroid::AdValue;
  using BannerClient = KorvelSDK::Runtime::Ad::NativeAndroid::NativeAndroidBannerClient;
  using FullScreenClient = KorvelSDK::Runtime::Ad::NativeAndroid::NativeAndroidFullScreenClient;

  CompatAdsManager();
  ~CompatAdsManager() override;

  NativeBannerSettings BannerSettings;
  NativeFullscreenSettings FullscreenSettings;

  std::vector<std::string> _nativeBannerAdIds;
  std::unique_ptr<BannerClient> _androidBannerClient;
  bool _isShowNativeBanner = false;
  bool _isNativeBannerAdLoading = false;
  bool _isNativeBannerCollapsible = false;
  bool _isNativeBannerAdLoaded = false;
  float _nativeBannerRefreshTimeInterval = 10;
  float _lastTimmeShowNativeBanner = -10;
  int _nativeBannerAdIndex = 0;
  float _nativeBannerAutoCollapseTimer = 5;
  bool _isNativeBannerExpanded = false;
  std::vector<std::string> _nativeFullscreenIds;
  std::unique_ptr<FullScreenClient> _androidFullScreenClient;
  int _currentNativeFullscreenId = 0;
  bool _isShowNativeFullscreen = false;

  std::function<void()> OnNativeBannerLoaded;
  std::function<void(int count, bool reload)> OnNativeBannerLoadedFailed;
  std::function<void()> OnNativeBannerHide, OnNativeBannerShow, OnNativeBannerClicked;
  std::function<void(const AdValue&)> OnNativeBannerPaid;
  std::function<void()> OnNativeFullscreenLoaded, OnNativeFullscreenLoadedFailed, OnNativeFullscreenHide,
      OnNativeFullscreenShow, OnNativeFullscreenShowFailed, OnNativeFullscreenClicked;
  std::function<void(const AdValue&)> OnNativeFullscreenPaid;

  void SetNativeBannerIds(std::vector<std::string> ids) { _nativeBannerAdIds = std::move(ids); }
  void SetFullScreenIds(std::vector<std::string> ids) { _nativeFullscreenIds = std::move(ids); }
  void SetNativeBannerTimeInterval(float seconds) { _nativeBannerRefreshTimeInterval = seconds; }
  void SetNativeBannerAutoCollapseTime(float seconds) { BannerSettings.AutoCollapseDuration = seconds; }

  void LoadNativeBanner(bool isCollapsible);
  void LoadNativeBanner(const std::string& nativeAdId, bool isCollapsible, int loadCount);
  void ShowNativeBanner(bool isExpanded);
  void ExpandNativeBanner();
  void CollapseNativeBanner();
  void HideNativeBanner();
  void SetCollapseButtonState(bool isShow);
  bool GetCollapseButtonState() const;
  bool IsNativeBannerShowing() const;
  bool IsShowExpanded() const;
  bool NeedRefreshNativeBannerAd() const;
  void ResetAutoCollapseTimer() { _nativeBannerAutoCollapseTimer = BannerSettings.AutoCollapseDuration; }

  void CreateNativeFullScreen(const std::string& nativeAdId);
  void LoadNativeFullscreen();
  void LoadNativeFullscreen(const std::string& nativeAdId);
  void ShowNativeFullScreen();
  void StartNativeFullscreenCountdown();
  bool IsNativeFullscreenShowing() const;
  void DestroyNativeFullScreen();
  void ChangeFullscreenTemplate(const std::string& templateName);

  // The development host: no client is touched.
  static bool IsEditor();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void CheckRefresh();
  void CheckAutoCollapse();
  void OnBannerLoaded();
  void OnBannerFailed(const std::string& unit, bool collapsible, std::shared_ptr<int> failures);

  MainThreadHop hop_;
};

}  // namespace Korvel::Ads
