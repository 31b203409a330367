/*
 * Turns four bus events into changes of the engine's time scale and physics step, and lets slow
 * motion fade out frame by frame. The listeners hand over to SetPause, DoSlomotion or DoNormal,
 * which write the scale through SetTimeScale. isPause and isSlomotion decide whether Update moves
 * the scale, while currentTimeScale holds the fade's progress. Start has to run first, since it
 * subscribes and captures the physics step that is restored when slow motion ends.
 */
#include "Foundation/TimeManager.h"

#include <algorithm>
#include <any>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Time.h"

using Korvel::EventCallback;
using Korvel::EventDispatcher;
using Korvel::EventID;
using Korvel::EventParams;

namespace {
// The slow-down factor of a Slomotion post: an int by contract; a float or double is taken as well.
float FactorOf(const std::any& value) {
  // The pointer form of any_cast matches the exact type and gives null otherwise, so each type
  // needs its own try; anything else, an empty any included, reaches the throw.
  if (const int* i = std::any_cast<int>(&value)) return static_cast<float>(*i);
  if (const float* f = std::any_cast<float>(&value)) return *f;
  if (const double* d = std::any_cast<double>(&value)) return static_cast<float>(*d);
  throw std::bad_any_cast();
}
}  // namespace

void TimeManager::SetTimeScale(float value) {
  Engine::Time::SetTimeScale(value);
  Engine::Log::Info(Engine::Log::Format("Timescale : {0}", static_cast<float>(Engine::Time::timeScale())));
}

void TimeManager::SetPause(bool value) {
  isPause = value;
  // currentTimeScale stays untouched, so a slow motion paused at 0.5 goes on from 0.5 in the first
  // Update after resuming.
  SetTimeScale(value ? 0.0f : 1.0f);
}

void TimeManager::DoSlomotion(float slowdown) {
  isSlomotion = true;
  currentTimeScale = slowdown;
  SetTimeScale(slowdown);
  // With 0.2 the step becomes 0.004 game seconds, which at that scale is still 0.02 real seconds,
  // so physics keeps its usual pace in real time.
  SetFixedDeltaTime(slowdown * kSlomotionBaseStep);
}

void TimeManager::DoSlomotion() { DoSlomotion(slowdownFactor); }

void TimeManager::DoNormal() {
  isSlomotion = false;
  currentTimeScale = 1.0f;
  SetPause(false);
  SetFixedDeltaTime(startFixedDeltaTime);
}

void TimeManager::SetFixedDeltaTime(float value) { Engine::Time::SetFixedDeltaTime(value); }

void TimeManager::Start() {
  EventDispatcher::RegisterListener(EventID::PauseGame,
                                    EventCallback(this, &TimeManager::PauseGameEventRegisterListener));
  EventDispatcher::RegisterListener(EventID::ContinueGame,
                                    EventCallback(this, &TimeManager::ContinueGameEventRegisterListener));
  EventDispatcher::RegisterListener(EventID::Slomotion,
                                    EventCallback(this, &TimeManager::SlomotionEventRegisterListener));
  EventDispatcher::RegisterListener(EventID::ResetTime,
                                    EventCallback(this, &TimeManager::ResetTimeEventRegisterListener));
  listening_ = true;
  startFixedDeltaTime = static_cast<float>(Engine::Time::fixedDeltaTime());
}

void TimeManager::OnDestroy() {
  if (!listening_) return;  // never started: nothing of ours is on the bus
  listening_ = false;
  // The removals mirror the registrations in Start, with the same object and methods; a listener
  // added there needs its removal here.
  EventDispatcher::RemoveListener(EventID::PauseGame,
                                  EventCallback(this, &TimeManager::PauseGameEventRegisterListener));
  EventDispatcher::RemoveListener(EventID::ContinueGame,
                                  EventCallback(this, &TimeManager::ContinueGameEventRegisterListener));
  EventDispatcher::RemoveListener(EventID::Slomotion,
                                  EventCallback(this, &TimeManager::SlomotionEventRegisterListener));
  EventDispatcher::RemoveListener(EventID::ResetTime,
                                  EventCallback(this, &TimeManager::ResetTimeEventRegisterListener));
}

void TimeManager::Update() {
  if (isPause || !isSlomotion) return;
  // Unscaled time keeps the fade moving even from a scale of 0, where scaled time would stand
  // still. With the default length a 0.1 s frame adds 0.05, so 0.2 becomes 0.25. The physics step
  // keeps its slow value until the scale reaches 1.
  currentTimeScale += static_cast<float>(Engine::Time::unscaledDeltaTime()) / slowdownLength;
  currentTimeScale = std::clamp(currentTimeScale, 0.0f, 1.0f);
  // Float steps of real time seldom sum to exactly 1; a hair below counts as there, so the promised
  // recovery time holds instead of costing one more frame.
  if (currentTimeScale > 1.0f - kRecoveredSlack) currentTimeScale = 1.0f;
  SetTimeScale(currentTimeScale);
  if (currentTimeScale >= 1.0f) {
    isSlomotion = false;
    currentTimeScale = 1.0f;
    SetPause(false);
    SetFixedDeltaTime(startFixedDeltaTime);
  }
}

void TimeManager::PauseGameEventRegisterListener(Engine::Component*, const EventParams&) { SetPause(true); }

void TimeManager::ContinueGameEventRegisterListener(Engine::Component*, const EventParams&) { SetPause(false); }

void TimeManager::SlomotionEventRegisterListener(Engine::Component*, const EventParams& param) {
  if (param.empty()) {
    DoSlomotion(slowdownFactor);
    return;
  }
  DoSlomotion(FactorOf(param[0]));
}

void TimeManager::ResetTimeEventRegisterListener(Engine::Component*, const EventParams&) { DoNormal(); }
