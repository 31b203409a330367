/*
 * Drives LevelPlay banner, interstitial and rewarded ads and turns the SDK's callbacks into the
 * base manager's ad events. Control runs in stages: Init registers the start-up events and reads
 * the ids, InitWithUserId waits and starts the SDK, and OnInitSuccess builds the full-screen ads
 * and asks for their first loads. The banner follows separately, since BannerSequence first waits
 * for the remote configuration. adsInitializationCompleted gates the interstitial and rewarded
 * readiness checks, so it must be set before those first loads.
 */
#include "Ads/IronScrManager.h"

#include <algorithm>
#include <cctype>

#include "Ads/API.h"
#include "Analytics/Sdk/AdjustInitializer.h"
#include "Analytics/TrackingManagerCustom.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Startup/ConsentDecision.h"

namespace Korvel::Ads {
namespace {

using Korvel::FirebaseService::FirebaseRemote;
namespace LP = Vendors::LevelPlay;

void Error(const std::string& text) { AdsManager::AdsLog(text, LogType::Error); }

// Looks at the first group alone: groups [[a, b], [c]] give a, while [[], [c]] gives an empty
// string, as does an empty list. Callers read an empty result as a format without an id.
std::string FirstId(const std::vector<AdsInterIdsGroup>& groups) {
  return groups.empty() || groups.front().adsIds.empty() ? std::string() : groups.front().adsIds.front();
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, so each char is taken as
  // unsigned before the call.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

// The search looks for the given text inside the known word, not the reverse. "Inter" is lowered
// to "inter", which is found in "interstitial", and gives interstitial. Text found in neither
// word, such as "rewarded_video", falls through to rewarded. An empty text is found in every
// string, so it gives banner.
AdFormatTracking IronScrManager::ImpressionFormat(const std::string& adFormat) {
  const std::string text = Lower(adFormat);
  if (std::string("banner").find(text) != std::string::npos) return AdFormatTracking::banner;
  if (std::string("interstitial").find(text) != std::string::npos) return AdFormatTracking::interstitial;
  return AdFormatTracking::rewarded;
}

// ---- start ----

void IronScrManager::Init() {
  AdsManager::Init();
  // A non-zero id means the handlers are already registered, so a second Init adds no duplicates.
  // The events are static and can outlast this manager, which is why the handlers hold its life
  // record and check alive before acting.
  if (!initSuccessId_) {
    initSuccessId_ = LP::LevelPlay::OnInitSuccess.Add([this, life = life()](const LP::LevelPlayConfiguration&) {
      if (life->alive) OnInitSuccess();
    });
    initFailedId_ = LP::LevelPlay::OnInitFailed.Add([life = life()](const LP::LevelPlayInitError& e) {
      if (life->alive) Error("Ironsource Sdk Initialization Failed: " + e.ErrorMessage);
    });
  }
  if (!korvelSettings) {
    Error("Korvel Settings is NULL");
    return;
  }
  if (korvelSettings->irsAppKey.empty()) {
    Error("KorvelSettings IronsouceAppKey is EMPTY!!!");
    return;
  }
  bannerAdUnitId = FirstId(korvelSettings->irsBannerID);
  bannerMRECAdUnitId = FirstId(korvelSettings->irsMRECBannerID);
  interstitialAdUnitId = FirstId(korvelSettings->irsInterstitialID);
  rewardAdUnitId = FirstId(korvelSettings->irsRewardedID);
  // The unit ids must be in place before this starts, because OnInitSuccess builds the ads from
  // them.
  StartCoroutine(InitWithUserId());
}

Engine::Routine IronScrManager::InitWithUserId() {
  const double until = Engine::Time::unscaledTime() + kUserIdWaitSeconds;
  using KorvelSDK::Runtime::Analytics::AdjustInitializer;
  // Ends on whichever comes first, the id or the deadline: started at unscaled time 5, it gives up
  // at 15. Unscaled time keeps running when the game sets its time scale to 0, so such a pause
  // does not hold up the ads.
  co_await Engine::WaitUntil{
      [until] { return !AdjustInitializer::firebaseAppInstanceId.empty() || Engine::Time::unscaledTime() >= until; }};
  std::string userId;
  if (!AdjustInitializer::firebaseAppInstanceId.empty()) {
    userId = AdjustInitializer::firebaseAppInstanceId;
    AdsLog("IronSource Set User Id: " + userId);
  }
  // Tells OnDestroy that the consent handler is this manager's to remove. A manager destroyed
  // during the wait above leaves the handler alone.
  initStarted_ = true;
  ConsentDecision::SetIronSourceHandler([](bool given) { LP::LevelPlay::SetConsent(given); });
  const std::string key = korvelSettings ? korvelSettings->irsAppKey : std::string();
  LP::LevelPlay::Init(
      key, userId,
      {LP::LevelPlayAdFormat::BANNER, LP::LevelPlayAdFormat::INTERSTITIAL, LP::LevelPlayAdFormat::REWARDED});
  LP::LevelPlay::ValidateIntegration();
  LP::IronSourceAdQuality::Initialize(key);
}

void IronScrManager::OnInitSuccess() {
  AdsLog("IronSource sdk Initialization Completed");
  adsInitializationCompleted = true;
  LP::LevelPlay::SetNetworkStateTracking(true);
  if (!interstitialAdUnitId.empty()) {
    interstitialAd = std::make_unique<LP::LevelPlayInterstitialAd>(interstitialAdUnitId);
    // The ad's handlers capture a plain this, unlike those on the static events, because the ad
    // object is owned by this manager.
    LP::LevelPlayInterstitialAd* ad = interstitialAd.get();
    ad->OnAdLoaded = [this](const LP::LevelPlayAdInfo& i) { InterAdLoadedEvent(AdMediation::ironSource, i.AdNetwork); };
    ad->OnAdLoadFailed = [this](const LP::LevelPlayAdError& e) {
      // The handler receives an error and no ad info, so there is no network to name.
      InterAdLoadFailEvent(AdMediation::ironSource, "None");
      AdsLog("Ironsource Inter Ad load failed: " + e.ErrorMessage);
    };
    ad->OnAdDisplayed = [this](const LP::LevelPlayAdInfo& i) {
      InterAdImpressionEvent(AdMediation::ironSource, i.AdNetwork);
    };
    ad->OnAdDisplayFailed = [this](const LP::LevelPlayAdInfo& i, const LP::LevelPlayAdError& e) {
      InterAdShowFailEvent(AdMediation::ironSource, i.AdNetwork);
      Error("Ironsource Inter Ad show failed: " + e.ErrorMessage);
    };
    ad->OnAdClicked = [this](const LP::LevelPlayAdInfo& i) { InterAdClickEvent(AdMediation::ironSource, i.AdNetwork); };
    ad->OnAdClosed = [this](const LP::LevelPlayAdInfo& i) { InterAdCloseEvent(AdMediation::ironSource, i.AdNetwork); };
    ad->OnAdInfoChanged = [](const LP::LevelPlayAdInfo&) {};
  } else {
    Error("IronSource Interstitial Id is EMPTY!");
  }
  if (!rewardAdUnitId.empty()) {
    rewardedAd = std::make_unique<LP::LevelPlayRewardedAd>(rewardAdUnitId);
    LP::LevelPlayRewardedAd* ad = rewardedAd.get();
    ad->OnAdLoaded = [this](const LP::LevelPlayAdInfo& i) {
      RewardAdLoadedEvent(AdMediation::ironSource, i.AdNetwork);
    };
    ad->OnAdLoadFailed = [this](const LP::LevelPlayAdError&) {
      RewardAdLoadFailedEvent(AdMediation::ironSource, "None");
    };
    ad->OnAdDisplayed = [this](const LP::LevelPlayAdInfo& i) {
      RewardAdImpressionEvent(AdMediation::ironSource, i.AdNetwork);
    };
    ad->OnAdDisplayFailed = [this](const LP::LevelPlayAdInfo& i, const LP::LevelPlayAdError& e) {
      RewardAdShowFailedEvent(AdMediation::ironSource, i.AdNetwork);
      AdsLog("Ironsource Rewarded Ad show failed: " + e.ErrorMessage);
    };
    ad->OnAdRewarded = [this](const LP::LevelPlayAdInfo& i, const LP::LevelPlayReward&) {
      RewardAdRewardedEvent(AdMediation::ironSource, i.AdNetwork);
    };
    ad->OnAdClicked = [this](const LP::LevelPlayAdInfo& i) {
      RewardAdClickedEvent(AdMediation::ironSource, i.AdNetwork);
    };
    ad->OnAdClosed = [this](const LP::LevelPlayAdInfo& i) { RewardAdCloseEvent(AdMediation::ironSource, i.AdNetwork); };
    ad->OnAdInfoChanged = [](const LP::LevelPlayAdInfo& i) {
      AdsLog(Engine::Log::Format("Rewarded ad info changed with ad info {0}", i.AdUnitId));
    };
  } else {
    Error("IronSource Rewarded Id is EMPTY!");
  }
  // Registered before the loads below so that the first impression already has a listener, and
  // just once even if initialization succeeds again.
  if (!impressionId_)
    impressionId_ = LP::LevelPlay::OnImpressionDataReady.Add([this, life = life()](const LP::ImpressionData& d) {
      if (life->alive) OnImpression(d);
    });
  StartCoroutine(BannerSequence());
  LoadInterstitial();
  LoadRewardAd();
}

void IronScrManager::OnDestroy() {
  if (initSuccessId_) LP::LevelPlay::OnInitSuccess.Remove(initSuccessId_);
  if (initFailedId_) LP::LevelPlay::OnInitFailed.Remove(initFailedId_);
  if (impressionId_) LP::LevelPlay::OnImpressionDataReady.Remove(impressionId_);
  // Zero is the mark for "not registered" that Init and OnInitSuccess test, so the ids are cleared
  // along with the handlers.
  initSuccessId_ = initFailedId_ = impressionId_ = 0;
  if (initStarted_) ConsentDecision::SetIronSourceHandler({});
  // The SDK draws the banner outside the scene, so it has to be taken down explicitly.
  if (bannerAd) bannerAd->DestroyAd();
}

void IronScrManager::OnApplicationPause(bool paused) { LP::LevelPlay::SetPauseGame(paused); }

// ---- banner ----

Engine::Routine IronScrManager::BannerSequence() {
  co_await Engine::WaitUntil{[] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }};
  // Without a remote object bannerConfig keeps its current values. useAdaptiveBanner has to be set
  // before CreateBanner, which chooses the size from it.
  if (FirebaseRemote* remote = Remote()) bannerConfig = remote->GetBannerConfig();
  useAdaptiveBanner = bannerConfig.IsAdaptiveMediationBanner;
  CreateBanner();
  LoadBannerAd(mBannerPosition, false);
}

// Builds the banner and its handlers but loads nothing. With no unit id it leaves bannerAd
// untouched, so callers must allow for null. The position is given at construction, which is why a
// change of position goes through a rebuild in LoadBannerAdInit.
void IronScrManager::CreateBanner() {
  if (bannerAdUnitId.empty()) {
    Error("IronSource Banner Id is EMPTY!");
    return;
  }
  const LP::LevelPlayAdSize size = useAdaptiveBanner
                                       ? LP::LevelPlayAdSize::CreateAdaptiveAdSize(Engine::Screen::width())
                                       : LP::LevelPlayAdSize::BANNER();
  // On a screen 1080 wide the adaptive banner records {1080, 136} and the standard one {320, 136};
  // the height is kBannerHeight in both cases.
  bannerSize = {useAdaptiveBanner ? static_cast<float>(Engine::Screen::width()) : 320.0f, kBannerHeight};
  bannerAd = std::make_unique<LP::LevelPlayBannerAd>(bannerAdUnitId, size,
                                                     mBannerPosition == BannerPosition::Top
                                                         ? LP::LevelPlayBannerPosition::TopCenter
                                                         : LP::LevelPlayBannerPosition::BottomCenter,
                                                     "", true, false);
  LP::LevelPlayBannerAd* ad = bannerAd.get();
  ad->OnAdLoaded = [this, ad](const LP::LevelPlayAdInfo& i) {
    BannerAdLoadedEvent(AdMediation::ironSource, i.AdNetwork);
    // A load can finish after the banner has stopped being wanted, so the choice uses the state at
    // this moment, not at the request. ShowAdsBanner relies on this: with no ad ready it sets
    // isShowBannerOnLoaded, asks for a load and leaves the showing to this handler.
    if (!CanShowBanner() || !isShowBannerOnLoaded)
      ad->HideAd();
    else
      ad->ShowAd();
  };
  ad->OnAdLoadFailed = [this](const LP::LevelPlayAdError& e) {
    BannerAdLoadFailEvent(AdMediation::ironSource, "None");
    AdsLog("Ironsource Banner Ad load failed: " + e.ErrorMessage);
  };
  ad->OnAdDisplayed = [this](const LP::LevelPlayAdInfo& i) {
    BannerAdImpressionEvent(AdMediation::ironSource, i.AdNetwork);
  };
  ad->OnAdClicked = [this](const LP::LevelPlayAdInfo& i) { BannerAdClickEvent(AdMediation::ironSource, i.AdNetwork); };
  ad->OnAdDisplayFailed = [this](const LP::LevelPlayAdInfo& i, const LP::LevelPlayAdError&) {
    BannerAdShowFailEvent(AdMediation::ironSource, i.AdNetwork);
  };
  ad->OnAdCollapsed = ad->OnAdExpanded = ad->OnAdLeftApplication = [](const LP::LevelPlayAdInfo&) {};
}

// With isRenew the banner is replaced by a new one at the given position. Without it the position
// is ignored and the existing object loads again.
void IronScrManager::LoadBannerAdInit(BannerPosition position, bool isRenew) {
  SetTimeRequestLoadBanner();
  Track(AdFormatTracking::banner, AdState::RequestLoad, AdMediation::ironSource, "None");
  if (isRenew) {
    // DestroyAd must come before the reset, while the object still exists to remove its view. The
    // retry count and loading flag belonged to the old banner, so the new one starts fresh.
    if (bannerAd) bannerAd->DestroyAd();
    bannerAd.reset();
    retryAttemptBanner = 0;
    isBannerLoading = false;
    mBannerPosition = position;
    CreateBanner();
  }
  // There is no object when the unit id is empty or no banner has been created yet. No load
  // follows and so no callback will come, which is why the loading state is cleared here.
  if (!bannerAd) {
    retryAttemptBanner = 0;
    isBannerLoading = false;
    return;
  }
  bannerAd->LoadAd();
}

// A refused request returns before any state changes. Otherwise, with the banner at the bottom, a
// request for the bottom shows a ready ad at once or loads the same object, while a request for
// the top rebuilds the banner there.
void IronScrManager::ShowAdsBanner(BannerPosition position, LocationTracking location,
                                   const TrackingParams& addingTracking) {
  if (!CanShowBanner()) return;
  isShowBannerOnLoaded = true;
  Track(AdFormatTracking::banner, AdState::RequestShow, AdMediation::ironSource, "None");
  mBannerPlaceID = location;
  bannerDictTracking = addingTracking;
  if (position == mBannerPosition) {
    if (bannerAd && bannerAd->IsAdReady()) {
      bannerAd->ShowAd();
      // The strip is back on screen: the layouts make room again.
      bannerAdShowing = true;
      // Posted after the flag is set, because listeners may query the banner state from inside the
      // event, as IngameRemoveBannerController does.
      EventDispatcher::PostEvent(EventID::BannerShowing, this, {true});
    } else {
      LoadBannerAd(position, false);
    }
    return;
  }
  mBannerPosition = position;
  LoadBannerAd(position, true);
}

// The ad object is kept, so a later ShowAdsBanner at the same position can show it again without a
// load if it is still ready.
void IronScrManager::HideAdsBanner() {
  AdsManager::HideAdsBanner();
  Track(AdFormatTracking::banner, AdState::Hide, AdMediation::ironSource, "None");
  if (bannerAd) bannerAd->HideAd();
}

// ---- interstitial ----

void IronScrManager::LoadInterstitialInit() {
  API* api = Facade();
  // Nothing is requested before initialization, at a level that does not allow interstitials, or
  // while an ad is already waiting. Those cases clear the retry count and loading flag below,
  // since no load callback will do it.
  if (adsInitializationCompleted && interstitialAd && api && api->CanShowInter() && !interstitialAd->IsAdReady()) {
    SetTimeLoadInter();
    Track(AdFormatTracking::interstitial, AdState::RequestLoad, AdMediation::ironSource, "None");
    interstitialAd->LoadAd();
    return;
  }
  retryAttemptInter = 0;
  interAdsLoading = false;
}

// Passing false for withInterval skips the spacing check between interstitials, but an ad must
// still be loaded.
bool IronScrManager::IsInterAdReady(bool withInterval) const {
  return adsInitializationCompleted && interstitialAd && interstitialAd->IsAdReady() &&
         (!withInterval || isIntervalShowInter());
}

void IronScrManager::ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallback,
                                         LocationTracking interPlaceID, const TrackingParams& addingTracking,
                                         bool showWithInterval) {
  interstitialAdShowing = true;
  KeepInterRequest(std::move(callback), std::move(displayedCallback), interPlaceID, addingTracking, showWithInterval);
  Track(AdFormatTracking::interstitial, AdState::RequestShow, AdMediation::ironSource, "None");
  API* api = Facade();
  // A true result means the loading step has taken over and will run the lambda, which checks the
  // ad again because it may run later. A failed check or a false result falls through to the
  // unavailable answer, so the caller's request is still answered.
  if (IsInterAdReady(showWithInterval) && api && ShowInterBehindLoading(api->apiInfo.TimeLoading, [this] {
        if (interstitialAd) interstitialAd->ShowAd();
      }))
    return;
  AnswerInterUnavailable();
}

// ---- rewarded ----

bool IronScrManager::IsRewardAdReady() const {
  return adsInitializationCompleted && rewardedAd && rewardedAd->IsAdReady();
}

void IronScrManager::LoadRewardAdInit() {
  // Unlike interstitials, this has no level check. Before initialization rewardedAd is null, so
  // the call just resets the loading state.
  if (!IsRewardAdReady() && rewardedAd) {
    SetTimeLoadReward();
    Track(AdFormatTracking::rewarded, AdState::RequestLoad, AdMediation::ironSource, "None");
    rewardedAd->LoadAd();
    return;
  }
  retryAttemptReward = 0;
  rewardedAdsLoading = false;
}

void IronScrManager::ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) {
  rewardAdShowing = true;
  // The request is stored first because both outcomes below answer through the stored callbacks.
  KeepRewardRequest(std::move(callback), std::move(displayedCallBack), buttonName, AdMediation::ironSource);
  if (IsRewardAdReady()) {
    // The displayed callback is answered before ShowAd is called, without waiting for
    // OnAdDisplayed. The reward itself is reported separately, through OnAdRewarded.
    Answer(mRewardedAdDisplayedCallback, true);
    rewardedAd->ShowAd();
    return;
  }
  AnswerRewardUnavailable(kRewardUnavailable);
}

// ---- revenue ----

void IronScrManager::OnImpression(const LP::ImpressionData& d) {
  // The format text decides which format the revenue is reported under, so text that
  // ImpressionFormat does not recognise counts as rewarded.
  AdPaidEvent(ImpressionFormat(d.adFormat), AdMediation::ironSource, d.adNetwork, d.revenue, "USD", d.mediationAdUnitId,
              AdImpressionCostCenterType::Mediation);
}

}  // namespace Korvel::Ads
