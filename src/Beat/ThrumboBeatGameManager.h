#pragma once
// ThrumboBeatGameManager — the mode manager of the beat stage (both beat modes).
//
// The bar clock: while at least one slot holds a character it posts StartBeatFrame on the bus at the start
// of every bar, and every occupied slot restarts its loop on it, so all loops stay in step. The first
// character on a silent stage starts at once (the clock's first bar is posted inside AddCharacterBeat);
// one added to a playing stage waits for the next bar, where every slot restarts together.
//
//   Instance()                    GameManager::Instance() seen as this class (null when another mode runs)
//   SetUpStart()                  mode from gameModeSelect, its play record, the remote ad and rating values,
//                                 the base's setup (PlayGame when playOnStart), the automatic-interstitial
//                                 period, then the music fades out. Values that arrive later (the stage
//                                 opened directly) replace the defaults when they come
//   TrackingPlaygame()            counts the mode's plays in the profile and reports them
//   BarSeconds()                  9.6 s in beat_normal, 6.857 s otherwise (read from gameModeSelect)
//   AddCharacterBeat()            a slot was filled: count, clock check, full-stage count
//   RemoveCharacterBeat()         a slot was emptied: count (never below 0), clock check
//   CheckRestartBeatFrame()       stops the clock (and empties the bar progress) at 0; starts it when
//                                 stopped and some slot is filled; otherwise the newcomer waits for the bar
//   ReplayAllBeatFrame()          restarts the clock from a fresh bar, then posts ReplayAllBeatFrame
//   RemoveAllBeat()               posts RemoveAllBeat: every slot lets its character go
//   BarsPosted()                  bars posted since the scene started (for tools and tests)
//
// The rating prompt: at the end of a bar, once countFullBeatCharacter (placements that left the stage
// full) has reached countShowRate (the remote CountShowGuessVoiceMode when RateConfig.CanShow, else -1 =
// never), and no ad flow runs, the player has not rated and the popup is not up: the settings popup goes
// and the rating popup comes.
//
// The automatic interstitial: currentTimeAutoShowInter counts down in game time while no ad flow of the
// stage runs (IsWatingShowAd) and no interstitial, rewarded or native full-screen ad is showing; at 0 it
// waits for a ready interstitial, shows "SHOW AD AFTER 3s" … "0s" a second apart, then the ad; its close
// starts a new period. Never with a period of 0 or remove-ads (CanShowAutoInter turns false for good).
//   CheckWaitTimeAutoShowInter()  a new period from the start
//   ResetWaitTimeAutoShowInter()  the time left back to the remote period (CanShowAutoInter as above)
//   StopWaitTimeAutoShowInter()   stops the countdown (and its overlay), keeping the time left
//   ResumeWaitTimeAutoShowInter() counts on from the time left
//   AutoInterStep()               where the sequence is (for tools and tests)
//
// An ad over the stage: the simulated panels set the time scale to 0 themselves; an ad of a network
// manager covers the stage with the game running under it, so while one shows (and nothing else has
// stopped time) the stage holds game time itself and gives the scale back when it has gone. Either way game
// time, the bar clock, the grid and the loops stand still together and run on together after.
//
// The clock runs on game time: it halts while the time scale is 0, and its drift-free waits put every bar
// on start + n × bar exactly, whatever the frame lengths; the slots' sources are bound to game time too.
#include "Beat/GameManager.h"
#include "Platform/Engine/Object.h"

namespace Thrumbo {

class CharacterBeatUIController;

class ThrumboBeatGameManager : public GameManager {
 public:
  int currentCharacterBeatCount = 0;
  bool isRestartBeatFrameCountdown = false;
  float timeRestartBeatNormal = 9.6f;
  float timeRestartBeatHorror = 6.857f;
  Engine::Ref<CharacterBeatUIController> CharacterBeatPlayOnly;
  float currentTimeAutoShowInter = 15;
  bool CanShowAutoInter = true;
  bool IsWatingShowAd = false;
  int countFullBeatCharacter = 0;
  int countShowRate = 2;

  enum class AutoInter { Stopped, Counting, WaitingForAd, Countdown, Showing, Done };

  static ThrumboBeatGameManager* Instance();

  void SetUpStart() override;
  void TrackingPlaygame() override;
  void OnDestroy() override;  // the audio layer's bar grid goes with the stage
  void Update() override;     // holds game time while a network's ad covers the stage

  float BarSeconds() const;
  void AddCharacterBeat();
  void RemoveCharacterBeat();
  void CheckRestartBeatFrame();
  void ReplayAllBeatFrame();
  void RemoveAllBeat();
  int BarsPosted() const { return barsPosted_; }

  void CheckWaitTimeAutoShowInter();
  void ResetWaitTimeAutoShowInter();
  void StopWaitTimeAutoShowInter();
  void ResumeWaitTimeAutoShowInter();
  AutoInter AutoInterStep() const { return autoInterStep_; }

 private:
  Engine::Routine BarClock();
  void StopBarClock();
  void ReadRemoteValues();
  Engine::Routine ReadRemoteValuesWhenIn();
  void CheckShowRate();
  Engine::Routine WaitTimeAutoShowInter();
  void OnAutoInterClosed();
  bool AdFlowQuiet() const;

  Engine::Coroutine barClock_;
  Engine::Coroutine autoInter_;
  AutoInter autoInterStep_ = AutoInter::Stopped;
  float timeAutoShowInterGameBeat_ = 15;  // the remote period, read at setup
  bool holdingTime_ = false;              // this manager set the time scale to 0 for an ad
  double heldTimeScale_ = 1;
  int barsPosted_ = 0;
};

}  // namespace Thrumbo
