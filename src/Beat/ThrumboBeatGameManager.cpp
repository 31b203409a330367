#include "Beat/ThrumboBeatGameManager.h"

#include <algorithm>

#include "Audio/AudioManager.h"
#include "Beat/CharacterBeatUIController.h"
#include "Beat/GameBeatMenu.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/Log.h"

namespace Thrumbo {

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::FirebaseService::FirebaseRemote;

ThrumboBeatGameManager* ThrumboBeatGameManager::Instance() {
  return dynamic_cast<ThrumboBeatGameManager*>(GameManager::Instance());
}

void ThrumboBeatGameManager::SetUpStart() {
  gameMode = gameModeSelect;
  if (GameData* profile = GameData::Instance()) gameModePlayData = profile->GetGameModePlayInfoData(gameMode);
  if (FirebaseRemote* remote = FirebaseRemote::Instance()) {
    currentTimeAutoShowInter = remote->GetShowAdConfig().TimeAutoShowInterGameBeat;
    const auto& rate = remote->GetRateConfig();
    countShowRate = rate.CanShow ? rate.CountShowGuessVoiceMode : -1;
  }
  GameManager::SetUpStart();
  if (Korvel::Audio::AudioManager* audio = Korvel::Audio::AudioManager::Instance()) audio->Fade(0, 1);
}

void ThrumboBeatGameManager::TrackingPlaygame() {
  ++gameModePlayData.timesPlay;
  if (GameData* profile = GameData::Instance()) profile->SetGameModePlayInfoData(gameMode, gameModePlayData);
}

void ThrumboBeatGameManager::OnDestroy() {
  if (isRestartBeatFrameCountdown) Engine::BarGrid::Stop();
  GameManager::OnDestroy();
}

float ThrumboBeatGameManager::BarSeconds() const {
  return gameModeSelect == GameModeName::beat_normal ? timeRestartBeatNormal : timeRestartBeatHorror;
}

void ThrumboBeatGameManager::AddCharacterBeat() {
  ++currentCharacterBeatCount;
  CheckRestartBeatFrame();
  GameBeatMenu* menu = GameBeatMenu::Instance();
  if (menu && menu->IsFullCharacterBeat()) ++countFullBeatCharacter;
}

void ThrumboBeatGameManager::RemoveCharacterBeat() {
  currentCharacterBeatCount = std::max(0, currentCharacterBeatCount - 1);
  CheckRestartBeatFrame();
}

void ThrumboBeatGameManager::CheckRestartBeatFrame() {
  if (currentCharacterBeatCount <= 0) {
    isRestartBeatFrameCountdown = false;
    if (GameBeatMenu* menu = GameBeatMenu::Instance()) menu->CountdownEffectEnduraceReplayImg(false, 0);
    StopBarClock();
    return;
  }
  if (isRestartBeatFrameCountdown) return;
  isRestartBeatFrameCountdown = true;
  StopBarClock();
  barClock_ = StartCoroutine(BarClock());
}

void ThrumboBeatGameManager::ReplayAllBeatFrame() {
  isRestartBeatFrameCountdown = false;
  CheckRestartBeatFrame();
  EventDispatcher::PostEvent(EventID::ReplayAllBeatFrame);
}

void ThrumboBeatGameManager::RemoveAllBeat() { EventDispatcher::PostEvent(EventID::RemoveAllBeat); }

void ThrumboBeatGameManager::StopBarClock() {
  StopCoroutine(barClock_);
  barClock_ = {};
  Engine::BarGrid::Stop();
}

// The bars are counted twice, and the two counts agree: in game time by this sequence (drift-free waits put
// bar n on start + n × bar), and in output samples by the audio layer's grid, which every restart posted
// inside an OnBar scope lands on, so a bar-long loop restarted at its bar is never heard.
Engine::Routine ThrumboBeatGameManager::BarClock() {
  Engine::BarGrid::Start(Engine::Audio::SecondsToFrames(BarSeconds()));
  for (;;) {
    ++barsPosted_;
    {
      Engine::BarGrid::OnBar onBar;
      Engine::Log::Info(Engine::Log::Format("Beat: bar {0} on sample {1}", barsPosted_, onBar.sample()));
      EventDispatcher::PostEvent(EventID::StartBeatFrame);
    }
    const float bar = BarSeconds();
    if (GameBeatMenu* menu = GameBeatMenu::Instance()) menu->CountdownEffectEnduraceReplayImg(true, bar);
    co_await Engine::WaitForSeconds{bar};
  }
}

}  // namespace Thrumbo
