#pragma once
// AdmobManager — the ad manager for AdMob: its banners, interstitials and rewarded ads (when the settings'
// mediation is AdMob or AdMob serves alongside the mediation), and the app-open ads of the splash and of
// every return to the foreground.
//
// Unit ids come from the settings asset: interstitials and app-open ads in groups by placement. The first
// full-screen ad of a run is loaded from the start groups (start_game, app_open_ads); once any interstitial
// or app-open ad has loaded, or the splash has handed over, the in-game and resume groups serve
// (isShowAppOpenOrInterStartGame of the facade). With ApiInfor.ShowAppOpenSplash the splash ad is an
// app-open ad, so interstitials use in-game ids from the start. A failed load or show moves to the next id
// of the group, wrapping after the last; an index beyond the group in use (the group changed) starts at 0.
//
// App-open ads: ShowAdIfAvailable(checkWithLevel) shows the held ad when the manager is up, AppOpenInterval
// real seconds have passed since the last app-open close, the facade's app-open gate holds and no
// interstitial or rewarded ad is up; an ad loaded more than 4 hours ago is stale: it is not shown, does not
// count as held, and a new load starts. While an app-open ad is up the game's time scale and the listener
// volume are 0. The foreground (the window coming back) asks ShowAdIfAvailable(true).
//
// Paid events become the impression and revenue reports of the analytics facade (type Admob, mediation
// admob). The SDK is told to answer on the frame thread; an answer that still comes from its own thread is
// carried to the frame through the main-thread queue.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Ads/AdsManager.h"
#include "Ads/MainThreadHop.h"
#include "FirebaseServices/RemoteRecords.h"
#include "Platform/Engine/DateTime.h"
#include "Platform/Vendors/AdMob/MobileAds.h"

namespace Korvel::Ads {

class AdmobManager : public AdsManager {
 public:
  static constexpr const char* kRewardUnavailable = "Video Ads is unavailable at the moment";
  static constexpr double kAppOpenFreshSeconds = 4 * 3600;

  std::vector<std::string> bannerIDs;
  std::vector<AdsInterIdsGroup> interstitialIDs;
  std::vector<std::string> rewardVideoIDs;
  std::unique_ptr<Vendors::AdMob::BannerView> bannerView;
  std::shared_ptr<Vendors::AdMob::InterstitialAd> interstitial;
  std::shared_ptr<Vendors::AdMob::RewardedAd> rewardedAd;
  int retryAttemptAppOpen = 0;
  int maxRetryAttemptAppOpen = kMaxRetryAttempt;
  int indexAdsOpen = 0;
  float timeScaleBeforAds = 1;
  bool useAdaptive = false;
  std::vector<AdsIdsGroup> appOpenAdIds;
  std::shared_ptr<Vendors::AdMob::AppOpenAd> appOpenAd;
  int currentBannerIndexID = 0;
  int currentInterIndexID = 0;
  int lengthOfAdId = 0;
  int currentRewardIndexID = 0;
  Engine::DateTime _expireTime;  // local time after which the held app-open ad is stale
  float appOpenInterval = 10;
  double _lastTimeShowAppOpen = -10;
  std::optional<AdsIdsGroup> unitIdAppOpen;
  bool appOpenAdsLoading = false;
  int lengthOfAppOpenID = 0;
  Korvel::FirebaseService::BannerConfig bannerConfig;

  // ---- AdsManager ----
  void Init() override;
  Engine::Routine WaitFirebase() override;
  void LoadBannerAdInit(BannerPosition position, bool isRenew) override;
  void ShowAdsBanner(BannerPosition position, LocationTracking location, const TrackingParams& addingTracking) override;
  void HideAdsBanner() override;
  void LoadInterstitialInit() override;
  bool IsInterAdReady(bool withInterval) const override;
  void ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallback, LocationTracking interPlaceID,
                           const TrackingParams& addingTracking, bool showWithInterval) override;
  void LoadRewardAdInit() override;
  bool IsRewardAdReady() const override;
  void ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) override;

  // ---- app-open ----
  void ShowAdIfAvailable(bool checkWithLevel);
  void LoadAppOpenAd();
  bool IsAppOpenAdAvailable() const;  // held and fresh
  bool CanShowAppOpenHaveTimeInterval() const;
  bool CanShowAppOpenNotCheckLevelHaveTimeInterval() const;
  bool CanShowAppOpenNotTimeInterval() const;
  bool CanShowAppOpenNotCheckLevelNotTimeInterval() const;
  bool CanLoadAppOpen() const;
  bool isIntervalShowAppOpen() const;
  void ResetTimeShowAppOpen();

  // The groups in use for the next load (nullopt: none), with their log lines.
  std::optional<AdsInterIdsGroup> FindIdAdInterstitial();
  std::optional<AdsIdsGroup> FindIdAdAppOpen();

  void Awake() override;
  void OnDestroy() override;

 private:
  void SetId();
  Engine::Routine WaitLoadAds();
  void LoadAds();
  void LoadAppOpenAdInit();
  void OnAppStateChanged(Vendors::AdMob::AppState state);
  void OnInterstitialLoaded(std::shared_ptr<Vendors::AdMob::InterstitialAd> ad, const std::string& placement);
  void OnRewardedLoaded(std::shared_ptr<Vendors::AdMob::RewardedAd> ad);
  void OnAppOpenLoaded(std::shared_ptr<Vendors::AdMob::AppOpenAd> ad, const std::string& placement);
  void OnAppOpenClosedOrFailed(bool failed, const std::string& error);
  void ReportPaid(AdFormatTracking format, const Vendors::AdMob::AdValue& value,
                  const Vendors::AdMob::ResponseInfo& response);
  void NextInterId();
  bool AdmobServesOwnFormats() const;

  MainThreadHop hop_;
  int appStateSubscription_ = 0;
  bool appOpenShowing_ = false;  // from Show to its close or failure: a second Show would fail and unpause
  bool sdkInitialised_ = false;
};

}  // namespace Korvel::Ads
