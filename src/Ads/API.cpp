/*
 * Decides whether an ad may be shown, routes the request to an ad manager or a simulated panel,
 * and keeps time scale, sound and the loading overlay in step with it. Start launches two
 * coroutines: one waits for the profile and then the remote configuration, copies thresholds and
 * configs, raises adsConfigLoaded and starts the managers; the other subscribes to messaging and
 * sets the log switch. The gates read those copied values together with the profile. Interstitial
 * and rewarded callbacks are wrapped so that currentTimeScale is noted before a native full-screen
 * card pauses the game, and the card's hide hook restores it.
 */
#include "Ads/API.h"

#include <algorithm>

#include "Ads/AdsFake.h"
#include "Ads/AdsManager.h"
#include "Ads/CompatAdsManager.h"
#include "Analytics/TrackingManager.h"
#include "Analytics/TrackingManagerCustom.h"
#include "FirebaseServices/FirebaseMessaging.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioListener.h"
#include "Platform/Engine/AndroidBridge.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Calendar.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Text.h"
#include "Startup/ATT.h"

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::FirebaseService::FirebaseMessaging;
using Korvel::FirebaseService::FirebaseRemote;

namespace {

// The profile, found without a "is Null" line: the gates are asked every frame by some screens.
GameData* Profile() {
  // The registered instance answers without a scene search. Instance() is reached only once an
  // object is known to exist, and callers must handle null.
  if (GameData::IsInstanceValid()) return GameData::Instance();
  return Engine::FindObjectOfType<GameData>() ? GameData::Instance() : nullptr;
}

// Same two-step lookup as Profile(). Null means no store exists, and callers then fall back to
// apiInfo or to a negative answer.
FirebaseRemote* Remote() {
  if (FirebaseRemote::IsInstanceValid()) return FirebaseRemote::Instance();
  return Engine::FindObjectOfType<FirebaseRemote>() ? FirebaseRemote::Instance() : nullptr;
}

// The acquire load pairs with a release store of the flag: a reader that sees true also sees the
// data written before that store.
bool RemoteDataIn() { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }

// The constant exists for its initializer, which registers the reset when the program's statics
// are set up.
const int kReset = Engine::Runtime::AddResetHook("Ad facade", Engine::Runtime::kResetServices,
                                                 [] { API::ResetProcessStateForTests(); });

}  // namespace

// ---- start-up ----

void API::Awake() {
  SingletonBehaviour<API>::Awake();
  // The base class may leave this object not alive. It then stops here, so it neither loads
  // settings nor replaces the token hook of the live facade.
  if (!IsAlive()) return;
  Engine::Time::SetTargetFrameRate(60);
  ATT::attTrackingDone = true;  // always done on this platform
  InitSettings();
  // The analytics manager takes its Adjust token from these settings; it asks through this hook because
  // analytics is built below the ad facade, which reports through it.
  Korvel::Analytics::TrackingManager::AdjustAppTokenSource = []() -> std::optional<std::string> {
    // The hook captures nothing and looks the facade up on each call, so it holds no pointer to an
    // object that may be gone. nullopt tells the caller that there are no settings, which differs
    // from settings with an empty token.
    API* api = API::Instance();
    std::shared_ptr<const KorvelSettings> settings = api ? api->GetKorvelSettings() : nullptr;
    if (!settings) return std::nullopt;
    return settings->adjustAppToken;
  };
}

void API::InitSettings() { korvelSettings = KorvelSettings::LoadInstance(); }

std::shared_ptr<const KorvelSettings> API::GetKorvelSettings() {
  if (!korvelSettings) InitSettings();
  Engine::Log::Info("Got Data at: " + KorvelSettings::KorvelSettingsFile);
  return korvelSettings;
}

void API::Start() {
  // Kept in a member because OnDestroy has to hand the same callback back to the dispatcher to
  // remove it.
  buyRemoveAdsListener_ = Korvel::EventCallback(this, &API::OnBuyRemoveAds);
  EventDispatcher::RegisterListener(EventID::BuyRemoveAds, buyRemoveAdsListener_);
  ActiveLoading(false, kLoadingText);
  // The callbacks go in before the coroutines start, since WaitDataStart loads native ads whose
  // results arrive through them.
  WireNativeCallbacks();
  StartCoroutine(WaitDataStart());
  StartCoroutine(WaitForFirebaseGotData());
}

void API::OnDestroy() {
  // The callback is still empty if the object is destroyed before Start ran. The two messaging ids
  // are likewise 0 until the remote data is in, and 0 means not subscribed.
  if (!buyRemoveAdsListener_.IsEmpty()) EventDispatcher::RemoveListener(EventID::BuyRemoveAds, buyRemoveAdsListener_);
  if (tokenSubscription_) FirebaseMessaging::EventOnTokenReceived.Remove(tokenSubscription_);
  if (messageSubscription_) FirebaseMessaging::EventOnMessageReceived.Remove(messageSubscription_);
  tokenSubscription_ = messageSubscription_ = 0;
}

Engine::Routine API::WaitDataStart() {
  // The first-open flag lives in the profile, so it cannot be settled before the profile is
  // loaded.
  co_await Engine::WaitUntil{[] { return GameData::allDataLoaded; }};
  if (!FirstOpen()) {
    SetFirstOpen(true);
    // The profile flag is set for good on the first run; this one stays true for the rest of the
    // process, so later code can still tell that this run is the first.
    isFirstOpenTime = true;
  }
  apiStarted = true;

  // The two waits run in sequence, so adsConfigLoaded implies that the profile is loaded too.
  // Remote data that arrived earlier is simply found ready here.
  co_await Engine::WaitUntil{[] { return RemoteDataIn(); }};
  if (FirebaseRemote* remote = Remote()) {
    apiInfo = remote->GetApiInfor();
    bannerConfig = remote->GetBannerConfig();
    nativeBannerConfig = remote->GetNativeBannerConfig();
    nativeAdFullConfig = remote->GetNativeAdFullConfig();
  } else {
    Engine::Log::Warning("Ads:: no remote configuration store; the ad gates use a fresh ApiInfor");
  }
  // The gates compare against these static copies and not against apiInfo, so a later change to
  // apiInfo alone does not move a threshold.
  levelStartShowInter = apiInfo.LevelStartShowInter;
  levelStartShowBanner = apiInfo.LevelStartShowBanner;
  levelStartShowCollapsibleBanner = apiInfo.LevelStartShowCollapsibleBanner;
  levelStartShowNative = apiInfo.LevelStartShowNative;
  levelStartShowPubScaleNative = apiInfo.LevelStartShowPubScaleNative;
  levelStartShowAppOpen = apiInfo.LevelStartShowAppOpen;
  // The first interstitial of a run already qualifies for the native follow-up.
  currentCountInterShowNative = nativeAdFullConfig.CountShowBeforeInter;
  // Must come after the copies above. The thresholds start at 0, so a gate opened earlier would
  // let a level 1 player past a limit of, say, 5.
  adsConfigLoaded = true;

  if (adsManager) adsManager->Init();
  // One object may serve as both managers; it starts once.
  if (admobAdsManager && admobAdsManager != adsManager) admobAdsManager->Init();

  if (compatAdsManager) {
    // The ids have to be in place before the two load calls below, which request ads for them.
    compatAdsManager->SetNativeBannerIds(nativeBannerConfig.ListIdNativeBanner);
    compatAdsManager->SetFullScreenIds(nativeAdFullConfig.ListIdNativeFull);
    compatAdsManager->LoadNativeFullscreen();
    compatAdsManager->LoadNativeBanner(false);
    compatAdsManager->SetNativeBannerAutoCollapseTime(nativeBannerConfig.AutoCollapseTime);
    compatAdsManager->SetNativeBannerTimeInterval(nativeBannerConfig.RefreshTimeInterval);
  }
}

// ---- native placements ----

namespace {

// One paid event is reported three ways: as a cost center impression, as cost center revenue and
// as MMP revenue. All three must get the same converted amount and currency.
void ReportNativePaid(Korvel::Ads::AdFormatTracking format, const Korvel::Ads::CompatAdsManager::AdValue& value) {
  using Korvel::Ads::AdImpressionCostCenterType;
  using Korvel::Ads::AdMediation;
  // The value arrives in millionths of a currency unit: 12500 becomes 0.0125.
  const double revenue = static_cast<double>(value.Value) / 1000000.0;
  TrackingManagerCustom::TrackingAdImpresstionCostCenter(AdImpressionCostCenterType::Admob, AdMediation::admob, format,
                                                         "admob", value.CurrencyCode, revenue);
  TrackingManagerCustom::TrackingAdRevenueCostcenter(AdMediation::admob, format, revenue, "admob", value.CurrencyCode,
                                                     Korvel::Ads::GameModeName::none);
  TrackingManagerCustom::TrackingAdRevenueMMP(AdMediation::admob, format, revenue, "admob", value.CurrencyCode, "");
}

}  // namespace

void API::WireNativeCallbacks() {
  if (!compatAdsManager) return;
  // The raw pointer serves only for the assignments here. The lambdas that need the manager go
  // through the member again and test it, because they run much later.
  Korvel::Ads::CompatAdsManager* compat = compatAdsManager.get();
  // The hook asks the manager for its actual state: a native banner on screen pushes the standard
  // one out, otherwise the standard one is shown in its place.
  compat->OnNativeBannerShow = [this] {
    if (compatAdsManager && compatAdsManager->IsNativeBannerShowing()) {
      HideBannerUnderNative();
    } else {
      ShowBanner(false, BannerPosition::Bottom, false, LocationTracking::none, {});
    }
  };
  compat->OnNativeBannerLoadedFailed = [this](int /*count*/, bool reload) {
    // A failure with reload set changes nothing, and neither does one while the expanded form is
    // up. Other failures take the native banner down and bring in the standard one.
    if (reload || !compatAdsManager || compatAdsManager->IsShowExpanded()) return;
    compatAdsManager->HideNativeBanner();
    ShowBanner(false, BannerPosition::Bottom, false, LocationTracking::none, {});
  };
  compat->OnNativeBannerPaid = [](const Korvel::Ads::CompatAdsManager::AdValue& value) {
    ReportNativePaid(Korvel::Ads::AdFormatTracking::banner, value);
  };
  compat->OnNativeFullscreenPaid = [](const Korvel::Ads::CompatAdsManager::AdValue& value) {
    ReportNativePaid(Korvel::Ads::AdFormatTracking::rewarded_inter, value);
  };
  compat->OnNativeFullscreenHide = [this] { OnNativeFullscreenHidden(); };
}

void API::HideBannerUnderNative() {
  HideBanner();
  // The standard banner's hide says "no banner"; the layout still keeps room above the native one.
  EventDispatcher::PostEvent(EventID::BannerShowing, this, {true});
}

void API::OnNativeFullscreenHidden() {
  // With an interstitial or rewarded ad still on screen the game must stay as that ad left it, so
  // nothing is resumed here.
  if (HaveInterOrRewardShowing()) return;
  // Restores the speed noted before the pause and not a fixed 1, so a game that was running at 0.5
  // goes on at 0.5.
  Engine::Time::SetTimeScale(currentTimeScale);
  Engine::AudioListener::SetVolume(1);
}

Engine::Routine API::WaitForFirebaseGotData() {
  co_await Engine::WaitUntil{[] { return RemoteDataIn(); }};
  // The subscription can outlive the facade, so the lambda holds the shared life record and tests
  // it before touching any member.
  tokenSubscription_ = FirebaseMessaging::EventOnTokenReceived.Add(
      [life = life(), this](const Vendors::Firebase::TokenReceivedEventArgs& e) {
        if (!life->alive) return;
        // Stored before it is forwarded: a listener finds the member already up to date, and code
        // that starts later can still read the token.
        FirebaseMessagingToken = e.Token;
        if (EventOnTokenReceived) EventOnTokenReceived(e);
      });
  messageSubscription_ = FirebaseMessaging::EventOnMessageReceived.Add(
      [life = life(), this](const Vendors::Firebase::MessageReceivedEventArgs& e) {
        if (life->alive && EventOnMessageReceived) EventOnMessageReceived(e);
      });
  // PubScale's test ads keep the log on whatever the remote switch says.
  const bool pubscaleTest = korvelSettings && korvelSettings->usePubscaleAd && korvelSettings->pubscaleUseTestAds;
  // Reads the store directly, since this coroutine does not wait for the profile and may get here
  // before WaitDataStart has filled apiInfo.
  FirebaseRemote* remote = Remote();
  const bool debug = remote ? remote->GetApiInfor().IsEnableDebug : apiInfo.IsEnableDebug;
  Engine::Log::SetOutputEnabled(pubscaleTest || debug);
}

// ---- gates ----

int API::LevelUnlocked() const {
  GameData* profile = Profile();
  // Without a profile the level counts as 0, which passes a threshold of 0 and fails any positive
  // one.
  return profile ? profile->LevelUnlocked() : 0;
}

bool API::IsRemoveAds() const {
  GameData* profile = Profile();
  // A missing profile reads as ads not removed. What keeps the gates shut during start-up is
  // adsConfigLoaded, not this answer.
  return profile && profile->RemoveAds();
}

void API::SetIsRemoveAds(bool value) {
  // Without a profile the value is dropped; nothing keeps it for later.
  if (GameData* profile = Profile()) profile->SetRemoveAds(value);
}

bool API::FirstOpen() const {
  GameData* profile = Profile();
  return profile && profile->FirstOpen();
}

void API::SetFirstOpen(bool value) {
  if (GameData* profile = Profile()) profile->SetFirstOpen(value);
}

bool API::CanShowInterNotCheckLevel() const { return adsConfigLoaded && !IsRemoveAds(); }
// The threshold is inclusive: with levelStartShowInter at 5, level 4 gets false and level 5 gets
// true. The other level gates compare the same way.
bool API::CanShowInter() const { return CanShowInterNotCheckLevel() && LevelUnlocked() >= levelStartShowInter; }
bool API::CanShowBanerNotCheckLevel() const { return adsConfigLoaded && !IsRemoveAds(); }
bool API::CanShowBanner() const {
  const bool removeAds = IsRemoveAds();
  Engine::Log::Info(Engine::Log::Format("adsConfigLoaded:{0} IsRemoveAds:{1} levelStartShowBanner:{2}", adsConfigLoaded,
                                        removeAds, levelStartShowBanner));
  return adsConfigLoaded && !removeAds && LevelUnlocked() >= levelStartShowBanner;
}
bool API::CanShowCollapsibleBanner() const {
  return CanShowBanerNotCheckLevel() && LevelUnlocked() >= levelStartShowCollapsibleBanner;
}
bool API::CanShowNativeNotCheckLevel() const { return adsConfigLoaded && !IsRemoveAds(); }
bool API::CanShowNative() const { return CanShowNativeNotCheckLevel() && LevelUnlocked() >= levelStartShowNative; }
bool API::CanShowPubscaleNativeNotCheckLevel() const { return adsConfigLoaded && !IsRemoveAds(); }
bool API::CanShowPubscaleNative() const {
  return CanShowPubscaleNativeNotCheckLevel() && LevelUnlocked() >= levelStartShowPubScaleNative;
}
bool API::CanShowAppOpenNotCheckLevel() const { return adsConfigLoaded && !IsRemoveAds() && ATT::attTrackingDone; }
bool API::CanShowAppOpen() const { return CanShowAppOpenNotCheckLevel() && LevelUnlocked() >= levelStartShowAppOpen; }

bool API::HaveInterOrRewardShowing() const {
  // On the desktop a simulated full-screen panel is the interstitial or rewarded ad on screen.
  return HaveFakeAdShowing() || (adsManager && adsManager->HaveInterOrRewardShowing()) ||
         (admobAdsManager && admobAdsManager->HaveInterOrRewardShowing());
}

bool API::HaveBannerShowing() const {
  return (adsManager && adsManager->bannerAdShowing) || (admobAdsManager && admobAdsManager->bannerAdShowing);
}

bool API::HaveNativeFullShowing() const { return compatAdsManager && compatAdsManager->IsNativeFullscreenShowing(); }

// fakeOpening_ covers the time between an interstitial request and its panel, when only the
// loading overlay is up. Without it a second request in that gap would be accepted as well.
bool API::HaveFakeAdShowing() const { return fakeOpening_ || (fullScreenAdsFake && fullScreenAdsFake->IsOpen()); }

// Only the primary manager is asked; an interstitial ready in admobAdsManager does not count.
bool API::InterAdReady() const { return adsManager && adsManager->IsInterAdReady(false); }

int API::GetCustomDayOfWeek() {
  const int weekday = Engine::Calendar::Now().weekday();  // 0 = Sunday
  return weekday == 0 ? 8 : weekday + 1;
}

bool API::IsCanShowNativeFullScreen() const {
  if (IsRemoveAds() || !nativeAdFullConfig.CanShow) return false;
  // The counter grows with each displayed interstitial and drops to 0 when a card shows. With
  // CountShowBeforeInter at 3 it starts at 3, the first interstitial makes it 4 and a card may
  // follow; after the reset the next card needs three more interstitials.
  if (currentCountInterShowNative < nativeAdFullConfig.CountShowBeforeInter) return false;
  const auto& days = nativeAdFullConfig.ListDayCanShow;
  // Days in the list run from 2 to 8, so Wednesday (weekday 3) matches a 4 and a 1 never matches.
  // An empty list keeps the card off on all days.
  return std::find(days.begin(), days.end(), GetCustomDayOfWeek()) != days.end();
}

// ---- interstitials ----

API::AdCallback API::WrapFull(AdCallback onClosed) {
  // The wrapper belongs to the facade while onClosed keeps its own owner, so the bookkeeping below
  // still runs when the asking component is gone.
  return AdCallback(this, [this, onClosed](bool success) {
    onClosed(success);
    // Read after the caller's callback, which may change the speed, and before
    // OnInterstitialClosed, which may set it to 0. Read any later, it could record the 0, and
    // hiding the card would leave the game frozen.
    currentTimeScale = static_cast<float>(Engine::Time::timeScale());
    OnInterstitialClosed(success);
  });
}

void API::ShowFull(AdCallback onClosed, LocationTracking location, const TrackingParams& addingTracking,
                   bool showWithInterval, bool checkWithLevel) {
  ShowFullWith(adsManager.get(), std::move(onClosed), location, addingTracking, showWithInterval, checkWithLevel);
}

void API::ShowFullAdmob(AdCallback onClosed, LocationTracking location, const TrackingParams& addingTracking,
                        bool showWithInterval, bool checkWithLevel) {
  ShowFullWith(admobAdsManager.get(), std::move(onClosed), location, addingTracking, showWithInterval, checkWithLevel);
}

// Shared path for both managers. Every branch either answers the wrapped callback itself or hands
// it on once, so a refusal also passes through the closing bookkeeping, with success false.
void API::ShowFullWith(AdsManager* manager, AdCallback onClosed, LocationTracking location,
                       const TrackingParams& addingTracking, bool showWithInterval, bool checkWithLevel) {
  AdCallback wrapped = WrapFull(std::move(onClosed));
  const bool gate = checkWithLevel ? CanShowInter() : CanShowInterNotCheckLevel();
  if (!gate) {
    wrapped(false);
    return;
  }
  if (IsAdsFakeMode()) {
    // The interval is tested here because a simulated ad never reaches the manager's own show
    // call. Without a manager no interval applies.
    if (showWithInterval && manager && !manager->isIntervalShowInter()) {
      wrapped(false);
      return;
    }
    OpenFakeInterstitial(wrapped, showWithInterval);
    return;
  }
  if (manager) {
    // The second callback starts the native follow-up. Simulated interstitials do not pass it, so
    // they leave the native counter alone.
    manager->ShowAdsInterstitial(wrapped, AdCallback(this, [this](bool ok) { OnInterstitialDisplayed(ok); }), location,
                                 addingTracking, showWithInterval);
    return;
  }
  Engine::Log::Warning("Ads:: no ad manager for an interstitial; it answers false");
  wrapped(false);
}

void API::OnInterstitialClosed(bool success) {
  // The countdown starts only after an interstitial that really showed; a refused or failed one
  // leaves the card's timer untouched.
  if (success && compatAdsManager && compatAdsManager->_androidFullScreenClient)
    compatAdsManager->StartNativeFullscreenCountdown();
  // A native full-screen ad may stay up behind the interstitial: the game stays paused and muted under it.
  if (HaveNativeFullShowing()) {
    Engine::Time::SetTimeScale(0);
    Engine::AudioListener::SetVolume(0);
  }
}

void API::OnInterstitialDisplayed(bool success) {
  if (!success) return;
  currentTimeScale = static_cast<float>(Engine::Time::timeScale());
  // Counted before ShowNativeFullScreen tests eligibility, so the interstitial now on screen
  // counts toward its own card.
  ++currentCountInterShowNative;
  ShowNativeFullScreen([this] {
    // Runs when the card shows, not when it is asked for. If no card appears the count stands, and
    // the next interstitial tries again.
    currentCountInterShowNative = 0;
    if (compatAdsManager) compatAdsManager->OnNativeFullscreenShow = nullptr;
  });
}

void API::ShowNativeFullScreen(std::function<void()> successCallback) {
  // A refusal is silent: successCallback is dropped without a call, so a caller must not wait for
  // it.
  if (!IsCanShowNativeFullScreen()) return;
  if (!compatAdsManager) {
    Engine::Log::Info("Ads:: no native placement manager; no native full-screen ad follows");
    return;
  }
  // Set before the show call, so that a card reporting at once already finds its hook.
  compatAdsManager->OnNativeFullscreenShow = std::move(successCallback);
  compatAdsManager->ShowNativeFullScreen();
}

// ---- rewarded ----

void API::ShowReward(AdCallback onClosed, ButtonName buttonName) {
  // Same order as in WrapFull: the caller first, then the speed is noted, and only then may the
  // game be paused for a card still on screen.
  AdCallback wrapped(this, [this, onClosed](bool success) {
    onClosed(success);
    currentTimeScale = static_cast<float>(Engine::Time::timeScale());
    if (HaveNativeFullShowing()) {
      Engine::Time::SetTimeScale(0);
      Engine::AudioListener::SetVolume(0);
    }
  });
  // One rewarded ad at a time: a second request must not take over the first one's answer.
  if (onRewardSuccess && !onRewardSuccess.WasCalled()) {
    Engine::Log::Warning("Ads:: a rewarded ad is already in progress; the new request answers false");
    wrapped(false);
    return;
  }
  // Stored before the ad is requested, because CallbackRewardVideo takes the answer from this
  // member, however early it is called.
  onRewardSuccess = wrapped;
  if (IsAdsFakeMode()) {
    ShowAdsFake(AdsType::rewarded, AdCallback(this, [this](bool ok) { CallbackRewardVideo(ok); }));
    return;
  }
  if (adsManager) {
    adsManager->ShowAdsReward(
        AdCallback(this, [this](bool ok) { CallbackRewardVideo(ok); }),
        AdCallback(this, [this](bool) { currentTimeScale = static_cast<float>(Engine::Time::timeScale()); }),
        buttonName);
    return;
  }
  Engine::Log::Warning("Ads:: no ad manager for a rewarded ad; it answers false");
  // Goes through the common answer path so that the stored callback counts as called; otherwise
  // the next request would be turned away as a second one.
  CallbackRewardVideo(false);
}

void API::CallbackRewardVideo(bool success) {
  ActiveLoading(false, kLoadingText);
  // Works on a copy, since the callback may ask for another rewarded ad and so replace the member
  // while it is still running.
  AdCallback answer = onRewardSuccess;
  if (success) {
    answer(true);
    // Posted after the answer, so listeners refresh from data that already includes what the
    // callback granted.
    EventDispatcher::PostEvent(EventID::UpdateData, this);
    EventDispatcher::PostEvent(EventID::ShowToast, this, {std::string("Success Reward")});
  } else {
    answer(false);
  }
}

// ---- banners ----

void API::ShowBanner(bool isCollapsibleBanner, BannerPosition position, bool isUserBannerMediation,
                     LocationTracking location, const TrackingParams& addingTracking) {
  Engine::Log::Info(Engine::Log::Format("Show Banner: {0}", isCollapsibleBanner));
  // Evaluated once and kept, as each call to this gate writes a log line.
  const bool canShow = CanShowBanner();
  if (IsAdsFakeMode() && canShow) {
    ShowAdsFake(AdsType::banner, nullptr);
    EventDispatcher::PostEvent(EventID::BannerShowing, this, {true});
  }
  if (isCollapsibleBanner) return;  // collapsible banners are not displayed
  if (!canShow || !adsManager) return;
  // One manager, or one object in both roles, needs no choice. Going on to the branches below
  // would hide and show the same banner.
  if (!admobAdsManager || admobAdsManager == adsManager) {
    adsManager->ShowAdsBanner(position, location, addingTracking);
  } else if (bannerConfig.ShowOnlyAdmobBanner && !isUserBannerMediation) {
    // The other manager's banner is hidden first in both branches, so that two standard banners do
    // not stand on screen together. isUserBannerMediation overrides the remote wish for AdMob
    // only.
    adsManager->HideAdsBanner();
    admobAdsManager->ShowAdsBanner(position, location, addingTracking);
  } else {
    admobAdsManager->HideAdsBanner();
    adsManager->ShowAdsBanner(position, location, addingTracking);
  }
}

void API::HideBanner(bool /*isCollapsibleBanner*/) {
  // The event is posted only when a simulated panel was ever made; before that there is nothing to
  // report as hidden.
  if (IsAdsFakeMode() && bannerAdsFake) {
    EventDispatcher::PostEvent(EventID::BannerShowing, this, {false});
    bannerAdsFake->Hide();
  }
  if (adsManager) adsManager->HideAdsBanner();
  if (admobAdsManager && admobAdsManager != adsManager) admobAdsManager->HideAdsBanner();
}

void API::ShowNativeBanner(bool isExpandNativeBanner, bool isCollapseButtonShow, bool isAutoCollapseNativeBanner) {
  // The native banner follows the ordinary banner gate and so levelStartShowBanner;
  // levelStartShowNative plays no part here.
  if (!CanShowBanner()) return;
  // The standard banner stands in with the remote switch off, without placements, and on the desktop host
  // (whose simulated banner stands in for every banner).
  if (!nativeBannerConfig.CanShow || !compatAdsManager || IsAdsFakeMode()) {
    ShowBanner(false, BannerPosition::Bottom, false, LocationTracking::none, {});
    return;
  }
  // Covers a native banner that is already up. For one that appears later, the OnNativeBannerShow
  // hook does the same.
  if (compatAdsManager->IsNativeBannerShowing()) HideBannerUnderNative();
  if (isExpandNativeBanner) {
    // These two settings matter to the expanded form, so they are applied before the show call,
    // and a collapsed request leaves the earlier values in place.
    compatAdsManager->SetCollapseButtonState(isCollapseButtonShow);
    compatAdsManager->BannerSettings.AutoCollapse = isAutoCollapseNativeBanner;
  }
  compatAdsManager->ShowNativeBanner(isExpandNativeBanner);
}

void API::ExpandNativeBanner(bool isCollapseButtonShow) {
  // Unlike ShowNativeBanner, a refusal here brings in no standard banner.
  if (!CanShowBanner() || !nativeBannerConfig.CanShow || !compatAdsManager) return;
  compatAdsManager->SetCollapseButtonState(isCollapseButtonShow);
  compatAdsManager->ExpandNativeBanner();
}

void API::CollapseNativeBanner() {
  if (compatAdsManager) compatAdsManager->CollapseNativeBanner();
}

void API::HideNativeBanner() {
  // Not gated, because OnBuyRemoveAds calls it once the purchase may already have turned the gates
  // false, and the banner still has to go.
  if (compatAdsManager) compatAdsManager->HideNativeBanner();
}

void API::OnBuyRemoveAds() {
  // Takes down the banners on screen. Later banner requests are stopped by the gates, which read
  // the remove-ads flag from the profile.
  HideBanner();
  HideNativeBanner();
}

// ---- small queries ----

bool API::HasTurnOffInternet() const {
  return Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable;
}

bool API::IsRewardLoaded() const {
  // Simulated ads are always loaded, but an unreachable network answers false even for them.
  return !HasTurnOffInternet() && (IsAdsFakeMode() || (adsManager && adsManager->IsRewardAdReady()));
}

bool API::IsEditor() const {
  const auto platform = Engine::Application::platform();
  return platform == Engine::RuntimePlatform::WindowsEditor || platform == Engine::RuntimePlatform::OSXEditor;
}

bool API::IsAdsFakeMode() { return !Engine::Application::isMobilePlatform(); }

bool API::IsAppInstalled(const std::string& bundleID) const {
  if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return false;
  Engine::Log::Info(" ********LaunchOtherApp " + bundleID);
  if (Engine::AndroidBridge::HasLaunchIntentForPackage(bundleID)) {
    Engine::Log::Info("**** exist " + bundleID);
    return true;
  }
  Engine::Log::Info("********* null " + bundleID);
  return false;
}

std::string API::StoreLinkGame() const {
  FirebaseRemote* remote = Remote();
  return remote ? remote->GetStoreConfig().GooglePlayLinkGame : std::string();
}

bool API::NewVersionAvailable() const {
  FirebaseRemote* remote = Remote();
  return remote &&
         Korvel::FirebaseService::IsNewerVersionListed(remote->GetStoreConfig(), Engine::Application::version());
}

bool API::CanShowGDPR() const {
  FirebaseRemote* remote = Remote();
  // Until WaitDataStart has copied the remote record, the apiInfo fallback holds its default
  // values.
  return remote ? remote->GetApiInfor().UseGDPR : apiInfo.UseGDPR;
}

void API::ApiDebug(const std::string& content) const {
  Engine::Log::Info(Engine::Log::Format("Tag Korvel log {0}", content));
}

// ---- loading overlay ----

void API::ShowLoading(std::function<void()> onClosed, float timeLoading) {
  StartCoroutine(ShowLoadingTime(std::move(onClosed), timeLoading));
}

Engine::Routine API::ShowLoadingTime(std::function<void()> onClosed, float seconds) {
  ActiveLoading(true, kLoadingText);
  // Real time is used so that the wait also ends while the time scale is 0. The overlay is not
  // taken down here; that falls to onClosed or to a later ActiveLoading(false).
  co_await Engine::WaitForSecondsRealtime{seconds};
  if (onClosed) onClosed();
}

void API::ActiveLoading(bool active, const std::string& info) {
  if (loadingObj) {
    loadingObj->SetActive(active);
    // Last in sibling order, the overlay is drawn above the other children of its parent.
    if (active) loadingObj->SetAsLastSibling();
  }
  SetLoadingInfoText(info);
}

void API::SetLoadingInfoText(const std::string& info) {
  if (loadingInfoText) loadingInfoText->text = info;
}

void API::DisableLoadingWithTime(float time) {
  // The pending timer is stopped first, so the latest call decides. DisableLoadingWithTime(5)
  // followed two seconds later by a call with 4 hides the overlay at second 6, not at 5.
  StopCoroutine(disableLoading_);
  disableLoading_ = StartCoroutine(DisableLoadingAfter(time));
}

Engine::Routine API::DisableLoadingAfter(float seconds) {
  // Game time: with the time scale at 0 the wait stands still and the overlay stays up.
  co_await Engine::WaitForSeconds{seconds};
  ActiveLoading(false, kLoadingText);
}

// ---- simulated ads ----

void API::ShowAdsFake(AdsType adsType, AdCallback onClosed) {
  const bool banner = adsType == AdsType::banner;
  // Banners skip this test because they have a panel of their own and may stand alongside a
  // full-screen one.
  if (!banner && HaveFakeAdShowing()) {
    Engine::Log::Warning(Engine::Log::Format("Ads:: a simulated ad is already open; the {0} request answers false",
                                             Engine::EnumName(adsType)));
    onClosed(false);
    return;
  }
  if (adsType == AdsType::interstitial) {
    OpenFakeInterstitial(std::move(onClosed), true);
    return;
  }
  OpenFake(adsType, std::move(onClosed));
}

void API::OpenFakeInterstitial(AdCallback onClosed, bool restartInterval) {
  // Tested again here because ShowFullWith calls this method directly, without passing through
  // ShowAdsFake.
  if (HaveFakeAdShowing()) {
    Engine::Log::Warning("Ads:: a simulated ad is already open; the interstitial request answers false");
    onClosed(false);
    return;
  }
  // As on a device, only an interstitial asked with the interval restarts it.
  if (restartInterval && adsManager) adsManager->ResetTimeShowInterstitial();
  // Raised before the overlay wait begins, so HaveFakeAdShowing is true from the moment the
  // request is accepted.
  fakeOpening_ = true;
  ShowLoading(
      [this, onClosed] {
        // Cleared just before the panel opens, from where the panel's own IsOpen takes over. If no
        // panel can be made, the flag does not block later requests.
        fakeOpening_ = false;
        OpenFake(AdsType::interstitial, onClosed);
      },
      apiInfo.TimeLoading);
}

API::AdsFake* API::PanelFor(bool banner) {
  // A reference to the member, so the assignment further down fills the cache itself. While
  // creation fails the slot stays empty and the next request tries again.
  Engine::Ref<AdsFake>& slot = banner ? bannerAdsFake : fullScreenAdsFake;
  if (slot) return slot.get();
  if (!transSpawnAdsFake) return nullptr;
  Engine::GameObject* copy =
      Engine::Resources::Instantiate(banner ? kBannerTemplate : kFullScreenTemplate, transSpawnAdsFake.get());
  if (!copy) return nullptr;
  slot = copy->GetComponent<AdsFake>();
  return slot.get();
}

void API::OpenFake(AdsType adsType, AdCallback onClosed) {
  const bool banner = adsType == AdsType::banner;
  AdsFake* panel = PanelFor(banner);
  if (!panel) {
    Engine::Log::Error(Engine::Log::Format("Ads:: no simulated ad panel could be made for {0}; it answers false",
                                           Engine::EnumName(adsType)));
    // An interstitial arrives here with the loading overlay raised; with no panel to follow, it
    // would otherwise stay up.
    ActiveLoading(false, kLoadingText);
    onClosed(false);
    return;
  }
  std::string title = "banner";
  // Seconds before the panel may be closed. Banners and formats without a case keep 0, while an
  // interstitial takes fakeInterWaitingTime, 6 by default.
  int waiting = 0;
  switch (adsType) {
    case AdsType::banner:
      title = "Banner Ads";
      break;
    case AdsType::interstitial:
      title = "Interstitial Ads";
      waiting = fakeInterWaitingTime;
      break;
    case AdsType::rewarded:
      title = "Reward Ads";
      waiting = fakeRewardWaitingTime;
      break;
    case AdsType::app_open:
      title = "Appopen Ads";
      waiting = fakeAppOpenWaitingTime;
      break;
    default:
      break;
  }
  // The panel takes over the callback here, so this method must not answer it as well.
  panel->Init(title, std::move(onClosed), waiting);
}

// Static state outlives any one facade and has to be reset by hand; the per-object fields start
// afresh with the next instance. A new static belongs in this list too.
void API::ResetProcessStateForTests() {
  apiStarted = false;
  adsConfigLoaded = false;
  levelStartShowInter = levelStartShowBanner = levelStartShowCollapsibleBanner = 0;
  levelStartShowNative = levelStartShowPubScaleNative = levelStartShowAppOpen = 0;
  isFirstOpenTime = false;
}
