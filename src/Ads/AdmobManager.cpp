/*
 * Drives AdMob through a chain of SDK callbacks. Awake starts the SDK, Init launches a coroutine
 * that copies the unit ids and waits, and LoadAds then requests each format. Each load answer
 * either keeps the ad and attaches its event handlers or moves to another id; those handlers feed
 * the shared ad events and tracking. Full-screen formats share the facade flag
 * isShowAppOpenOrInterStartGame, which the first successful load raises and which decides the id
 * group of later loads. Callbacks go through hop_, so hop_ must be bound before anything is
 * wrapped.
 */
#include "Ads/AdmobManager.h"

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"

namespace Korvel::Ads {
namespace {

using Korvel::FirebaseService::FirebaseRemote;
namespace AdMob = Vendors::AdMob;

// The acquire load pairs with a release store of the flag: a reader that sees true also sees the
// data written before that store.
bool RemoteIn() { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }

// Without a remote object this is false, which steers the two group finders differently:
// interstitials may use their start group, while app-open ads go straight to the resume group.
bool ShowAppOpenSplash() {
  FirebaseRemote* remote = AdsManager::Remote();
  return remote && remote->GetApiInfor().ShowAppOpenSplash;
}

void Error(const std::string& text) { AdsManager::AdsLog(text, LogType::Error); }

}  // namespace

// ---- start ----

void AdmobManager::Awake() {
  // Bind comes first because the Wrap calls below, and those made for every later ad, go through
  // this hop.
  hop_.Bind(this);
  AdMob::MobileAds::SetRaiseAdEventsOnMainThread(true);
  AdMob::MobileAds::Initialize(hop_.Wrap(
      std::function<void(const AdMob::InitializationStatus&)>([this](const AdMob::InitializationStatus& status) {
        // Both fields take the same result but have different readers: WaitLoadAds waits on
        // sdkInitialised_, while the readiness and show checks test adsInitializationCompleted. If
        // the SDK reports failure, both stay false and LoadAds is not reached from the coroutine.
        adsInitializationCompleted = status.ok;
        sdkInitialised_ = status.ok;
        AdsLog("ADMOB: " + status.description);
        AdsLog("Show Banner: adMob:InitDone");
      })));
  appStateSubscription_ = AdMob::AppStateEventNotifier::Subscribe(
      hop_.Wrap(std::function<void(AdMob::AppState)>([this](AdMob::AppState s) { OnAppStateChanged(s); })));
}

void AdmobManager::OnDestroy() {
  // Zero means no subscription is held, so a manager destroyed before Awake subscribed skips the
  // call, and resetting the id afterwards keeps a second OnDestroy from unsubscribing twice.
  if (appStateSubscription_) AdMob::AppStateEventNotifier::Unsubscribe(appStateSubscription_);
  appStateSubscription_ = 0;
  if (bannerView) bannerView->Destroy();
}

void AdmobManager::Init() {
  AdsManager::Init();
  StartCoroutine(WaitLoadAds());
}

Engine::Routine AdmobManager::WaitLoadAds() {
  // The ids are copied before the wait, so they are in place by the time LoadAds tests the lists
  // for emptiness. The wait needs both conditions, since the configuration and the SDK can finish
  // in either order.
  SetId();
  co_await Engine::WaitUntil{[this] { return API::adsConfigLoaded && sdkInitialised_; }};
  LoadAds();
}

// Replaces the built-in intervals and banner settings with the remote ones once they have arrived.
// If the remote object is null the defaults stay, but the two show times below are still set.
Engine::Routine AdmobManager::WaitFirebase() {
  co_await Engine::WaitUntil{[] { return RemoteIn(); }};
  if (FirebaseRemote* remote = Remote()) {
    const auto info = remote->GetApiInfor();
    interstitialInterval = info.AdmobInterstitialInterval;
    bannerConfig = remote->GetBannerConfig();
    useAdaptive = bannerConfig.IsAdaptiveAdmobBanner;
    appOpenInterval = info.AppOpenInterval;
  }
  // Backdating the last show by one full interval lets the first ad through at once. With Now() at
  // 5 and an interval of 10, the app-open time becomes -5, and 10 <= 5 - (-5) holds immediately.
  _lastTimeShowInterstitial = Now() - interstitialInterval;
  _lastTimeShowAppOpen = Now() - appOpenInterval;
}

void AdmobManager::SetId() {
  if (!korvelSettings) {
    Error("Korvel Settings is NULL");
    return;
  }
  currentBannerIndexID = currentInterIndexID = currentRewardIndexID = 0;
  bannerIDs = korvelSettings->admobBannerID;
  interstitialIDs = korvelSettings->admobInterstitialID;
  rewardVideoIDs = korvelSettings->admobRewardVideoID;
  // Only a non-empty list replaces appOpenAdIds; an empty one is logged and leaves the current
  // value alone.
  if (korvelSettings->admobAppOpenID.empty())
    Error("Korvel Settings AdmobAppOpenId is EMPTY");
  else
    appOpenAdIds = korvelSettings->admobAppOpenID;
}

// Decides whether LoadAds requests AdMob's banner, interstitial and rewarded ads. App-open ads are
// not subject to it: LoadAds requests them whenever ids exist, even when another mediation serves
// the rest.
bool AdmobManager::AdmobServesOwnFormats() const {
  return korvelSettings &&
         (korvelSettings->mediationType == MediationType::Admob || korvelSettings->mixAdmobAndMediation);
}

void AdmobManager::LoadAds() {
  if (!korvelSettings) {
    Error("Korvel Settings is NULL");
    return;
  }
  if (AdmobServesOwnFormats()) {
    if (!bannerIDs.empty())
      LoadBannerAd(mBannerPosition, false);
    else
      AdsLog("Admob Banner Id is EMPTY!");
    if (!interstitialIDs.empty())
      LoadInterstitial();
    else
      AdsLog("Admob Interstitial Id is EMPTY!");
    if (!rewardVideoIDs.empty())
      LoadRewardAd();
    else
      AdsLog("Admob Rewarded Id is EMPTY!");
  }
  if (!appOpenAdIds.empty())
    LoadAppOpenAd();
  else
    Error("AdmobAppOpenId is EMPTY");
}

// ---- id groups ----

std::optional<AdsInterIdsGroup> AdmobManager::FindIdAdInterstitial() {
  std::optional<size_t> start, inGame;
  // Any placement other than start_game counts as in-game. Groups without ids are logged and
  // skipped, so a chosen group has at least one id; when several groups of one kind have ids, the
  // last one in the list wins.
  for (size_t i = 0; i < interstitialIDs.size(); ++i) {
    const AdsInterIdsGroup& g = interstitialIDs[i];
    const bool isStart = g.placement == AdPlace::start_game;
    if (g.adsIds.empty()) {
      Error(isStart ? "Ad Unit Id Interstitial Start Game is Null" : "Ad Unit Id Interstitial In Game is Null");
      continue;
    }
    (isStart ? start : inGame) = i;
  }
  API* api = Facade();
  std::optional<size_t> chosen;
  // This branch takes the in-game group even when it is missing and does not fall back to the
  // start group. With only a start group configured and the flag raised, the result is nullopt.
  // The fallback works in the other direction: a missing start group is replaced by the in-game
  // one.
  if ((api && api->isShowAppOpenOrInterStartGame) || ShowAppOpenSplash()) {
    AdsLog(inGame ? "Debug InterAds: indexIngame: " + std::to_string(*inGame) : "Debug InterAds: indexIngame: Null");
    chosen = inGame;
  } else if (start) {
    AdsLog("Debug InterAds: indexIdStart: " + std::to_string(*start));
    chosen = start;
  } else if (inGame) {
    AdsLog("Debug InterAds: indexIdStart: null -> Replace = indexIngame");
    chosen = inGame;
  }
  if (!chosen) {
    lengthOfAdId = 0;
    return std::nullopt;
  }
  // The size is kept in a member because NextInterId runs later, from load and show failures, when
  // the group itself is no longer at hand.
  lengthOfAdId = static_cast<int>(interstitialIDs[*chosen].adsIds.size());
  return interstitialIDs[*chosen];
}

std::optional<AdsIdsGroup> AdmobManager::FindIdAdAppOpen() {
  std::optional<size_t> start, resume;
  for (size_t i = 0; i < appOpenAdIds.size(); ++i) {
    const AdsIdsGroup& g = appOpenAdIds[i];
    const bool isStart = g.placement == AppOpenPlacement::app_open_ads;
    if (g.adsIds.empty()) {
      Error(isStart ? "Ad Unit Id App Open Start Game is Null" : "Ad Unit Id App Open Resume Game is Null");
      continue;
    }
    (isStart ? start : resume) = i;
  }
  API* api = Facade();
  std::optional<size_t> chosen;
  // The splash test is negated here, unlike in the interstitial finder: the start group is used
  // only when the splash shows an app-open ad and no full-screen ad has loaded yet. Otherwise the
  // resume group is taken, with no fallback to start.
  if ((api && api->isShowAppOpenOrInterStartGame) || !ShowAppOpenSplash()) {
    AdsLog(resume ? "Debug Admob Appopen : indexIdResume: " + std::to_string(*resume)
                  : "Debug Admob Appopen : indexIdResume: Null");
    chosen = resume;
  } else if (start) {
    AdsLog("Debug Admob Appopen : indexIdStart: " + std::to_string(*start));
    chosen = start;
  } else if (resume) {
    AdsLog("Debug Admob Appopen : indexIdStart: null -> Replace = indexIdResume");
    chosen = resume;
  }
  if (!chosen) {
    lengthOfAppOpenID = 0;
    return std::nullopt;
  }
  // LoadAppOpenAdInit checks indexAdsOpen against this size, so it has to be set together with the
  // group it returns.
  lengthOfAppOpenID = static_cast<int>(appOpenAdIds[*chosen].adsIds.size());
  return appOpenAdIds[*chosen];
}

// Steps through the group last chosen and wraps at its end: with three ids the index runs 0, 1, 2,
// 0. With a size of 0 it stays at 0.
void AdmobManager::NextInterId() {
  ++currentInterIndexID;
  if (currentInterIndexID >= lengthOfAdId) currentInterIndexID = 0;
}

// ---- banner ----

void AdmobManager::LoadBannerAdInit(BannerPosition position, bool /*isRenew*/) {
  if (bannerIDs.empty()) {
    retryAttemptBanner = 0;
    isBannerLoading = false;
    Error("Admob BannerIDs is EMPTY!!!");
    return;
  }
  if (bannerView) bannerView->Destroy();
  currentBannerIndexID = 0;
  const AdMob::AdSize size =
      useAdaptive ? AdMob::AdSize::AnchoredAdaptive(Engine::Screen::width()) : AdMob::AdSize::Banner();
  bannerView = std::make_unique<AdMob::BannerView>(
      bannerIDs[currentBannerIndexID], size,
      position == BannerPosition::Top ? AdMob::AdPosition::Top : AdMob::AdPosition::Bottom);
  // The raw pointer serves as an identity tag for the load handlers. Comparing it with the current
  // bannerView lets an answer from an earlier banner be recognised and dropped without touching
  // that banner.
  AdMob::BannerView* view = bannerView.get();
  view->OnBannerAdLoaded = hop_.Wrap(std::function<void()>([this, view] {
    if (bannerView.get() != view) return;  // an answer for a banner already replaced
    AdsLog("Admob Banner Ads Loaded");
    BannerAdLoadedEvent(AdMediation::admob, "admob");
    // The wish to show is read when the load finishes, not when it was requested, so a Show or
    // Hide made in between decides the outcome. Hiding explicitly keeps a preloaded banner off the
    // screen.
    if (!CanShowBanner() || !isShowBannerOnLoaded)
      bannerView->Hide();
    else
      bannerView->Show();
  }));
  view->OnBannerAdLoadFailed =
      hop_.Wrap(std::function<void(const AdMob::AdError&)>([this, view](const AdMob::AdError& e) {
        if (bannerView.get() != view) return;
        BannerAdLoadFailEvent(AdMediation::admob, "admob");
        AdsLog("Admob Banner Ad load failed: " + e.GetMessage());
      }));
  view->OnAdFullScreenContentOpened = hop_.Wrap(std::function<void()>(
      [this] { Track(AdFormatTracking::banner, AdState::ShowSuccess, AdMediation::admob, "admob"); }));
  view->OnAdFullScreenContentClosed = hop_.Wrap(std::function<void()>([this] {
    // Reported as AdMob's own, like every other AdMob step.
    Track(AdFormatTracking::banner, AdState::Close, AdMediation::admob, "admob");
    retryAttemptBanner = 0;
    isBannerLoading = false;
  }));
  view->OnAdPaid = hop_.Wrap(std::function<void(const AdMob::AdValue&)>(
      [this, view](const AdMob::AdValue& v) { ReportPaid(AdFormatTracking::banner, v, view->GetResponseInfo()); }));
  // The request time and the tracking event are recorded, and all handlers attached, before
  // LoadAd, so even a very quick answer finds everything in place.
  SetTimeRequestLoadBanner();
  Track(AdFormatTracking::banner, AdState::RequestLoad, AdMediation::admob, "None");
  view->LoadAd(AdMob::AdRequest{});
}

void AdmobManager::ShowAdsBanner(BannerPosition position, LocationTracking location,
                                 const TrackingParams& addingTracking) {
  if (!CanShowBanner()) return;
  // Set before any load starts, because the loaded handler reads this flag to decide whether the
  // new banner appears.
  isShowBannerOnLoaded = true;
  Track(AdFormatTracking::banner, AdState::RequestShow, AdMediation::admob, "None");
  bannerDictTracking = addingTracking;
  mBannerPlaceID = location;
  // The position is fixed when a BannerView is constructed, so a move from top to bottom means
  // dropping the view and loading a new one; the same position reuses the existing view.
  if (position != mBannerPosition) {
    if (bannerView) bannerView->Destroy();
    bannerView.reset();
    mBannerPosition = position;
    LoadBannerAd(position, true);
    return;
  }
  if (bannerView) {
    bannerView->Show();
  } else {
    mBannerPosition = position;
    LoadBannerAd(position, false);
  }
}

void AdmobManager::HideAdsBanner() {
  // Leaves bannerAdShowing and posts nothing: the layout keeps the banner's room.
  if (!bannerView) return;
  // Clearing the flag matters when the banner is still loading: the view already exists, and
  // without this the loaded handler would show it again after the hide.
  isShowBannerOnLoaded = false;
  Track(AdFormatTracking::banner, AdState::Hide, AdMediation::admob, "None");
  bannerView->Hide();
}

// ---- interstitial ----

void AdmobManager::LoadInterstitialInit() {
  API* api = Facade();
  // No request is made while the SDK is not ready, the facade forbids interstitials, or a showable
  // ad is already held. The loading state is cleared on the way out, as no callback will come to
  // clear it.
  if (!(adsInitializationCompleted && api && api->CanShowInterNotCheckLevel() &&
        !(interstitial && interstitial->CanShowAd()))) {
    retryAttemptInter = 0;
    interAdsLoading = false;
    return;
  }
  std::optional<AdsInterIdsGroup> group = FindIdAdInterstitial();
  if (!group) {
    retryAttemptInter = 0;
    interAdsLoading = false;
    AdsLog("Debug InterAds: Admob InterstitialIDs is EMPTY!!!");
    return;
  }
  // The group may have changed since the last load (three start ids, then one in-game id).
  if (currentInterIndexID < 0 || currentInterIndexID >= lengthOfAdId) currentInterIndexID = 0;
  SetTimeLoadInter();
  Track(AdFormatTracking::interstitial, AdState::RequestLoad, AdMediation::admob, "None");
  const std::string placement(Engine::EnumName(group->placement));
  AdMob::InterstitialAd::Load(
      group->adsIds[currentInterIndexID], {},
      hop_.Wrap(std::function<void(std::shared_ptr<AdMob::InterstitialAd>, std::optional<AdMob::AdError>)>(
          [this, placement](std::shared_ptr<AdMob::InterstitialAd> ad, std::optional<AdMob::AdError> error) {
            // A missing ad counts as a failure even without an error. The index moves on before
            // the fail event is raised, so a reload started from that event would already use the
            // next id.
            if (error || !ad) {
              const std::string message = error ? error->GetMessage() : "no ad";
              AdsLog(
                  Engine::Log::Format("Debug InterAds: Failed to load the ad {0}. (reason: {1})", placement, message));
              NextInterId();
              InterAdLoadFailEvent(AdMediation::admob, "None");
              AdsLog("Admob Inter Ad load failed: " + message);
              return;
            }
            OnInterstitialLoaded(std::move(ad), placement);
          })));
}

void AdmobManager::OnInterstitialLoaded(std::shared_ptr<AdMob::InterstitialAd> ad, const std::string& placement) {
  AdsLog("Debug InterAds: Load ads successfully - placement: " + placement);
  // From here on the group finders choose in-game interstitials and resume app-open ads. The
  // app-open load handler raises the same flag, so whichever format loads first switches both.
  if (API* api = Facade()) api->isShowAppOpenOrInterStartGame = true;
  InterAdLoadedEvent(AdMediation::admob, "admob");
  interstitial = std::move(ad);
  AdMob::InterstitialAd* raw = interstitial.get();
  raw->OnAdFullScreenContentOpened =
      hop_.Wrap(std::function<void()>([this] { InterAdImpressionEvent(AdMediation::admob, "admob"); }));
  raw->OnAdFullScreenContentClosed =
      hop_.Wrap(std::function<void()>([this] { InterAdCloseEvent(AdMediation::admob, "admob"); }));
  raw->OnAdFullScreenContentFailed =
      hop_.Wrap(std::function<void(const AdMob::AdError&)>([this](const AdMob::AdError& e) {
        NextInterId();
        InterAdShowFailEvent(AdMediation::admob, "admob");
        AdsLog("Admob Inter Ad show failed: " + e.GetMessage());
      }));
  raw->OnAdClicked = hop_.Wrap(std::function<void()>([this] { InterAdClickEvent(AdMediation::admob, "admob"); }));
  raw->OnAdPaid = hop_.Wrap(std::function<void(const AdMob::AdValue&)>(
      [this, raw](const AdMob::AdValue& v) { ReportPaid(AdFormatTracking::interstitial, v, raw->GetResponseInfo()); }));
}

bool AdmobManager::IsInterAdReady(bool withInterval) const {
  return interstitial && adsInitializationCompleted && interstitial->CanShowAd() &&
         (!withInterval || isIntervalShowInter());
}

void AdmobManager::ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallback, LocationTracking interPlaceID,
                                       const TrackingParams& addingTracking, bool showWithInterval) {
  // The request is stored first because the unavailable answer takes no arguments: it has to find
  // the callbacks already kept.
  KeepInterRequest(std::move(callback), std::move(displayedCallback), interPlaceID, addingTracking, showWithInterval);
  Track(AdFormatTracking::interstitial, AdState::RequestShow, AdMediation::admob, "None");
  // This copy, captured by the lambda, keeps the ad alive until the lambda runs, even if the
  // interstitial member is replaced in the meantime.
  std::shared_ptr<AdMob::InterstitialAd> ad = interstitial;
  if (IsInterAdReady(showWithInterval) && ShowInterBehindLoading(0, [ad] { ad->Show(); })) return;
  AnswerInterUnavailable();
}

// ---- rewarded ----

void AdmobManager::LoadRewardAdInit() {
  if (IsRewardAdReady()) {
    retryAttemptReward = 0;
    rewardedAdsLoading = false;
    return;
  }
  if (rewardVideoIDs.empty()) {
    retryAttemptReward = 0;
    rewardedAdsLoading = false;
    Error("Admob RewardVideoIDs is EMPTY!!!");
    return;
  }
  // Brings an index outside the list back to 0, so the lookup below stays in range even if the
  // list has shrunk since the last load.
  if (currentRewardIndexID < 0 || currentRewardIndexID >= static_cast<int>(rewardVideoIDs.size()))
    currentRewardIndexID = 0;
  SetTimeLoadReward();
  Track(AdFormatTracking::rewarded, AdState::RequestLoad, AdMediation::admob, "None");
  AdMob::RewardedAd::Load(
      rewardVideoIDs[currentRewardIndexID], {},
      hop_.Wrap(std::function<void(std::shared_ptr<AdMob::RewardedAd>, std::optional<AdMob::AdError>)>(
          [this](std::shared_ptr<AdMob::RewardedAd> ad, std::optional<AdMob::AdError> error) {
            if (error || !ad) {
              // On failure the next load tries the following id, wrapping after the last: with two
              // ids the index goes 0, 1, 0. As with interstitials, it moves before the fail event.
              ++currentRewardIndexID;
              if (currentRewardIndexID >= static_cast<int>(rewardVideoIDs.size())) currentRewardIndexID = 0;
              RewardAdLoadFailedEvent(AdMediation::admob, "None");
              AdsLog("Admob Reward Ad show failed: " + (error ? error->GetMessage() : std::string("no ad")));
              return;
            }
            OnRewardedLoaded(std::move(ad));
          })));
}

void AdmobManager::OnRewardedLoaded(std::shared_ptr<AdMob::RewardedAd> ad) {
  RewardAdLoadedEvent(AdMediation::admob, "");
  rewardedAd = std::move(ad);
  AdMob::RewardedAd* raw = rewardedAd.get();
  raw->OnAdFullScreenContentOpened =
      hop_.Wrap(std::function<void()>([this] { RewardAdImpressionEvent(AdMediation::admob, "admob"); }));
  raw->OnAdFullScreenContentFailed =
      hop_.Wrap(std::function<void(const AdMob::AdError&)>([this](const AdMob::AdError& e) {
        RewardAdShowFailedEvent(AdMediation::admob, "admob");
        AdsLog("Admob Reward Ad show failed: " + e.GetMessage());
      }));
  raw->OnAdFullScreenContentClosed =
      hop_.Wrap(std::function<void()>([this] { RewardAdCloseEvent(AdMediation::admob, "admob"); }));
  raw->OnAdClicked = hop_.Wrap(std::function<void()>([this] { RewardAdClickedEvent(AdMediation::admob, "admob"); }));
  raw->OnAdPaid = hop_.Wrap(std::function<void(const AdMob::AdValue&)>(
      [this, raw](const AdMob::AdValue& v) { ReportPaid(AdFormatTracking::rewarded, v, raw->GetResponseInfo()); }));
}

bool AdmobManager::IsRewardAdReady() const {
  return adsInitializationCompleted && rewardedAd && rewardedAd->CanShowAd();
}

void AdmobManager::ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName) {
  KeepRewardRequest(std::move(callback), std::move(displayedCallBack), buttonName, AdMediation::admob);
  if (IsRewardAdReady()) {
    // The displayed callback is answered just before Show, not when the SDK reports the ad open.
    // The reward is separate: the function passed to Show runs only when the SDK grants it, so
    // opening the ad alone does not count as earning it.
    Answer(mRewardedAdDisplayedCallback, true);
    rewardedAd->Show(hop_.Wrap(std::function<void(const AdMob::Reward&)>(
        [this](const AdMob::Reward&) { RewardAdRewardedEvent(AdMediation::admob, "admob"); })));
    return;
  }
  AnswerRewardUnavailable(kRewardUnavailable);
}

// ---- app-open ----

bool AdmobManager::isIntervalShowAppOpen() const { return appOpenInterval <= Now() - _lastTimeShowAppOpen; }
void AdmobManager::ResetTimeShowAppOpen() { _lastTimeShowAppOpen = Now(); }

bool AdmobManager::IsAppOpenAdAvailable() const {
  // A stale ad is as good as none: it must not block the load that replaces it.
  return appOpenAd != nullptr && Engine::Calendar::Now().epochSeconds() <= _expireTime.epochSeconds();
}

// The four CanShowAppOpen checks vary in two ways: whether the time interval applies, and whether
// the facade's gate includes the level check. All of them need an initialised SDK and no
// interstitial or rewarded ad showing.
bool AdmobManager::CanShowAppOpenHaveTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && isIntervalShowAppOpen() && api && api->CanShowAppOpen() &&
         !api->HaveInterOrRewardShowing();
}

bool AdmobManager::CanShowAppOpenNotCheckLevelHaveTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && isIntervalShowAppOpen() && api && api->CanShowAppOpenNotCheckLevel() &&
         !api->HaveInterOrRewardShowing();
}

bool AdmobManager::CanShowAppOpenNotTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && api && api->CanShowAppOpen() && !api->HaveInterOrRewardShowing();
}

bool AdmobManager::CanShowAppOpenNotCheckLevelNotTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && api && api->CanShowAppOpenNotCheckLevel() && !api->HaveInterOrRewardShowing();
}

// Loading uses the level-checked facade gate, so no app-open ad is requested while that gate is
// closed. It also refuses while a load is running or a fresh ad is held, so callers must clear
// those states before asking for a new load.
bool AdmobManager::CanLoadAppOpen() const {
  API* api = Facade();
  return adsInitializationCompleted && !appOpenAdsLoading && retryAttemptAppOpen < maxRetryAttemptAppOpen &&
         !IsAppOpenAdAvailable() && api && api->CanShowAppOpen();
}

void AdmobManager::LoadAppOpenAd() {
  if (appOpenAdsLoading) return;
  if (retryAttemptAppOpen < maxRetryAttemptAppOpen && CanLoadAppOpen()) {
    // Raised only after CanLoadAppOpen, which refuses while this flag is set. The attempt is
    // counted before the request because the failure handler calls back into LoadAppOpenAd.
    appOpenAdsLoading = true;
    ++retryAttemptAppOpen;
    LoadAppOpenAdInit();
  } else {
    // Ends a chain of retries and arms the next one. With a maximum of 3, three failed loads bring
    // the counter to 3; the fourth call lands here, resets it to 0 and stops until something else
    // asks for a load.
    retryAttemptAppOpen = 0;
    appOpenAdsLoading = false;
  }
}

void AdmobManager::LoadAppOpenAdInit() {
  if (appOpenAd) {
    appOpenAd->Destroy();
    appOpenAd.reset();
  }
  unitIdAppOpen = FindIdAdAppOpen();
  API* api = Facade();
  if (!api || api->IsRemoveAds() || !unitIdAppOpen) {
    appOpenAdsLoading = false;
    return;
  }
  // The failure handler increments this index without wrapping, so it is wrapped here: in a group
  // of two, the index 2 left by a second failure becomes 0. It also covers a change to a smaller
  // group.
  if (indexAdsOpen < 0 || indexAdsOpen >= lengthOfAppOpenID) indexAdsOpen = 0;
  Track(AdFormatTracking::app_open, AdState::RequestLoad, AdMediation::admob, "admob");
  const std::string placement(Engine::EnumName(unitIdAppOpen->placement));
  AdMob::AppOpenAd::Load(
      unitIdAppOpen->adsIds[indexAdsOpen], {},
      hop_.Wrap(std::function<void(std::shared_ptr<AdMob::AppOpenAd>, std::optional<AdMob::AdError>)>(
          [this, placement](std::shared_ptr<AdMob::AppOpenAd> ad, std::optional<AdMob::AdError> error) {
            if (error || !ad) {
              Track(AdFormatTracking::app_open, AdState::LoadFailed, AdMediation::admob, "admob");
              AdsLog(Engine::Log::Format("Debug Admob Appopen : Failed to load the ad {0}. (reason: {1})", placement,
                                         error ? error->GetMessage() : std::string("no ad")));
              // The flag has to drop before LoadAppOpenAd is called, which returns at once while a
              // load is marked as running.
              appOpenAdsLoading = false;
              ++indexAdsOpen;
              LoadAppOpenAd();
              return;
            }
            OnAppOpenLoaded(std::move(ad), placement);
          })));
}

void AdmobManager::OnAppOpenLoaded(std::shared_ptr<AdMob::AppOpenAd> ad, const std::string& placement) {
  Track(AdFormatTracking::app_open, AdState::Loaded, AdMediation::admob, "admob");
  AdsLog("Debug Admob Appopen : Load ads successfully - placement: " + placement);
  // Freshness is counted from the moment the ad arrives, not from the request. An ad loaded at
  // 10:00 can be shown until 14:00.
  _expireTime = Engine::Calendar::Now().AddSeconds(kAppOpenFreshSeconds);
  retryAttemptAppOpen = 0;
  appOpenAdsLoading = false;
  if (API* api = Facade()) api->isShowAppOpenOrInterStartGame = true;
  appOpenAd = std::move(ad);
  AdMob::AppOpenAd* raw = appOpenAd.get();
  raw->OnAdPaid = hop_.Wrap(std::function<void(const AdMob::AdValue&)>(
      [this, raw](const AdMob::AdValue& v) { ReportPaid(AdFormatTracking::app_open, v, raw->GetResponseInfo()); }));
  raw->OnAdImpressionRecorded = hop_.Wrap(std::function<void()>([] { AdsLog("App open ad recorded an impression."); }));
  raw->OnAdClicked = hop_.Wrap(std::function<void()>([this] {
    AdsLog("App open ad was clicked.");
    Track(AdFormatTracking::app_open, AdState::Click, AdMediation::admob, "admob");
  }));
  raw->OnAdFullScreenContentOpened = hop_.Wrap(std::function<void()>([this] {
    AdsLog("App open ad full screen content opened.");
    // The game's current speed is saved before it is set to 0, so a game running at half speed
    // gets 0.5 back after the ad closes rather than 1.
    timeScaleBeforAds = static_cast<float>(Engine::Time::timeScale());
    Engine::Time::SetTimeScale(0);
    Engine::AudioListener::SetVolume(0);
    Track(AdFormatTracking::app_open, AdState::ShowSuccess, AdMediation::admob, "admob");
  }));
  raw->OnAdFullScreenContentClosed = hop_.Wrap(std::function<void()>([this] { OnAppOpenClosedOrFailed(false, ""); }));
  raw->OnAdFullScreenContentFailed = hop_.Wrap(std::function<void(const AdMob::AdError&)>(
      [this](const AdMob::AdError& e) { OnAppOpenClosedOrFailed(true, e.GetMessage()); }));
}

// Common end of an app-open ad: the showing flag drops and the time scale is restored. Only a
// normal close restarts the interval and returns to the first id of the group.
void AdmobManager::OnAppOpenClosedOrFailed(bool failed, const std::string& error) {
  appOpenShowing_ = false;
  if (failed) {
    Error("App open ad failed to open full screen content with error : " + error);
    Track(AdFormatTracking::app_open, AdState::ShowFailed, AdMediation::admob, "admob");
  } else {
    AdsLog("App open ad full screen content closed.");
    Track(AdFormatTracking::app_open, AdState::Close, AdMediation::admob, "admob");
  }
  Engine::Time::SetTimeScale(timeScaleBeforAds);
  Engine::AudioListener::SetVolume(1);
  if (failed) {
    appOpenAdsLoading = false;
    LoadAppOpenAd();
    AdsLog("Admob AppOpen Ad show failed: " + error);
    return;
  }
  indexAdsOpen = 0;
  ResetTimeShowAppOpen();
  retryAttemptAppOpen = 0;
  appOpenAdsLoading = false;
  // The used ad has to go before the reload. While it is held and fresh, CanLoadAppOpen refuses,
  // and no replacement would be requested.
  if (appOpenAd) appOpenAd->Destroy();
  appOpenAd.reset();
  LoadAppOpenAd();
}

// Shows the held app-open ad or, failing that, starts a load for a later call; an ad that arrives
// from such a load is kept, not shown by itself. The show request is tracked even when the
// conditions then turn it down.
void AdmobManager::ShowAdIfAvailable(bool checkWithLevel) {
  Track(AdFormatTracking::app_open, AdState::RequestShow, AdMediation::admob, "None");
  const bool condition =
      (checkWithLevel ? CanShowAppOpenHaveTimeInterval() : CanShowAppOpenNotCheckLevelHaveTimeInterval()) &&
      !HaveInterOrRewardShowing();
  if (!condition || appOpenShowing_) return;
  if (IsAppOpenAdAvailable()) {
    if (API::IsAdsFakeMode()) {
      if (API* api = Facade())
        api->ShowAdsFake(AdsType::app_open, AdCallback(this, [this](bool) { ResetTimeShowAppOpen(); }));
      return;
    }
    appOpenShowing_ = true;
    appOpenAd->Show();
    return;
  }
  LoadAppOpenAd();
}

void AdmobManager::OnAppStateChanged(AdMob::AppState state) {
  AdsLog(std::string("App State changed to : ") + (state == AdMob::AppState::Foreground ? "Foreground" : "Background"));
  // Only the return to the foreground asks for an ad, and it uses the level-checked gate. The same
  // event can come while an app-open ad is up, which appOpenShowing_ filters out.
  if (state == AdMob::AppState::Foreground) ShowAdIfAvailable(true);
}

// ---- revenue ----

void AdmobManager::ReportPaid(AdFormatTracking format, const AdMob::AdValue& value,
                              const AdMob::ResponseInfo& response) {
  // AdMob gives the value in millionths of the currency unit, so 2500 becomes 0.0025. The cast to
  // double comes before the division, which keeps the fraction.
  const double revenue = static_cast<double>(value.Value) / 1000000.0;
  std::string network = response.GetMediationAdapterClassName();
  // An empty adapter name is reported as "None", so the paid event always carries a network name.
  if (network.empty()) network = "None";
  AdPaidEvent(format, AdMediation::admob, network, revenue, value.CurrencyCode, "", AdImpressionCostCenterType::Admob);
}

}  // namespace Korvel::Ads
