#pragma once
// GameManager — the base of the manager that runs one play of a game mode in a game scene. Exactly one
// mode manager lives in each game scene; whichever it is answers as GameManager::Instance().
//
//   gameModeSelect (static)     the mode the player chose on the home screen (Flow's record, by reference)
//   gameplayStatus              none → playing → victory | lose (final), or → revive → playing | lose
//   CanCheckGameplay()          an outcome may still be decided (not victory, not lose)
//   Start()                     listens for Victory and Lose on the bus, then SetUpStart()
//   SetUpStart()                current level and its statistics record from the profile; PlayGame() when
//                               playOnStart
//   PlayGame()                  playing, reported once (a second call while playing does nothing)
//   Victory() / Lose()          only while CanCheckGameplay: the outcome, reported at once, its popup after
//                               delayTimeShowVictory / delayTimeShowLose seconds of game time
//   CheckRevive() / Revive()    a revive offer (limited by maxCountShowRevive) / back to playing
//   SkipLevel / ReplayLevel     reported; a skip moves the profile's level on
//   CollectResources / AddScore the play's counters (coins and diamonds only)
//   Tracking…                   each reports (the framework analytics manager: the level event with mode
//                               none, then TrackGamePlay with this play's mode, location gameplay and the
//                               state) and then counts in the level's stored record
//
// While it lives, TrackingManagerCustom::RunningGameMode answers its gameMode (the screen reports' mode).
//
// Delayed popups run on the manager and die with it (a scene change drops them). The base's popup steps
// only log: a mode that reaches them pushes its own popup.
#include "Analytics/AnalyticID.h"
#include "Flow/ModeSelect.h"
#include "Foundation/SaveData/SaveRecords.h"
#include "Foundation/SingletonBehaviour.h"
#include "GameData/ItemResourceType.h"

class GameManager : public SingletonBehaviour<GameManager> {
 public:
  using GamePlayState = AnalyticID::GamePlayState;
  using GameModeName = AnalyticID::GameModeName;
  using LocationTracking = AnalyticID::LocationTracking;
  using LevelPlayInfoData = Korvel::SaveData::LevelPlayInfoData;
  using GameModePlayInfoData = Korvel::SaveData::GameModePlayInfoData;

  // The home screen writes the choice beside itself, below this base; this is the same variable.
  static inline GameModeName& gameModeSelect = Flow::gameModeSelect;

  GamePlayState gameplayStatus = GamePlayState::none;
  GameModeName gameMode = GameModeName::none;
  bool playOnStart = false;
  float delayTimeShowRevive = 0;
  float delayTimeShowLose = 3;
  float delayTimeShowVictory = 3;
  bool limitRevive = true;
  int maxCountShowRevive = 1;
  int currentCountShowRevive = 0;
  int Score = 0;
  int currentLevel = 0;
  LevelPlayInfoData levelPlayData;
  GameModePlayInfoData gameModePlayData;

  int CoinCollected() const { return coinCollected_; }
  int DiamondCollected() const { return diamondCollected_; }

  virtual bool CanCheckGameplay() const;
  bool IsGamePlayStatus(GamePlayState state) const { return gameplayStatus == state; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual void VictoryEventRegisterListener();
  virtual void LoseEventRegisterListener();
  virtual void SetUpStart();
  virtual void PlayGame();
  virtual void Victory();
  virtual void ShowVictoryPopup();
  virtual void Lose();
  virtual void ShowLosePopup();
  virtual void CheckRevive();
  virtual void Revive();
  virtual void ShowRevivePopup();
  virtual void SkipLevel(LocationTracking location);
  virtual void ReplayLevel(LocationTracking location);
  virtual void CollectResources(ItemResourceType type, int value);
  virtual void AddScore(int value);
  virtual void TrackingPlaygame();
  virtual void TrackingVictory();
  virtual void TrackingLose();
  virtual void TrackingSkip(LocationTracking location);
  virtual void TrackingReplay(LocationTracking location);

 private:
  Engine::Routine CallAfter(float seconds, void (GameManager::*step)());
  // Reports the TrackGamePlay event with this play's location and the given state.
  void TrackGamePlay(AnalyticID::GamePlayEvent event, GamePlayState state);
  void StoreLevelRecord();

  int coinCollected_ = 0;
  int diamondCollected_ = 0;
  bool listening_ = false;
  static inline const GameManager* runningModeOwner_ = nullptr;
};
