#pragma once
// API — the one door through which game code asks for ads. A scene singleton kept under the keep-alive
// root (the splash scene builds it with BuildAdsServices).
//
// On the desktop (the game's development host) every ad is a simulated panel, drawn on the facade's own
// overlay canvas above every scene: "Interstitial Ads" closes after 6 s, "Reward Ads" after 8 s, "Appopen
// Ads" after 3 s (real seconds), "Banner Ads" at once. While a full-screen panel is up the game's time scale
// and the listener volume are 0 and the pointer cannot reach anything below; both come back when it is
// closed. The gates, the interval and every callback behave as on a device. On a mobile platform the
// requests go to the ad managers instead.
//
// Asking for an ad — every request ends in exactly one callback(bool), true = shown / rewarded:
//   ShowFull(onClosed, location, addingTracking, showWithInterval, checkWithLevel)   interstitial
//   ShowFullAdmob(...)                   the same through admobAdsManager
//   ShowReward(onClosed, buttonName)     rewarded: no gate (any level, remove-ads or not)
//   ShowBanner(isCollapsibleBanner, position, isUserBannerMediation, location, addingTracking) / HideBanner()
//   ShowNativeBanner / ExpandNativeBanner / CollapseNativeBanner / HideNativeBanner / ShowNativeFullScreen
//   ShowAdsFake(adsType, onClosed)       a simulated panel directly
// Pass the asking component with the callback, AdCallback(this, [this](bool ok) {...}): an ad that closes
// after its scene was unloaded then answers nobody.
//
// Gates (all false until the remote configuration is in, adsConfigLoaded):
//   CanShowInter / CanShowBanner / CanShowCollapsibleBanner / CanShowNative / CanShowPubscaleNative /
//   CanShowAppOpen: not IsRemoveAds() and LevelUnlocked ≥ the format's remote threshold (app-open also
//   needs the tracking-consent step); the ...NotCheckLevel forms skip the level.
//   IsRemoveAds() / SetIsRemoveAds(), FirstOpen() / SetFirstOpen()   the profile's flags
//   HaveInterOrRewardShowing, HaveBannerShowing, HaveNativeFullShowing, HaveFakeAdShowing, InterAdReady,
//   IsRewardLoaded, IsCanShowNativeFullScreen, HasTurnOffInternet
//
// Start-up: the profile loaded → first-open settled → apiStarted; the remote configuration in → thresholds
// and ad configs copied → adsConfigLoaded → managers' Init. The log output follows ApiInfor.IsEnableDebug.
//
// Loading overlay: ShowLoading(onClosed, seconds) (real seconds), ActiveLoading(active, info),
// SetLoadingInfoText(info), DisableLoadingWithTime(seconds) (game seconds; a new call replaces the last).
//
// The app settings asset:
//   korvelSettings        the KorvelSettings record, loaded when the facade wakes; null while missing
//   InitSettings()        loads it (KorvelSettings::LoadInstance)
//   GetKorvelSettings()   loads it first when the reference is empty, logs "Got Data at: " and the asset's
//                         name, and answers it; null while the asset is missing (each call tries again).
//                         Every reader outside the facade takes the settings this way
//
// Native placements (compatAdsManager): once the configuration is in, the native banner and full-screen
// ids go to the placement manager, which loads one of each. ShowNativeBanner shows the native banner (the
// standard one stands in when the remote switch is off, when the native one fails for good, when there is
// no placement manager, and on the desktop host, where the simulated banner stands in for every banner); a
// shown native banner hides the standard one. An eligible interstitial is followed, behind it, by the
// native full-screen card, whose countdown starts when the interstitial closes; the game stays paused and
// silent until the card is closed.
//
// Frame thread only.
#include <functional>
#include <memory>
#include <string>

#include "Ads/AdCallback.h"
#include "Ads/AdsTypes.h"
#include "Ads/KorvelSettings.h"
#include "FirebaseServices/RemoteRecords.h"
#include "Foundation/EventCallback.h"
#include "Foundation/SingletonBehaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Vendors/Firebase/Messaging.h"

namespace Engine::UI {
class Text;
}

namespace Korvel::Ads {

class AdsFake;
class AdsManager;
class CompatAdsManager;

}  // namespace Korvel::Ads

class API : public SingletonBehaviour<API> {
 public:
  using AdCallback = Korvel::Ads::AdCallback;
  using AdsManager = Korvel::Ads::AdsManager;
  using AdsFake = Korvel::Ads::AdsFake;
  using BannerPosition = Korvel::Ads::BannerPosition;
  using TrackingParams = Korvel::Ads::TrackingParams;
  using LocationTracking = Korvel::Ads::LocationTracking;
  using ButtonName = Korvel::Ads::ButtonName;
  using AdsType = Korvel::Ads::AdsType;

  static constexpr const char* kBannerTemplate = "BannerAdsFake";
  static constexpr const char* kFullScreenTemplate = "FullScreenAdsFake";
  static constexpr const char* kLoadingText = "LOADING...";

  std::shared_ptr<const KorvelSettings> korvelSettings;

  void InitSettings();
  std::shared_ptr<const KorvelSettings> GetKorvelSettings();

  // ---- references set in the scene (any manager may be missing) ----
  Engine::Ref<AdsManager> adsManager;                           // primary (mediation) manager
  Engine::Ref<AdsManager> admobAdsManager;                      // AdMob manager; may be the same object
  Engine::Ref<Korvel::Ads::CompatAdsManager> compatAdsManager;  // native placements; may be missing
  Engine::Ref<Engine::GameObject> transSpawnAdsFake;            // parent of the simulated panels (the ad canvas)
  Engine::Ref<Engine::GameObject> loadingObj;
  Engine::Ref<Engine::UI::Text> loadingInfoText;
  Engine::Ref<AdsFake> fullScreenAdsFake;  // made from its template on first use, then reused
  Engine::Ref<AdsFake> bannerAdsFake;

  AdCallback onRewardSuccess;  // the wrapped callback of the rewarded ad in progress
  bool isShowAppOpenOrInterStartGame = false;
  int fakeAppOpenWaitingTime = 3;  // seconds before a simulated ad can be closed
  int fakeInterWaitingTime = 6;
  int fakeRewardWaitingTime = 8;
  int currentCountInterShowNative = 0;
  Korvel::FirebaseService::ApiInfor apiInfo;
  Korvel::FirebaseService::BannerConfig bannerConfig;
  Korvel::FirebaseService::NativeBannerConfig nativeBannerConfig;
  Korvel::FirebaseService::NativeAdFullConfig nativeAdFullConfig;
  float currentTimeScale = 1;
  std::function<void(const Vendors::Firebase::TokenReceivedEventArgs&)> EventOnTokenReceived;
  std::function<void(const Vendors::Firebase::MessageReceivedEventArgs&)> EventOnMessageReceived;
  std::string FirebaseMessagingToken;

  // ---- process-wide start-up state ----
  static inline bool apiStarted = false;
  static inline bool adsConfigLoaded = false;
  static inline int levelStartShowInter = 0;
  static inline int levelStartShowBanner = 0;
  static inline int levelStartShowCollapsibleBanner = 0;
  static inline int levelStartShowNative = 0;
  static inline int levelStartShowPubScaleNative = 0;
  static inline int levelStartShowAppOpen = 0;
  static inline bool isFirstOpenTime = false;

  // ---- gates ----
  bool IsRemoveAds() const;
  void SetIsRemoveAds(bool value);
  bool FirstOpen() const;
  void SetFirstOpen(bool value);
  bool CanShowInter() const;
  bool CanShowInterNotCheckLevel() const;
  bool CanShowBanner() const;  // also logs its inputs
  bool CanShowBanerNotCheckLevel() const;
  bool CanShowCollapsibleBanner() const;
  bool CanShowNative() const;
  bool CanShowNativeNotCheckLevel() const;
  bool CanShowPubscaleNative() const;
  bool CanShowPubscaleNativeNotCheckLevel() const;
  bool CanShowAppOpen() const;
  bool CanShowAppOpenNotCheckLevel() const;
  bool HaveInterOrRewardShowing() const;
  bool HaveBannerShowing() const;
  bool HaveNativeFullShowing() const;
  bool HaveFakeAdShowing() const;  // a full-screen panel is up or about to open
  bool InterAdReady() const;
  bool IsCanShowNativeFullScreen() const;

  // ---- show and hide ----
  void ShowFull(AdCallback onClosed, LocationTracking location, const TrackingParams& addingTracking = {},
                bool showWithInterval = true, bool checkWithLevel = true);
  void ShowFullAdmob(AdCallback onClosed, LocationTracking location, const TrackingParams& addingTracking = {},
                     bool showWithInterval = true, bool checkWithLevel = true);
  void ShowReward(AdCallback onClosed, ButtonName buttonName);
  void ShowBanner(bool isCollapsibleBanner = false, BannerPosition position = BannerPosition::Bottom,
                  bool isUserBannerMediation = false, LocationTracking location = LocationTracking::none,
                  const TrackingParams& addingTracking = {});
  void HideBanner(bool isCollapsibleBanner = false);
  void ShowNativeBanner(bool isExpandNativeBanner = false, bool isCollapseButtonShow = false,
                        bool isAutoCollapseNativeBanner = false);
  void ExpandNativeBanner(bool isCollapseButtonShow);
  void CollapseNativeBanner();
  void HideNativeBanner();
  void ShowNativeFullScreen(std::function<void()> successCallback);
  bool IsRewardLoaded() const;
  bool HasTurnOffInternet() const;
  void ShowLoading(std::function<void()> onClosed, float timeLoading);
  void ActiveLoading(bool active, const std::string& info = kLoadingText);
  void SetLoadingInfoText(const std::string& info);
  void DisableLoadingWithTime(float time);
  void ShowAdsFake(AdsType adsType, AdCallback onClosed);
  bool IsEditor() const;
  // Whether ads are simulated panels here: the desktop, the development host.
  static bool IsAdsFakeMode();

  // ---- other queries ----
  bool IsAndroid() const { return true; }
  bool IsIOS() const { return false; }
  bool IsAmazonStore() const { return false; }
  bool IsAppInstalled(const std::string& bundleID) const;
  std::string StoreLinkGame() const;
  bool NewVersionAvailable() const;
  bool CanShowGDPR() const;
  void ApiDebug(const std::string& content) const;
  static int GetCustomDayOfWeek();  // Sunday 8, Monday 2 … Saturday 7, from the local date

  // Tests: the process-wide state back to its start.
  static void ResetProcessStateForTests();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  AdCallback WrapFull(AdCallback onClosed);
  void ShowFullWith(AdsManager* manager, AdCallback onClosed, LocationTracking location,
                    const TrackingParams& addingTracking, bool showWithInterval, bool checkWithLevel);
  void OnInterstitialClosed(bool success);
  void OnInterstitialDisplayed(bool success);
  void CallbackRewardVideo(bool success);
  void OnBuyRemoveAds();
  void WireNativeCallbacks();
  void HideBannerUnderNative();
  void OnNativeFullscreenHidden();
  int LevelUnlocked() const;
  AdsFake* PanelFor(bool banner);
  void OpenFake(AdsType adsType, AdCallback onClosed);
  void OpenFakeInterstitial(AdCallback onClosed, bool restartInterval);
  Engine::Routine WaitDataStart();
  Engine::Routine WaitForFirebaseGotData();
  Engine::Routine ShowLoadingTime(std::function<void()> onClosed, float seconds);
  Engine::Routine DisableLoadingAfter(float seconds);

  Korvel::EventCallback buyRemoveAdsListener_;
  Engine::Coroutine disableLoading_;
  bool fakeOpening_ = false;  // a simulated interstitial waits behind the loading overlay
  int tokenSubscription_ = 0;
  int messageSubscription_ = 0;
};
