/*
 * Drives the splash from waiting for services, through the preload of Home and an optional ad, to
 * the activation of Home. The steps are coroutines awaited one after another, so their order is
 * the order of the code. The preload starts before any ad wait, so Home loads while the ad does.
 * GoToStart is the common exit and acts only once.
 */
#include "Flow/SplashSceneManager.h"

#include "Audio/AudioManager.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Flow/FlowAds.h"
#include "Flow/SceneLoadManager.h"
#include "Flow/SplashMenu.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"
#include "Startup/ATT.h"
#include "Startup/GDPRPopup.h"

using Korvel::FirebaseService::FirebaseRemote;

void SplashSceneManager::Start() {
  StartCoroutine(LoadSceneStart());
  if (Korvel::Audio::AudioManager* audio = Korvel::Audio::AudioManager::Instance())
    audio->PlayMusic(Korvel::Audio::eMusicName::BGM, true);
}

Engine::Routine SplashSceneManager::WaitRealSeconds(float seconds, bool (*until)()) {
  // The condition is tested before the first frame is given up, so one that already holds costs no
  // wait.
  const double start = Engine::Time::unscaledTime();
  while (!until() && Engine::Time::unscaledTime() - start < seconds) co_await Engine::NextFrame{};
}

// An unanswered consent form holds the start-up ad and Home behind it: no ad before the answer.
Engine::Routine SplashSceneManager::WaitLoadingDone() {
  while (!SplashMenu::loadingEffectDone || GDPRPopup::ConsentPending()) co_await Engine::NextFrame{};
}

Engine::Routine SplashSceneManager::LoadSceneStart() {
  co_await WaitRealSeconds(maxTimeWaitLoadSceneStart, [] {
    return GameData::allDataLoaded && FlowAds::ApiStarted() && FirebaseRemote::IsFirebaseGetDataCompleted.load();
  });
  // The ad facade is left out of this test: if it alone is late, the sequence goes on without a
  // warning.
  if (!(GameData::allDataLoaded && FirebaseRemote::IsFirebaseGetDataCompleted.load()))
    Engine::Log::Warning("Splash: the services were not all ready in time; loading Home with what there is");
  LoadStart();

  Korvel::FirebaseService::ApiInfor api;
  if (FirebaseRemote* remote = FirebaseRemote::Instance()) api = remote->GetApiInfor();
  maxTimeWaitLoadAdsSceneStart = api.MaxTimeWaitLoadAdsSceneStart;
  maxTimeWaitLoadAppOpenSceneStart = api.MaxTimeWaitLoadAppOpenSceneStart;
  // Set once the first wait is over and the preload requested, before any ad is handled.
  ATT::attTrackingDone = true;

  co_await ShowStartupAd();
}

Engine::Routine SplashSceneManager::ShowStartupAd() {
  Korvel::FirebaseService::ApiInfor api;
  if (FirebaseRemote* remote = FirebaseRemote::Instance()) api = remote->GetApiInfor();

  if (FlowAds::IsRemoveAds()) {
    co_await WaitLoadingDone();
    GoToStart();
    co_return;
  }

  if (api.ShowAppOpenSplash) {
    if (FlowAds::HasAdmob()) {
      co_await WaitRealSeconds(maxTimeWaitLoadAppOpenSceneStart,
                               [] { return FlowAds::AdsConfigLoaded() && FlowAds::IsAppOpenAdAvailable(); });
      co_await WaitLoadingDone();
      FlowAds::ShowAppOpen();
      // Home is released half a real second after the app-open call, without waiting for a result
      // from it.
      co_await Engine::WaitForSecondsRealtime{0.5};
    } else {
      co_await WaitLoadingDone();
    }
    GoToStart();
    co_return;
  }

  if (api.ShowInterSplash == 0) {
    co_await WaitLoadingDone();
    GoToStart();
    co_return;
  }

  // 1: AdMob first, then the mediation manager; any other value the other way round.
  const bool admobFirst = api.ShowInterSplash == 1;
  for (int attempt = 0; attempt < 2; ++attempt) {
    // With ShowInterSplash 1 the attempts give true, then false: AdMob, then mediation. With 2
    // they give false, then true.
    const bool admob = (attempt == 0) == admobFirst;
    // Only an absent network passes the turn to the other; one that is present but times out still
    // gets the show call below.
    if (admob ? !FlowAds::HasAdmob() : !FlowAds::HasMediation()) continue;
    if (admob) {
      co_await WaitRealSeconds(maxTimeWaitLoadAdsSceneStart,
                               [] { return FlowAds::AdsConfigLoaded() && FlowAds::IsAdmobInterReady(); });
    } else {
      co_await WaitRealSeconds(maxTimeWaitLoadAdsSceneStart,
                               [] { return FlowAds::AdsConfigLoaded() && FlowAds::IsMediationInterReady(); });
    }
    co_await WaitLoadingDone();
    // The callback may run after this object is gone, so it holds a checked reference instead of a
    // bare pointer.
    Engine::Ref<SplashSceneManager> self(this);
    FlowAds::ShowSplashInterstitial(this, admob, [self](bool) {
      if (self) self->GoToStart();
    });
    co_return;
  }
  // Reached only when neither network is present.
  co_await WaitLoadingDone();
  GoToStart();
}

void SplashSceneManager::LoadStart() {
  homePreloadStarted_ = true;
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->LoadSceneStart();
}

void SplashSceneManager::GoToStart() {
  if (wentToStart_) return;  // an ad that calls back twice must not release Home twice
  // Set before the calls below, so a repeated call returns at once even if it comes from inside
  // them.
  wentToStart_ = true;
  FlowAds::MarkStartupAdDone();
  if (SceneLoadManager* loader = SceneLoadManager::Instance()) loader->ActiveSceneStart();
}
