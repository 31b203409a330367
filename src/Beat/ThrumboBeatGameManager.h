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
//                                 the base's setup (PlayGame when playOnStart), then the music fades out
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

  static ThrumboBeatGameManager* Instance();

  void SetUpStart() override;
  void TrackingPlaygame() override;
  void OnDestroy() override;  // the audio layer's bar grid goes with the stage

  float BarSeconds() const;
  void AddCharacterBeat();
  void RemoveCharacterBeat();
  void CheckRestartBeatFrame();
  void ReplayAllBeatFrame();
  void RemoveAllBeat();
  int BarsPosted() const { return barsPosted_; }

 private:
  Engine::Routine BarClock();
  void StopBarClock();

  Engine::Coroutine barClock_;
  int barsPosted_ = 0;
};

}  // namespace Thrumbo
