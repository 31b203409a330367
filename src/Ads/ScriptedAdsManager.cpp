/*
 * Drives a scripted ad network and turns its callbacks into the base manager's ad events. Awake
 * installs the listeners and has to run before Init starts the network, so that the initialised
 * event finds its handler and can begin the first interstitial and rewarded loads. A full-screen
 * request either answers its callbacks with false on the spot, or raises that format's showing
 * flag, keeps the callbacks and calls network.Show, after which the outcome arrives through the
 * handlers at the end. Banners carry no callbacks: isShowBannerOnLoaded lets a later load put the
 * banner on screen.
 */
#include "Ads/ScriptedAdsManager.h"

#include <string>

#include "Ads/API.h"
#include "Foundation/EventDispatcher.h"

namespace Korvel::Ads {
namespace {

using Vendors::AdNetwork::AdFormat;

// Translates the network's format for paid events. There is no default label, so a compiler can
// warn about an enumerator without a case; a value that matches no case ends up as none.
AdFormatTracking TrackingFormat(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return AdFormatTracking::banner;
    case AdFormat::Interstitial:
      return AdFormatTracking::interstitial;
    case AdFormat::Rewarded:
      return AdFormatTracking::rewarded;
  }
  return AdFormatTracking::none;
}

}  // namespace

void ScriptedAdsManager::Awake() {
  // The network lives inside this manager and falls silent when it goes: no life check needed.
  auto& l = network.listener;
  l.onInitialized = [this] {
    // Set before the loads, because LoadInterstitialInit requests nothing while this is false and
    // just clears its retry state.
    adsInitializationCompleted = true;
    LoadInterstitial();
    LoadRewardAd();
  };
  l.onLoaded = [this](AdFormat f) { OnLoaded(f); };
  l.onLoadFailed = [this](AdFormat f, const std::string&) { OnLoadFailed(f); };
  l.onDisplayed = [this](AdFormat f) { OnDisplayed(f); };
  l.onShowFailed = [this](AdFormat f, const std::string&) { OnShowFailed(f); };
  l.onClicked = [this](AdFormat f) { OnClicked(f); };
  l.onRewarded = [this](AdFormat) { RewardAdRewardedEvent(mediation, network.networkName); };
  l.onClosed = [this](AdFormat f) { OnClosed(f); };
  l.onPaid = [this](AdFormat f, const Vendors::AdNetwork::PaidValue& paid) { OnPaid(f, paid); };
}

void ScriptedAdsManager::Init() {
  AdsManager::Init();
  network.Initialize();
}

// ---- banner ----

void ScriptedAdsManager::LoadBannerAdInit(BannerPosition position, bool /*isRenew*/) {
  SetTimeRequestLoadBanner();
  Track(AdFormatTracking::banner, AdState::RequestLoad, mediation, "None");
  mBannerPosition = position;
  network.Load(AdFormat::Banner);
}

void ScriptedAdsManager::ShowAdsBanner(BannerPosition position, LocationTracking bannerPlaceID,
                                       const TrackingParams& addingTracking) {
  if (!CanShowBanner()) return;
  // Raised before any load below, because OnLoaded hides a banner that arrives while this is
  // false.
  isShowBannerOnLoaded = true;
  Track(AdFormatTracking::banner, AdState::RequestShow, mediation, "None");
  mBannerPlaceID = bannerPlaceID;
  bannerDictTracking = addingTracking;
  // A changed position forces a renewing load even when a banner is ready. With a banner held for
  // position A, a request for B stores B and loads with true, and OnLoaded shows the result; a
  // second request for B then shows the ready banner at once.
  if (position != mBannerPosition) {
    mBannerPosition = position;
    LoadBannerAd(position, true);
  } else if (network.IsReady(AdFormat::Banner)) {
    network.Show(AdFormat::Banner);
    bannerAdShowing = true;
    EventDispatcher::PostEvent(EventID::BannerShowing, this, {true});
  } else {
    LoadBannerAd(position, false);
  }
}

void ScriptedAdsManager::HideAdsBanner() {
  AdsManager::HideAdsBanner();
  Track(AdFormatTracking::banner, AdState::Hide, mediation, "None");
  network.Hide(AdFormat::Banner);
}

// ---- interstitial ----

bool ScriptedAdsManager::IsInterAdReady(bool withInterval) const {
  // The interval is consulted last and only on request, so the same loaded ad can be ready for
  // false and not ready for true.
  return adsInitializationCompleted && network.IsReady(AdFormat::Interstitial) &&
         (!withInterval || isIntervalShowInter());
}

void ScriptedAdsManager::LoadInterstitialInit() {
  // Before initialisation, or with an ad already held, there is nothing to request, so the attempt
  // count and loading flag are cleared instead.
  if (adsInitializationCompleted && !network.IsReady(AdFormat::Interstitial)) {
    SetTimeLoadInter();
    Track(AdFormatTracking::interstitial, AdState::RequestLoad, mediation, "None");
    network.Load(AdFormat::Interstitial);
  } else {
    retryAttemptInter = 0;
    interAdsLoading = false;
  }
}

void ScriptedAdsManager::ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallBack,
                                             LocationTracking interPlaceID, const TrackingParams& addingTracking,
                                             bool showWithInterval) {
  // Refused before tracking, so a second request leaves no RequestShow record and does not disturb
  // the callbacks kept for the ad on screen.
  if (interstitialAdShowing) {
    AdsLog("Ads:: an interstitial is already on screen; the new request answers false", LogType::Warning);
    displayedCallBack(false);
    callback(false);
    return;
  }
  Track(AdFormatTracking::interstitial, AdState::RequestShow, mediation, "None");
  // Covers a loaded ad whose interval has not passed as well as no ad at all.
  if (!IsInterAdReady(showWithInterval)) {
    displayedCallBack(false);
    callback(false);
    LoadInterstitial();
    return;
  }
  // The flag goes up and the request is stored before Show, so events raised from inside Show find
  // both in place.
  interstitialAdShowing = true;
  KeepInterRequest(std::move(callback), std::move(displayedCallBack), interPlaceID, addingTracking, showWithInterval);
  network.Show(AdFormat::Interstitial);
}

// ---- rewarded ----

bool ScriptedAdsManager::IsRewardAdReady() const {
  return adsInitializationCompleted && network.IsReady(AdFormat::Rewarded);
}

void ScriptedAdsManager::LoadRewardAdInit() {
  if (!IsRewardAdReady()) {
    SetTimeLoadReward();
    Track(AdFormatTracking::rewarded, AdState::RequestLoad, mediation, "None");
    network.Load(AdFormat::Rewarded);
  } else {
    retryAttemptReward = 0;
    rewardedAdsLoading = false;
  }
}

void ScriptedAdsManager::ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) {
  if (rewardAdShowing) {
    AdsLog("Ads:: a rewarded ad is already on screen; the new request answers false", LogType::Warning);
    displayedCallBack(false);
    callback(false);
    return;
  }
  Track(AdFormatTracking::rewarded, AdState::RequestShow, mediation, "None", buttonName);
  if (!IsRewardAdReady()) {
    displayedCallBack(false);
    callback(false);
    LoadRewardAd();
    EventDispatcher::PostEvent(EventID::ShowToast, this, {std::string(kRewardUnavailable)});
    return;
  }
  // Reset before Show, so nothing left from an earlier rewarded ad carries over into this one.
  mHaveRewarded = false;
  rewardAdShowing = true;
  mRewardedAdCallback = std::move(callback);
  mRewardedAdDisplayedCallback = std::move(displayedCallBack);
  mRewardPlaceID = buttonName;
  network.Show(AdFormat::Rewarded);
}

// ---- network events ----

void ScriptedAdsManager::OnLoaded(AdFormat format) {
  const std::string& name = network.networkName;
  switch (format) {
    case AdFormat::Banner:
      BannerAdLoadedEvent(mediation, name);
      // The wish is checked again here because it may have changed while the load was running. The
      // hiding path goes through HideAdsBanner, so it also tracks a Hide step.
      if (!CanShowBanner() || !isShowBannerOnLoaded)
        HideAdsBanner();
      else
        network.Show(AdFormat::Banner);
      break;
    // Full-screen formats are just reported as loaded; showing them waits for a request.
    case AdFormat::Interstitial:
      InterAdLoadedEvent(mediation, name);
      break;
    case AdFormat::Rewarded:
      RewardAdLoadedEvent(mediation, name);
      break;
  }
}

void ScriptedAdsManager::OnLoadFailed(AdFormat format) {
  const std::string& name = network.networkName;
  switch (format) {
    case AdFormat::Banner:
      BannerAdLoadFailEvent(mediation, name);
      break;
    case AdFormat::Interstitial:
      InterAdLoadFailEvent(mediation, name);
      break;
    case AdFormat::Rewarded:
      RewardAdLoadFailedEvent(mediation, name);
      break;
  }
}

void ScriptedAdsManager::OnDisplayed(AdFormat format) {
  const std::string& name = network.networkName;
  switch (format) {
    case AdFormat::Banner:
      BannerAdImpressionEvent(mediation, name);
      break;
    case AdFormat::Interstitial:
      InterAdImpressionEvent(mediation, name);
      // Answers the displayed callback alone; the one for closing is not touched here.
      Answer(mInterstitialAdDisplayedCallback, true);
      break;
    case AdFormat::Rewarded:
      RewardAdImpressionEvent(mediation, name);
      Answer(mRewardedAdDisplayedCallback, true);
      break;
  }
}

void ScriptedAdsManager::OnShowFailed(AdFormat format) {
  const std::string& name = network.networkName;
  switch (format) {
    case AdFormat::Banner:
      BannerAdShowFailEvent(mediation, name);
      break;
    case AdFormat::Interstitial:
      InterAdShowFailEvent(mediation, name);
      break;
    case AdFormat::Rewarded:
      RewardAdShowFailedEvent(mediation, name);
      break;
  }
}

void ScriptedAdsManager::OnClicked(AdFormat format) {
  const std::string& name = network.networkName;
  switch (format) {
    case AdFormat::Banner:
      BannerAdClickEvent(mediation, name);
      break;
    case AdFormat::Interstitial:
      InterAdClickEvent(mediation, name);
      break;
    case AdFormat::Rewarded:
      RewardAdClickedEvent(mediation, name);
      break;
  }
}

void ScriptedAdsManager::OnClosed(AdFormat format) {
  const std::string& name = network.networkName;
  switch (format) {
    case AdFormat::Banner:
      BannerAdCloseEvent(mediation, name);
      break;
    case AdFormat::Interstitial:
      InterAdCloseEvent(mediation, name);
      break;
    case AdFormat::Rewarded:
      RewardAdCloseEvent(mediation, name);
      break;
  }
}

void ScriptedAdsManager::OnPaid(AdFormat format, const Vendors::AdNetwork::PaidValue& paid) {
  AdPaidEvent(TrackingFormat(format), mediation, network.networkName, paid.revenue, paid.currency, paid.adUnit);
}

}  // namespace Korvel::Ads
