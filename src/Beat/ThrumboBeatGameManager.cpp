#include "Beat/ThrumboBeatGameManager.h"

#include <algorithm>

#include "Ads/API.h"
#include "Analytics/TrackingManagerCustom.h"
#include "Audio/AudioManager.h"
#include "Beat/CharacterBeatUIController.h"
#include "Beat/GameBeatMenu.h"
#include "Beat/MixRecorder.h"
#include "Canvas/CanvasManager.h"
#include "FirebaseServices/FirebaseRemote.h"
#include "Foundation/EventDispatcher.h"
#include "GameData/GameData.h"
#include "Platform/Audio/AudioFormat.h"
#include "Platform/Audio/BarGrid.h"
#include "Platform/Engine/Find.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

namespace Thrumbo {

using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::FirebaseService::FirebaseRemote;
using Korvel::UIManager::CanvasManager;
using Korvel::UIManager::eUIName;

namespace {

// The ad facade, found without a "is Null" line: the countdown asks it every frame.
API* Ads() {
  if (API::IsInstanceValid()) return API::Instance();
  return Engine::FindObjectOfType<API>() ? API::Instance() : nullptr;
}

}  // namespace

ThrumboBeatGameManager* ThrumboBeatGameManager::Instance() {
  return dynamic_cast<ThrumboBeatGameManager*>(GameManager::Instance());
}

void ThrumboBeatGameManager::SetUpStart() {
  gameMode = gameModeSelect;
  if (GameData* profile = GameData::Instance()) gameModePlayData = profile->GetGameModePlayInfoData(gameMode);
  ReadRemoteValues();
  GameManager::SetUpStart();
  CheckWaitTimeAutoShowInter();
  if (Korvel::Audio::AudioManager* audio = Korvel::Audio::AudioManager::Instance()) audio->Fade(0, 1);
  // Opened straight from the command line the stage may start before the remote values are in: it takes
  // them when they come, as it would have on the way through home.
  if (!FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire))
    StartCoroutine(ReadRemoteValuesWhenIn());
}

void ThrumboBeatGameManager::ReadRemoteValues() {
  FirebaseRemote* remote = FirebaseRemote::Instance();
  if (!remote) return;
  timeAutoShowInterGameBeat_ = remote->GetShowAdConfig().TimeAutoShowInterGameBeat;
  currentTimeAutoShowInter = timeAutoShowInterGameBeat_;
  const auto& rate = remote->GetRateConfig();
  countShowRate = rate.CanShow ? rate.CountShowGuessVoiceMode : -1;
}

Engine::Routine ThrumboBeatGameManager::ReadRemoteValuesWhenIn() {
  co_await Engine::WaitUntil{[] { return FirebaseRemote::IsFirebaseGetDataCompleted.load(std::memory_order_acquire); }};
  ReadRemoteValues();
  CanShowAutoInter = true;  // the shipped period may have been 0; the played one decides
  if (autoInterStep_ == AutoInter::Counting || autoInterStep_ == AutoInter::Done) CheckWaitTimeAutoShowInter();
}

void ThrumboBeatGameManager::TrackingPlaygame() {
  ++gameModePlayData.timesPlay;
  if (GameData* profile = GameData::Instance()) profile->SetGameModePlayInfoData(gameMode, gameModePlayData);
  TrackingManagerCustom::TrackingPlayMode(gameMode, gameModePlayData.timesPlay);
}

void ThrumboBeatGameManager::Update() {
  API* api = Ads();
  const bool covered =
      api && !API::IsAdsFakeMode() && (api->HaveInterOrRewardShowing() || api->HaveNativeFullShowing());
  if (covered && !holdingTime_ && Engine::Time::timeScale() > 0) {
    holdingTime_ = true;
    heldTimeScale_ = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
  } else if (!covered && holdingTime_) {
    holdingTime_ = false;
    // Someone else may have set a scale meanwhile: only the 0 this manager set is given back.
    if (Engine::Time::timeScale() == 0) Engine::Time::SetTimeScale(heldTimeScale_);
  }
}

void ThrumboBeatGameManager::OnDestroy() {
  if (holdingTime_ && Engine::Time::timeScale() == 0) Engine::Time::SetTimeScale(heldTimeScale_);
  holdingTime_ = false;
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
      MixRecorder::OnBar(onBar.sample());  // after the restarts, so a recording starts with them
    }
    const float bar = BarSeconds();
    if (GameBeatMenu* menu = GameBeatMenu::Instance()) menu->CountdownEffectEnduraceReplayImg(true, bar);
    co_await Engine::WaitForSeconds{bar};
    CheckShowRate();
  }
}

void ThrumboBeatGameManager::CheckShowRate() {
  if (countShowRate < 0 || countFullBeatCharacter < countShowRate || IsWatingShowAd) return;
  GameData* profile = GameData::Instance();
  if (!profile || profile->Rated()) return;
  CanvasManager* canvas = CanvasManager::Instance();
  if (!canvas || canvas->IsShowing(eUIName::RatePopup)) return;
  canvas->Pop(eUIName::SettingPopup);
  canvas->Push(eUIName::RatePopup);
}

// ---- the automatic interstitial ----

void ThrumboBeatGameManager::CheckWaitTimeAutoShowInter() {
  StopWaitTimeAutoShowInter();
  ResetWaitTimeAutoShowInter();
  autoInter_ = StartCoroutine(WaitTimeAutoShowInter());
}

void ThrumboBeatGameManager::ResetWaitTimeAutoShowInter() {
  currentTimeAutoShowInter = timeAutoShowInterGameBeat_;
  API* api = Ads();
  if (timeAutoShowInterGameBeat_ <= 0 || (api && api->IsRemoveAds())) CanShowAutoInter = false;
}

void ThrumboBeatGameManager::StopWaitTimeAutoShowInter() {
  StopCoroutine(autoInter_);
  autoInter_ = {};
  // A sequence stopped in its three seconds must not leave its overlay over the stage, nor hold the other
  // ad flows: the ad it was about to show will not come.
  if (autoInterStep_ == AutoInter::Countdown) {
    if (GameBeatMenu* menu = GameBeatMenu::Instance()) menu->ActiveShowAdLoadingObj(false);
    IsWatingShowAd = false;
  }
  if (autoInterStep_ != AutoInter::Done) autoInterStep_ = AutoInter::Stopped;
}

void ThrumboBeatGameManager::ResumeWaitTimeAutoShowInter() {
  StopWaitTimeAutoShowInter();
  autoInter_ = StartCoroutine(WaitTimeAutoShowInter());
}

bool ThrumboBeatGameManager::AdFlowQuiet() const {
  if (IsWatingShowAd) return false;
  API* api = Ads();
  return !api || (!api->HaveInterOrRewardShowing() && !api->HaveNativeFullShowing());
}

Engine::Routine ThrumboBeatGameManager::WaitTimeAutoShowInter() {
  autoInterStep_ = AutoInter::Counting;
  while (currentTimeAutoShowInter > 0) {
    co_await Engine::NextFrame{};
    if (AdFlowQuiet()) currentTimeAutoShowInter -= static_cast<float>(Engine::Time::deltaTime());
  }
  currentTimeAutoShowInter = 0;
  if (!CanShowAutoInter) {
    autoInterStep_ = AutoInter::Done;
    co_return;
  }
  autoInterStep_ = AutoInter::WaitingForAd;
  co_await Engine::WaitUntil{[this] {
    API* api = Ads();
    return AdFlowQuiet() && api && api->InterAdReady();
  }};
  autoInterStep_ = AutoInter::Countdown;
  IsWatingShowAd = true;
  for (int left = 3; left >= 0; --left) {
    if (GameBeatMenu* menu = GameBeatMenu::Instance()) {
      menu->ActiveShowAdLoadingObj(true);
      menu->SetShowAdLoadingTxt(Engine::Log::Format("SHOW AD AFTER {0}s", left));
    }
    if (left > 0) co_await Engine::WaitForSeconds{1};
  }
  if (GameBeatMenu* menu = GameBeatMenu::Instance()) menu->ActiveShowAdLoadingObj(false);
  autoInterStep_ = AutoInter::Showing;
  API* api = Ads();
  Korvel::Ads::AdCallback closed(this, [this](bool) { OnAutoInterClosed(); });
  if (!api) {
    closed(false);
    co_return;
  }
  api->ShowFull(closed, AnalyticID::LocationTracking::inter_auto_game_beat, {}, false, true);
}

void ThrumboBeatGameManager::OnAutoInterClosed() {
  IsWatingShowAd = false;
  CheckWaitTimeAutoShowInter();
}

}  // namespace Thrumbo
