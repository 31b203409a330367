#include "Beat/GameManager.h"

#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Engine/Log.h"

using Korvel::EventDispatcher;
using Korvel::EventID;

bool GameManager::CanCheckGameplay() const {
  return gameplayStatus != GamePlayState::victory && gameplayStatus != GamePlayState::lose;
}

void GameManager::Start() {
  EventDispatcher::RegisterListener(EventID::Victory, {this, &GameManager::VictoryEventRegisterListener});
  EventDispatcher::RegisterListener(EventID::Lose, {this, &GameManager::LoseEventRegisterListener});
  listening_ = true;
  SetUpStart();
}

void GameManager::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  EventDispatcher::RemoveListener(EventID::Victory, {this, &GameManager::VictoryEventRegisterListener});
  EventDispatcher::RemoveListener(EventID::Lose, {this, &GameManager::LoseEventRegisterListener});
}

void GameManager::VictoryEventRegisterListener() { Victory(); }
void GameManager::LoseEventRegisterListener() { Lose(); }

void GameManager::SetUpStart() {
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
  if (!CanCheckGameplay()) return;
  gameplayStatus = GamePlayState::victory;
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

void GameManager::CheckRevive() {
  if (gameplayStatus == GamePlayState::revive) return;
  gameplayStatus = GamePlayState::revive;
  if (limitRevive && currentCountShowRevive >= maxCountShowRevive) {
    Lose();
    return;
  }
  if (limitRevive) ++currentCountShowRevive;
  StartCoroutine(CallAfter(delayTimeShowRevive, &GameManager::ShowRevivePopup));
}

void GameManager::Revive() {
  gameplayStatus = GamePlayState::playing;
  EventDispatcher::PostEvent(EventID::PlayerRevive);
}

void GameManager::ShowRevivePopup() { Engine::Log::Error("CanvasManager.Instance.Push(eUIName.RevivePopup)"); }

void GameManager::SkipLevel(LocationTracking location) {
  if (GameData* profile = GameData::Instance()) profile->SetCurrentLevel(profile->CurrentLevel() + 1);
  TrackingSkip(location);
}

void GameManager::ReplayLevel(LocationTracking location) { TrackingReplay(location); }

void GameManager::CollectResources(ItemResourceType type, int value) {
  if (type == ItemResourceType::Diamond) diamondCollected_ += value;
  else if (type == ItemResourceType::Coin) coinCollected_ += value;
}

void GameManager::AddScore(int value) { Score += value; }

// ---- level statistics ----

void GameManager::TrackingPlaygame() {
  TrackGamePlay(AnalyticID::GamePlayEvent::game_start, GamePlayState::playing);
  ++levelPlayData.playCount;
  StoreLevelRecord();
}

void GameManager::TrackingVictory() {
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::victory);
  ++levelPlayData.victoryCount;
  StoreLevelRecord();
}

void GameManager::TrackingLose() {
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::lose);
  ++levelPlayData.loseCount;
  StoreLevelRecord();
}

void GameManager::TrackingSkip(LocationTracking) {
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::skip);
  ++levelPlayData.skipCount;
  StoreLevelRecord();
}

void GameManager::TrackingReplay(LocationTracking) {
  TrackGamePlay(AnalyticID::GamePlayEvent::game_end, GamePlayState::replay);
  ++levelPlayData.replayCount;
  StoreLevelRecord();
}

void GameManager::TrackGamePlay(AnalyticID::GamePlayEvent, GamePlayState) {}

void GameManager::StoreLevelRecord() {
  levelPlayData.levelId = currentLevel;
  if (GameData* profile = GameData::Instance()) profile->SetLevelPlayInfoData(levelPlayData);
}

Engine::Routine GameManager::CallAfter(float seconds, void (GameManager::*step)()) {
  co_await Engine::WaitForSeconds{seconds};
  (this->*step)();
}
