/*
 * Runs one play as a state machine on gameplayStatus, fed by the Victory and Lose events on the
 * bus or by direct calls. An accepted outcome sets the status first, then starts a coroutine for
 * the delayed popup, then reports. Reporting reads the counters in levelPlayData to choose the
 * event, raises one of them and writes the record back to the profile. SetUpStart has to load
 * currentLevel and that record before anything is reported, because every report and stored record
 * uses them.
 */
#include "Beat/GameManager.h"

#include "Analytics/TrackingManager.h"
#include "Analytics/TrackingManagerCustom.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::Analytics::TrackingManager;

namespace {

// The framework analytics manager, found without a "is Null" line when the services are not there (a test
// of the manager alone, a check scene): the play is still counted in the profile.
TrackingManager* Tracking() {
  // Instance() is reached only once a manager is known to exist, either already valid or found in
  // the scene; otherwise callers get null and must check for it.
  if (TrackingManager::IsInstanceValid()) return TrackingManager::Instance();
  return Engine::FindObjectOfType<TrackingManager>() ? TrackingManager::Instance() : nullptr;
}

}  // namespace

// The states none, playing and revive all pass, so an outcome that arrives before PlayGame is
// still taken.
bool GameManager::CanCheckGameplay() const {
  return gameplayStatus != GamePlayState::victory && gameplayStatus != GamePlayState::lose;
}

void GameManager::Awake() {
  SingletonBehaviour<GameManager>::Awake();
  // The base Awake can leave this object not alive; such an object must not take over the mode
  // hook below.
  if (!IsAlive()) return;
  // The game's screen reports carry the running mode; the hook answers nothing once this manager is gone.
  TrackingManagerCustom::RunningGameMode = [life = life(), this]() {
    // life is captured by value and tested before gameMode is touched, so a call after destruction
    // never reads through a dead this. The mode is read at each call, so a later change of
    // gameMode is seen.
    return life->alive ? gameMode : GameModeName::none;
  };
  runningModeOwner_ = this;
}

void GameManager::Start() {
  EventDispatcher::RegisterListener(EventID::Victory, {this, &GameManager::VictoryEventRegisterListener});
  EventDispatcher::RegisterListener(EventID::Lose, {this, &GameManager::LoseEventRegisterListener});
  // Remembers that Start ran, so OnDestroy removes listeners only if they were registered.
  listening_ = true;
  SetUpStart();
}

void GameManager::OnDestroy() {
  // A manager of the next scene may already have taken the hook: only the owner clears it.
  if (runningModeOwner_ == this) {
    runningModeOwner_ = nullptr;
    TrackingManagerCustom::RunningGameMode = {};
  }
  // A manager destroyed before its Start has nothing on the bus to remove.
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveListener(EventID::Victory, {this, &GameManager::VictoryEventRegisterListener});
  EventDispatcher::RemoveListener(EventID::Lose, {this, &GameManager::LoseEventRegisterListener});
}

// The bus handlers go through the virtual Victory and Lose, so a mode that overrides those is
// reached by the events too.
void GameManager::VictoryEventRegisterListener() { Victory(); }
void GameManager::LoseEventRegisterListener() { Lose(); }

void GameManager::SetUpStart() {
  // Without a profile the play still runs, with currentLevel and the record at the values they
  // already hold.
  if (GameData* profile = GameData::Instance()) {
    currentLevel = profile->CurrentLevel();
    levelPlayData = profile->GetLevelPlayInfoData(currentLevel);
  }
  if (playOnStart) PlayGame();
}

void GameManager::PlayGame() {
  if (gameplayStatus == GamePlayState::playing) return;
  gameplayStatus = GamePlayState::playing;
  TrackingPlaygame();
}

void GameManager::Victory() {
  // The first outcome wins: after a victory, a second Victory or a late Lose returns here, so
  // nothing is counted or shown twice.
  if (!CanCheckGameplay()) return;
  gameplayStatus = GamePlayState::victory;
  // Only the profile moves on; currentLevel stays on the level just played. Winning level 5 asks
  // the profile for 6, while TrackingVictory below still reports and stores 5.
  if (GameData* profile = GameData::Instance()) profile->SetCurrentLevel(profile->CurrentLevel() + 1);
  StartCoroutine(CallAfter(delayTimeShowVictory, &GameManager::ShowVictoryPopup));
  TrackingVictory();
}

void GameManager::ShowVictoryPopup() { Engine::Log::Error("CanvasManager.Instance.Push(eUIName.VictoryPopup)"); }

void GameManager::Lose() {
  if (!CanCheckGameplay()) return;
  gameplayStatus = GamePlayState::lose;
  StartCoroutine(CallAfter(delayTimeShowLose, &GameManager::ShowLosePopup));
  TrackingLose();
}

void GameManager::ShowLosePopup() { Engine::Log::Error("CanvasManager.Instance.Push(eUIName.LosePopup)"); }

// With maxCountShowRevive at 1, the first call finds 0 used, raises the count to 1 and offers a
// revive; after Revive(), the next call finds 1 >= 1 and loses instead. With limitRevive off, the
// count is neither checked nor raised.
void GameManager::CheckRevive() {
  // Repeated calls while an offer is open are dropped, so one offer uses up one count.
  if (gameplayStatus == GamePlayState::revive) return;
  gameplayStatus = GamePlayState::revive;
  if (limitRevive && currentCountShowRevive >= maxCountShowRevive) {
    // The status is revive at this point, which CanCheckGameplay accepts, so Lose() goes through.
    Lose();
    return;
  }
  // The count rises when the offer is made, whether or not the player accepts it.
  if (limitRevive) ++currentCountShowRevive;
  StartCoroutine(CallAfter(delayTimeShowRevive, &GameManager::ShowRevivePopup));
}

void GameManager::Revive() {
  // Set before the event is posted, so listeners to PlayerRevive already see the play as running.
  gameplayStatus = GamePlayState::playing;
  EventDispatcher::PostEvent(EventID::PlayerRevive);
}

void GameManager::ShowRevivePopup() { Engine::Log::Error("CanvasManager.Instance.Push(eUIName.RevivePopup)"); }

// gameplayStatus is left alone, and currentLevel still names the skipped level when the report
// goes out.
void GameManager::SkipLevel(LocationTracking location) {
  if (GameData* profile = GameData::Instance()) profile->SetCurrentLevel(profile->CurrentLevel() + 1);
  TrackingSkip(location);
}

// Only reports and counts; restarting the play is left to the caller or an override.
void GameManager::ReplayLevel(LocationTracking location) { TrackingReplay(location); }

void GameManager::CollectResources(ItemResourceType type, int value) {
  if (type == ItemResourceType::Diamond)
    diamondCollected_ += value;
  else if (type == ItemResourceType::Coin)
    coinCollected_ += value;
}

void GameManager::AddScore(int value) { Score += value; }

// ---- level statistics ----

// The first report goes with mode none (the level events are not split by mode); TrackGamePlay carries it.
void GameManager::TrackingPlaygame() {
  if (TrackingManager* tracking = Tracking()) {
    // The stored count is tested before it is raised below: 0 means this level was never started,
    // so the first-play event goes out; from 1 on it is the ordinary start event. Victory and lose
    // follow the same order with their own counts.
    if (levelPlayData.playCount <= 0)
      tracking->TrackLevelFirstPlay(currentLevel, GameModeName::none);
    else
      tracking->TrackLevelStartCostCenter(currentLevel, GameModeName::none);
  }
  TrackGamePlay(AnalyticID::GamePlayEvent::game_start, GamePlayState::playing);
  ++levelPlayData.playCount;
  StoreLevelRecord();
}

void GameManager::TrackingVictory() {
  if (TrackingManager* tracking = Tracking()) {
    if (levelPlayData.victoryCount <= 0)
      tracking->TrackLevelFirstVictory(currentLevel, GameModeName::none, AnalyticID::LevelFailedReason::none);
    else
      tracking->TrackLevelEndCostCenter(currentLevel, GameModeName::none, true, AnalyticID::LevelFailedReason::none);
  }
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::victory);
  ++levelPlayData.victoryCount;
  StoreLevelRecord();
}

void GameManager::TrackingLose() {
  if (TrackingManager* tracking = Tracking()) {
    if (levelPlayData.loseCount <= 0)
      tracking->TrackLevelFirstLose(currentLevel, GameModeName::none, AnalyticID::LevelFailedReason::none);
    else
      tracking->TrackLevelEndCostCenter(currentLevel, GameModeName::none, false, AnalyticID::LevelFailedReason::none);
  }
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::lose);
  ++levelPlayData.loseCount;
  StoreLevelRecord();
}

void GameManager::TrackingSkip(LocationTracking) {
  // A skip closes the level with the same true flag as a victory; a replay passes false, as a loss
  // does.
  if (TrackingManager* tracking = Tracking())
    tracking->TrackLevelEndCostCenter(currentLevel, GameModeName::none, true, AnalyticID::LevelFailedReason::none);
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::skip);
  ++levelPlayData.skipCount;
  StoreLevelRecord();
}

// The location asked for is not reported: the play's location is always gameplay.
void GameManager::TrackingReplay(LocationTracking) {
  if (TrackingManager* tracking = Tracking())
    tracking->TrackLevelEndCostCenter(currentLevel, GameModeName::none, false, AnalyticID::LevelFailedReason::none);
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::replay);
  ++levelPlayData.replayCount;
  StoreLevelRecord();
}

// The state is an argument rather than gameplayStatus because skip and replay are reported without
// ever becoming the status.
void GameManager::TrackGamePlay(AnalyticID::GamePlayEvent event, GamePlayState state) {
  TrackingManager* tracking = Tracking();
  if (!tracking) return;
  using KorvelSDK::Runtime::Analytics::TrackingValueOf;
  Korvel::Analytics::Parameters additions;
  additions.Add(Engine::EnumName(AnalyticID::GamePlayParam::location), TrackingValueOf(LocationTracking::gameplay));
  additions.Add(Engine::EnumName(AnalyticID::GamePlayParam::state), TrackingValueOf(state));
  tracking->TrackGamePlay(event, currentLevel, gameMode, additions);
}

void GameManager::StoreLevelRecord() {
  // Stamped on every store, so the record names the level played even when the profile has already
  // moved on.
  levelPlayData.levelId = currentLevel;
  if (GameData* profile = GameData::Instance()) profile->SetLevelPlayInfoData(levelPlayData);
}

// The arguments are taken by value, so they stay valid across the wait. Calling through the member
// pointer still dispatches virtually, so a mode's own popup override is the one that runs.
Engine::Routine GameManager::CallAfter(float seconds, void (GameManager::*step)()) {
  co_await Engine::WaitForSeconds{seconds};
  (this->*step)();
}
