#pragma once
// AdsManager — base of every per-network ad manager: what is loading and showing, the counted loads, the
// interstitial interval, the callbacks of the ad on screen, the banner placement, and the analytics report
// of every ad life-cycle step. Subclasses make the network calls and call the event handlers below.
//
//   Overridable, in this order: InitStart, Init, WaitFirebase, CanShowBanner, LoadBannerAd,
//   LoadBannerAdInit, ShowAdsBanner, HideAdsBanner, ShowAdsInterstitial, IsInterAdReady,
//   isIntervalShowInter, LoadInterstitial, LoadInterstitialInit, IsRewardAdReady, LoadRewardAd,
//   LoadRewardAdInit, ShowAdsReward
//   Start()                     InitStart(), then the WaitFirebase sequence; Init() comes from the facade
//                               once the remote configuration is in
//
// Counted loads (all three formats): a load starts only when none is in flight; each attempt counts; a
// failure clears the in-flight flag and asks again at once; a success resets the count. When the count has
// reached its limit (5) the next request resets it and loads nothing, so a failing network is asked at most
// five times in a row and the next trigger (a show request, a close, a scene change) starts a new series.
//
// Interval: real (unscaled) seconds between interstitials; it restarts when an interstitial asked with
// showWithInterval closes, when any rewarded ad closes, and when a simulated interstitial starts.
//
// Callbacks: closed(x) / displayed(x) deliver the stored callback once and clear it. Every handler reports
// one (format, state, mediation, network) step to analytics before it changes state.
//
// Frame thread only; network events arrive on it.
#include <functional>
#include <memory>
#include <string>

#include "Ads/AdCallback.h"
#include "Ads/AdsTypes.h"
#include "Ads/KorvelSettings.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"

class API;
namespace Korvel::FirebaseService {
class FirebaseRemote;
}

namespace Korvel::Ads {

class AdsManager : public Engine::Component {
 public:
  static constexpr int kMaxRetryAttempt = 5;

  // ---- state (public as on every manager; tests and the check scene read it) ----
  std::shared_ptr<const KorvelSettings> korvelSettings;  // from the facade in Init; null when the asset is missing
  int retryAttemptBanner = 0;
  int maxRetryAttemptBanner = kMaxRetryAttempt;
  BannerPosition mBannerPosition = BannerPosition::Bottom;
  LocationTracking mBannerPlaceID = LocationTracking::none;
  TrackingParams bannerDictTracking;
  bool bannerAdShowing = false;
  bool bannerLoaded = false;
  bool isShowBannerOnLoaded = false;
  Engine::Vec2 bannerSize{0, 145};

  float interstitialInterval = 30;         // real seconds
  double _lastTimeShowInterstitial = -30;  // unscaled time of the last interstitial (or rewarded) close
  int retryAttemptInter = 0;
  int maxRetryAttemptInter = kMaxRetryAttempt;
  LocationTracking mInterPlaceID = LocationTracking::none;
  TrackingParams interDictTracking;
  AdCallback mInterstitialAdCallback;
  AdCallback mInterstitialAdDisplayedCallback;
  bool interstitialAdShowing = false;
  bool showInterWithInterval = true;

  int retryAttemptReward = 0;
  int maxRetryAttemptReward = kMaxRetryAttempt;
  ButtonName mRewardPlaceID = ButtonName::None;
  AdCallback mRewardedAdCallback;
  AdCallback mRewardedAdDisplayedCallback;
  bool mHaveRewarded = false;
  bool rewardAdShowing = false;

  bool adsInitializationCompleted = false;
  bool isBannerLoading = false;
  double _timeLoadBanner = 0, _timeLoadInter = 0, _timeLoadReward = 0;
  bool interAdsLoading = false;
  bool rewardedAdsLoading = false;  // also while a loaded rewarded ad waits to be shown

  // ---- overridable steps ----
  virtual void InitStart() {}
  virtual void Init();
  virtual Engine::Routine WaitFirebase();
  virtual bool CanShowBanner() const;
  virtual void LoadBannerAd(BannerPosition position, bool isRenew);
  virtual void LoadBannerAdInit(BannerPosition /*position*/, bool /*isRenew*/) {}
  virtual void ShowAdsBanner(BannerPosition /*position*/, LocationTracking /*bannerPlaceID*/,
                             const TrackingParams& /*addingTracking*/) {}
  virtual void HideAdsBanner();
  // Must end in exactly one callback(x): at once when no ad can be shown, else when the ad closes.
  virtual void ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallBack, LocationTracking interPlaceID,
                                   const TrackingParams& addingTracking, bool showWithInterval);
  virtual bool IsInterAdReady(bool /*withInterval*/) const { return false; }
  virtual bool isIntervalShowInter() const;
  virtual void LoadInterstitial();
  virtual void LoadInterstitialInit() {}
  virtual bool IsRewardAdReady() const { return false; }
  virtual void LoadRewardAd();
  virtual void LoadRewardAdInit() {}
  // Must end in exactly one callback(x), true only when the reward was earned.
  virtual void ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName);

  void Start() override;

  // ---- queries ----
  bool HaveBannerAdsShowing() const { return bannerAdShowing; }
  Engine::Vec2 GetBannerSize() const { return bannerSize; }
  bool HaveInterOrRewardShowing() const { return interstitialAdShowing || rewardAdShowing; }
  bool CanLoadBanner() const;
  bool CanShowInterHaveTimeInterval() const;
  bool CanShowInterNotCheckLevelHaveTimeInterval() const;
  bool CanShowInterNotTimeInterval() const;
  bool CanShowInterNotCheckLevelNotTimeInterval() const;
  bool CanLoadInter() const;
  bool CanLoadRewarded() const;
  double IntervalLeft() const;  // real seconds until an interval-bound interstitial may show (0: now)

  void SetTimeRequestLoadBanner();
  void SetTimeLoadInter();
  void SetTimeLoadReward();
  void ResetTimeShowInterstitial();

  // ---- network events (mediation and network as the network reports them) ----
  void BannerAdLoadedEvent(AdMediation mediation, const std::string& network);
  void BannerAdLoadFailEvent(AdMediation mediation, const std::string& network);
  void BannerAdImpressionEvent(AdMediation mediation, const std::string& network);
  void BannerAdShowFailEvent(AdMediation mediation, const std::string& network);
  void BannerAdClickEvent(AdMediation mediation, const std::string& network);
  void BannerAdCloseEvent(AdMediation mediation, const std::string& network);
  void InterAdLoadedEvent(AdMediation mediation, const std::string& network);
  void InterAdLoadFailEvent(AdMediation mediation, const std::string& network);
  void InterAdImpressionEvent(AdMediation mediation, const std::string& network);
  void InterAdShowFailEvent(AdMediation mediation, const std::string& network);
  void InterAdClickEvent(AdMediation mediation, const std::string& network);
  void InterAdCloseEvent(AdMediation mediation, const std::string& network);
  void RewardAdLoadedEvent(AdMediation mediation, const std::string& network);
  void RewardAdLoadFailedEvent(AdMediation mediation, const std::string& network);
  void RewardAdImpressionEvent(AdMediation mediation, const std::string& network);
  void RewardAdShowFailedEvent(AdMediation mediation, const std::string& network);
  void RewardAdRewardedEvent(AdMediation mediation, const std::string& network);
  void RewardAdClickedEvent(AdMediation mediation, const std::string& network);
  void RewardAdCloseEvent(AdMediation mediation, const std::string& network);
  // A paid impression: the impression and the two revenue reports, in that order (revenue in currency units).
  void AdPaidEvent(AdFormatTracking format, AdMediation mediation, const std::string& network, double revenue,
                   const std::string& currency, const std::string& adUnit,
                   AdImpressionCostCenterType kind = AdImpressionCostCenterType::Mediation);

  static void AdsLog(const std::string& logContent, LogType maxLogType = LogType::Debug);

  // The facade and the remote store, or null, without an "is Null" line: managers ask from per-frame paths.
  static API* Facade();
  static Korvel::FirebaseService::FirebaseRemote* Remote();

 protected:
  // One ad life-cycle step to the analytics facade.
  void Track(AdFormatTracking format, AdState state, AdMediation mediation, const std::string& network,
             ButtonName button = ButtonName::None) const;
  static double Now();
  // Delivers a stored callback once and clears it, so a later answer finds nothing to call.
  static void Answer(AdCallback& stored, bool value);

  // The steps of a show request the network managers take alike.
  // Keeps an interstitial request (callbacks, placement, tracking map, interval choice).
  void KeepInterRequest(AdCallback callback, AdCallback displayedCallBack, LocationTracking interPlaceID,
                        const TrackingParams& addingTracking, bool showWithInterval);
  // The facade's loading overlay for `seconds` real seconds, then displayed(true), show(), the overlay
  // hidden; show() does not run once this manager is gone. False (nothing done) without a facade.
  bool ShowInterBehindLoading(float seconds, std::function<void()> show);
  // No interstitial to show: displayed(false), closed(false), not showing, and a new load.
  void AnswerInterUnavailable();
  // Keeps a rewarded request and reports it (with the running game mode and the button).
  void KeepRewardRequest(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName,
                         AdMediation mediation);
  // No rewarded ad to show: displayed(false), closed(false), not showing, a new load, and the toast.
  void AnswerRewardUnavailable(const std::string& toast);
};

}  // namespace Korvel::Ads
