/*
 * Keeps the state shared by all ad formats and turns network events into callbacks, analytics
 * steps and new loads. A show request stores its callbacks here, and a later close or failure
 * event takes them out through Answer and calls them. Loads run in a loop: a Load method sets the
 * in-flight flag and calls the subclass's Init step, and the resulting event clears the flag or,
 * for a loaded rewarded ad, leaves it set until the ad is used. The interstitial interval is
 * measured on the unscaled clock of Now(), and nearly every decision first needs
 * adsInitializationCompleted and a facade from Facade().
 */
#include "Ads/AdsManager.h"

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/EventDispatcher.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Korvel::Ads {

using Korvel::FirebaseService::FirebaseRemote;

// Asks for a valid instance first and searches the scene only when there is none. Instance() is
// called only after one of the two checks succeeds, so callers must handle null.
API* AdsManager::Facade() {
  if (API::IsInstanceValid()) return API::Instance();
  return Engine::FindObjectOfType<API>() ? API::Instance() : nullptr;
}

FirebaseRemote* AdsManager::Remote() {
  if (FirebaseRemote::IsInstanceValid()) return FirebaseRemote::Instance();
  return Engine::FindObjectOfType<FirebaseRemote>() ? FirebaseRemote::Instance() : nullptr;
}

// The slot is emptied before the call, so a callback that stores a new request in the same slot
// does not have it wiped on return.
void AdsManager::Answer(AdCallback& stored, bool value) {
  AdCallback answer = std::move(stored);
  stored = nullptr;
  answer(value);
}

// Overwrites whatever request was stored before without answering it. showWithInterval is kept
// because InterAdCloseEvent reads it much later to decide whether the interval restarts.
void AdsManager::KeepInterRequest(AdCallback callback, AdCallback displayedCallBack, LocationTracking interPlaceID,
                                  const TrackingParams& addingTracking, bool showWithInterval) {
  mInterstitialAdCallback = std::move(callback);
  mInterstitialAdDisplayedCallback = std::move(displayedCallBack);
  mInterPlaceID = interPlaceID;
  interDictTracking = addingTracking;
  showInterWithInterval = showWithInterval;
}

bool AdsManager::ShowInterBehindLoading(float seconds, std::function<void()> show) {
  API* api = Facade();
  if (!api) return false;
  api->ShowLoading(
      [this, life = life(), api, show = std::move(show)] {
        // The overlay may outlast this manager, so the captured life token is checked before any
        // member is touched.
        if (!life->alive) return;
        // Displayed is answered before show() runs, so here it means that the wait is over, not
        // that the network has confirmed an impression.
        Answer(mInterstitialAdDisplayedCallback, true);
        show();
        api->ActiveLoading(false, API::kLoadingText);
      },
      seconds);
  return true;
}

// Closed gets false here, while InterAdShowFailEvent gives it true: a caller can tell "there was
// no ad" from "an ad was tried".
void AdsManager::AnswerInterUnavailable() {
  Answer(mInterstitialAdDisplayedCallback, false);
  Answer(mInterstitialAdCallback, false);
  interstitialAdShowing = false;
  LoadInterstitial();
}

void AdsManager::KeepRewardRequest(AdCallback callback, AdCallback displayedCallBack, ButtonName buttonName,
                                   AdMediation mediation) {
  // Clears the reward of the previous ad; otherwise closing this one early would still answer
  // true.
  mHaveRewarded = false;
  mRewardedAdCallback = std::move(callback);
  mRewardedAdDisplayedCallback = std::move(displayedCallBack);
  mRewardPlaceID = buttonName;
  // RunningGameMode is a settable hook, so it is tested before the call, and the report falls back
  // to none.
  const GameModeName mode =
      TrackingManagerCustom::RunningGameMode ? TrackingManagerCustom::RunningGameMode() : GameModeName::none;
  TrackingManagerCustom::TrackingAd(AdFormatTracking::rewarded, AdState::RequestShow, mediation, 0.0, "None", mode,
                                    buttonName);
}

// Both callbacks are answered before the new load and the toast, so the requester hears the result
// first.
void AdsManager::AnswerRewardUnavailable(const std::string& toast) {
  Answer(mRewardedAdDisplayedCallback, false);
  Answer(mRewardedAdCallback, false);
  rewardAdShowing = false;
  LoadRewardAd();
  EventDispatcher::PostEvent(EventID::ShowToast, this, {toast});
}

double AdsManager::Now() { return Engine::Time::unscaledTime(); }

// Any level other than Debug is logged as a warning.
void AdsManager::AdsLog(const std::string& logContent, LogType maxLogType) {
  if (maxLogType == LogType::Debug)
    Engine::Log::Info(logContent);
  else
    Engine::Log::Warning(logContent);
}

// Reports with GameModeName::none; the rewarded request in KeepRewardRequest calls TrackingAd
// directly because it has a mode to pass.
void AdsManager::Track(AdFormatTracking format, AdState state, AdMediation mediation, const std::string& network,
                       ButtonName button) const {
  Engine::Log::Info(Engine::Log::Format("Ads:: {0} {1} {2} {3} {4}", Engine::EnumName(format), Engine::EnumName(state),
                                        Engine::EnumName(mediation), network, Engine::EnumName(button)));
  TrackingManagerCustom::TrackingAd(format, state, mediation, 0.0, network, GameModeName::none, button);
}

// ---- start-up ----

void AdsManager::Start() {
  InitStart();
  StartCoroutine(WaitFirebase());
}

// Without a facade the earlier settings pointer is left as it was, so korvelSettings can still be
// null afterwards.
void AdsManager::Init() {
  if (API* api = Facade()) korvelSettings = api->GetKorvelSettings();
}

Engine::Routine AdsManager::WaitFirebase() {
  // The acquire load makes data written before a matching release store visible here, so the
  // configuration is read only after this wait. Without a remote store the default interval stays.
  co_await Engine::WaitUntil{[] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }};
  if (FirebaseRemote* remote = Remote()) interstitialInterval = remote->GetApiInfor().InterstitialInterval;
  // The first interstitial of a run is still allowed at once.
  _lastTimeShowInterstitial = Now() - interstitialInterval;
}

// ---- queries ----

bool AdsManager::CanShowBanner() const {
  API* api = Facade();
  return adsInitializationCompleted && api && api->CanShowBanner();
}

// The bound is inclusive. After WaitFirebase at time 12 with interval 30, the last show is set to
// -18, and 30 <= 12 + 18 holds, so the first ad is allowed.
bool AdsManager::isIntervalShowInter() const { return interstitialInterval <= Now() - _lastTimeShowInterstitial; }

// With interval 30 and the last show at 100, time 112 gives 18 seconds left; time 140 gives -10,
// which is returned as 0.
double AdsManager::IntervalLeft() const {
  const double left = interstitialInterval - (Now() - _lastTimeShowInterstitial);
  return left > 0 ? left : 0;
}

// Mirrors the conditions under which LoadBannerAd starts a load, without its side effect of
// resetting the count. Keep the two in step.
bool AdsManager::CanLoadBanner() const {
  API* api = Facade();
  return adsInitializationCompleted && !isBannerLoading && retryAttemptBanner < maxRetryAttemptBanner && api &&
         api->CanShowBanerNotCheckLevel();
}

bool AdsManager::CanShowInterHaveTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && isIntervalShowInter() && api && api->CanShowInter();
}

bool AdsManager::CanShowInterNotCheckLevelHaveTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && isIntervalShowInter() && api && api->CanShowInterNotCheckLevel();
}

bool AdsManager::CanShowInterNotTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && api && api->CanShowInter();
}

bool AdsManager::CanShowInterNotCheckLevelNotTimeInterval() const {
  API* api = Facade();
  return adsInitializationCompleted && api && api->CanShowInterNotCheckLevel();
}

// Loading ignores the interval and uses the facade check without the level, so an ad can be
// fetched before it may be shown.
bool AdsManager::CanLoadInter() const {
  API* api = Facade();
  return adsInitializationCompleted && !interAdsLoading && retryAttemptInter < maxRetryAttemptInter &&
         !IsInterAdReady(true) && api && api->CanShowInterNotCheckLevel();
}

bool AdsManager::CanLoadRewarded() const {
  return adsInitializationCompleted && !rewardedAdsLoading && retryAttemptReward < maxRetryAttemptReward &&
         !IsRewardAdReady();
}

// These three stamps use Engine::Time::time(), not the unscaled clock behind Now(), so they must
// not be subtracted from its values.
void AdsManager::SetTimeRequestLoadBanner() { _timeLoadBanner = Engine::Time::time(); }
void AdsManager::SetTimeLoadInter() { _timeLoadInter = Engine::Time::time(); }
void AdsManager::SetTimeLoadReward() { _timeLoadReward = Engine::Time::time(); }
void AdsManager::ResetTimeShowInterstitial() { _lastTimeShowInterstitial = Now(); }

// ---- counted loads ----

void AdsManager::LoadBannerAd(BannerPosition position, bool isRenew) {
  AdsLog(Engine::Log::Format("Show Banner: ADManager:LoadBannerAd:{0}/{1}", retryAttemptBanner, maxRetryAttemptBanner));
  if (isBannerLoading) return;
  API* api = Facade();
  if (retryAttemptBanner < maxRetryAttemptBanner && adsInitializationCompleted && api &&
      api->CanShowBanerNotCheckLevel()) {
    // Flag and count are set before the subclass step, since a network that fails inside that call
    // runs BannerAdLoadFailEvent at once. Set afterwards, the flag would stay true with no load
    // running.
    isBannerLoading = true;
    ++retryAttemptBanner;
    LoadBannerAdInit(position, isRenew);
  } else {
    // With limit 5, the fifth failure in a row arrives here with count 5: the count returns to 0
    // and the retry chain ends. Missing initialization or a refusal by the facade also lands here.
    retryAttemptBanner = 0;
    isBannerLoading = false;
  }
}

void AdsManager::LoadInterstitial() {
  if (interAdsLoading) return;
  // CanLoadInter also refuses when an ad is already loaded, and that refusal resets the count just
  // as reaching the limit does.
  if (retryAttemptInter < maxRetryAttemptInter && CanLoadInter()) {
    interAdsLoading = true;
    ++retryAttemptInter;
    LoadInterstitialInit();
  } else {
    retryAttemptInter = 0;
    interAdsLoading = false;
  }
}

void AdsManager::LoadRewardAd() {
  if (rewardedAdsLoading) return;
  if (retryAttemptReward >= maxRetryAttemptReward) {
    retryAttemptReward = 0;
    rewardedAdsLoading = false;
  } else if (adsInitializationCompleted && !IsRewardAdReady()) {
    rewardedAdsLoading = true;
    ++retryAttemptReward;
    LoadRewardAdInit();
  }
}

// ---- shows the base cannot serve ----

void AdsManager::HideAdsBanner() {
  bannerAdShowing = false;
  isShowBannerOnLoaded = false;
  EventDispatcher::PostEvent(EventID::BannerShowing, this, {false});
}

// Answers the arguments directly and never stores them, so the callback members stay untouched.
void AdsManager::ShowAdsInterstitial(AdCallback callback, AdCallback displayedCallBack, LocationTracking,
                                     const TrackingParams&, bool) {
  // A manager without a network of its own still answers, so the game flow goes on.
  AdsLog("Ads:: this ad manager serves no interstitials; the request answers false", LogType::Warning);
  displayedCallBack(false);
  callback(false);
}

void AdsManager::ShowAdsReward(AdCallback callback, AdCallback displayedCallBack, ButtonName) {
  AdsLog("Ads:: this ad manager serves no rewarded ads; the request answers false", LogType::Warning);
  displayedCallBack(false);
  callback(false);
}

// ---- network events ----

void AdsManager::BannerAdLoadedEvent(AdMediation, const std::string&) {
  Track(AdFormatTracking::banner, AdState::Loaded, AdMediation::ironSource, "None");
  retryAttemptBanner = 0;
  isBannerLoading = false;
  bannerAdShowing = true;
  bannerLoaded = true;
  // Posted after the flags are set, so a listener that queries this manager already sees the
  // banner as showing.
  EventDispatcher::PostEvent(EventID::BannerShowing, this, {true});
}

// The flag must be cleared before LoadBannerAd, which returns at once while it is set. The count
// is kept, which is what ends a run of failures.
void AdsManager::BannerAdLoadFailEvent(AdMediation, const std::string&) {
  Track(AdFormatTracking::banner, AdState::LoadFailed, AdMediation::ironSource, "None");
  isBannerLoading = false;
  bannerLoaded = false;
  LoadBannerAd(mBannerPosition, false);
}

void AdsManager::BannerAdImpressionEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::banner, AdState::ShowSuccess, mediation, network);
}

void AdsManager::BannerAdShowFailEvent(AdMediation, const std::string&) {
  Track(AdFormatTracking::banner, AdState::ShowFailed, AdMediation::ironSource, "None");
  isBannerLoading = false;
  LoadBannerAd(mBannerPosition, false);
}

void AdsManager::BannerAdClickEvent(AdMediation, const std::string& network) {
  Track(AdFormatTracking::banner, AdState::Click, AdMediation::ironSource, network);
}

// Frees the banner for a later request but starts no load itself, unlike the close handlers of the
// other formats.
void AdsManager::BannerAdCloseEvent(AdMediation, const std::string& network) {
  Track(AdFormatTracking::banner, AdState::Close, AdMediation::ironSource, network);
  retryAttemptBanner = 0;
  isBannerLoading = false;
}

// The flag is cleared as soon as the ad arrives; from then on IsInterAdReady in CanLoadInter is
// what prevents a second load.
void AdsManager::InterAdLoadedEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::interstitial, AdState::Loaded, mediation, network);
  retryAttemptInter = 0;
  interAdsLoading = false;
}

void AdsManager::InterAdLoadFailEvent(AdMediation mediation, const std::string&) {
  Track(AdFormatTracking::interstitial, AdState::LoadFailed, mediation, "None");
  interAdsLoading = false;
  LoadInterstitial();
}

void AdsManager::InterAdImpressionEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::interstitial, AdState::ShowSuccess, mediation, network);
}

void AdsManager::InterAdShowFailEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::interstitial, AdState::ShowFailed, mediation, network);
  // The game flow goes on: a failed interstitial closes as if it had been seen.
  Answer(mInterstitialAdDisplayedCallback, false);
  Answer(mInterstitialAdCallback, true);
  interstitialAdShowing = false;
  interAdsLoading = false;
  LoadInterstitial();
}

void AdsManager::InterAdClickEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::interstitial, AdState::Click, mediation, network);
}

// The count is reset before the next load, so that load begins a fresh series with all its
// attempts. An interstitial requested without the interval leaves the interval clock as it was.
void AdsManager::InterAdCloseEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::interstitial, AdState::Close, mediation, network);
  interstitialAdShowing = false;
  Answer(mInterstitialAdCallback, true);
  interAdsLoading = false;
  retryAttemptInter = 0;
  LoadInterstitial();
  if (showInterWithInterval) ResetTimeShowInterstitial();
}

// While the flag stays set, LoadRewardAd returns on its first line, so repeated triggers cannot
// request a second ad over the waiting one.
void AdsManager::RewardAdLoadedEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::rewarded, AdState::Loaded, mediation, network);
  retryAttemptReward = 0;  // the loading flag stays set until the ad is used
}

void AdsManager::RewardAdLoadFailedEvent(AdMediation mediation, const std::string&) {
  Track(AdFormatTracking::rewarded, AdState::LoadFailed, mediation, "None");
  rewardedAdsLoading = false;
  LoadRewardAd();
}

void AdsManager::RewardAdImpressionEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::rewarded, AdState::ShowSuccess, mediation, network);
  // The ad is now on screen, so the loading overlay is taken down.
  if (API* api = Facade()) api->ActiveLoading(false, API::kLoadingText);
}

void AdsManager::RewardAdShowFailedEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::rewarded, AdState::ShowFailed, mediation, network);
  rewardAdShowing = false;
  Answer(mRewardedAdDisplayedCallback, false);
  Answer(mRewardedAdCallback, false);
  rewardedAdsLoading = false;
  LoadRewardAd();
}

// Only records the reward; the requester is told at close, so this event must come before
// RewardAdCloseEvent for the answer to be true.
void AdsManager::RewardAdRewardedEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::rewarded, AdState::Completed, mediation, network);
  mHaveRewarded = true;
}

void AdsManager::RewardAdClickedEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::rewarded, AdState::Click, mediation, network);
}

// An ad closed before the reward event answers false. The loading flag, held since the request,
// must be cleared before LoadRewardAd or no further ad would load.
void AdsManager::RewardAdCloseEvent(AdMediation mediation, const std::string& network) {
  Track(AdFormatTracking::rewarded, AdState::Close, mediation, network);
  Answer(mRewardedAdCallback, mHaveRewarded);
  rewardAdShowing = false;
  retryAttemptReward = 0;
  rewardedAdsLoading = false;
  LoadRewardAd();
  // Unconditional, unlike the interstitial close: after a rewarded ad the player gets the full
  // interval before the next interval-bound interstitial.
  ResetTimeShowInterstitial();
}

void AdsManager::AdPaidEvent(AdFormatTracking format, AdMediation mediation, const std::string& network, double revenue,
                             const std::string& currency, const std::string& adUnit, AdImpressionCostCenterType kind) {
  Engine::Log::Info(Engine::Log::Format("Ads:: paid {0} {1} {2} {3} {4} {5}", Engine::EnumName(format),
                                        Engine::EnumName(mediation), network, revenue, currency, adUnit));
  // The three calls take network, currency and revenue in different orders. Network and currency
  // are both strings here, so check each signature when editing.
  TrackingManagerCustom::TrackingAdImpresstionCostCenter(kind, mediation, format, network, currency, revenue);
  TrackingManagerCustom::TrackingAdRevenueCostcenter(mediation, format, revenue, network, currency, GameModeName::none);
  TrackingManagerCustom::TrackingAdRevenueMMP(mediation, format, revenue, network, currency, adUnit);
}

}  // namespace Korvel::Ads
