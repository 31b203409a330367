#pragma once
// SplashSceneManager — the start-up sequence of the splash scene "SPL".
//
//   1. wait (real time) until the profile is loaded, the ad facade started and the remote configuration
//      read, or maxTimeWaitLoadSceneStart seconds, whichever comes first
//   2. LoadStart(): "Home" starts loading in the background, held before activation
//   3. the two ad waits take the remote ApiInfor values; the tracking-permission step is marked done
//   4. the start-up ad: none with remove-ads; else the app-open ad (ShowAppOpenSplash) or the splash
//      interstitial (ShowInterSplash 1: AdMob first, other non-zero: mediation first), each waited for up
//      to its time-out; always after the loading bar reached 100 and the consent step ended
//   5. GoToStart(): the facade learns the start-up ad is behind it and "Home" activates
// Every wait tests its condition once a frame; nothing blocks, and every branch reaches GoToStart.
// Its start also plays the home music (BGM), looping.
#include "Foundation/SingletonBehaviour.h"

class SplashSceneManager : public SingletonBehaviour<SplashSceneManager> {
 public:
  float maxTimeWaitLoadSceneStart = 3;         // real seconds
  float maxTimeWaitLoadAdsSceneStart = 5;      // replaced by the remote value before use
  float maxTimeWaitLoadAppOpenSceneStart = 5;  // likewise

  void LoadStart();
  void GoToStart();

  // Where the sequence is, for tests and the log.
  bool homePreloadStarted() const { return homePreloadStarted_; }
  bool wentToStart() const { return wentToStart_; }

  void Start() override;

 private:
  Engine::Routine LoadSceneStart();
  // Plain function conditions: nothing with a destructor rides in a co_await operand.
  Engine::Routine WaitRealSeconds(float seconds, bool (*until)());
  Engine::Routine WaitLoadingDone();
  Engine::Routine ShowStartupAd();

  bool homePreloadStarted_ = false;
  bool wentToStart_ = false;
};
