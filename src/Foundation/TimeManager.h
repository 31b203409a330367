#pragma once
// TimeManager — owns the game clock's speed: pause, slow motion with recovery, the physics step.
//
//   SetTimeScale(value)        static: sets the engine's time scale, logs "Timescale : <scale read back>"
//   SetPause(bool)             paused: scale 0; else scale 1
//   DoSlomotion([slowdown])    scale = slowdown (default slowdownFactor), physics step = slowdown × 0.02
//   DoNormal()                 ends slow motion and pause; physics step back to the one captured at start
//   SetFixedDeltaTime(value)   physics step
//   Update()                   during slow motion (not paused): the scale climbs by real frame time /
//                              slowdownLength, back to normal at 1 (from 0.2: 1.6 s of real time)
//
// Listens on the bus from Start to OnDestroy: PauseGame, ContinueGame, Slomotion ([factor] optional),
// ResetTime.
#include "Foundation/EventDispatcher.h"
#include "Foundation/SingletonBehaviour.h"

class TimeManager : public SingletonBehaviour<TimeManager> {
 public:
  static inline bool isPause = false;  // one value for the whole process

  float slowdownFactor = 0.2f;
  float slowdownLength = 2.0f;
  float currentTimeScale = 1.0f;
  float startFixedDeltaTime = 0.02f;
  bool isSlomotion = false;

  static void SetTimeScale(float value);
  void SetPause(bool value);
  void DoSlomotion(float slowdown);
  void DoSlomotion();
  void DoNormal();
  void SetFixedDeltaTime(float value);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The slow-motion physics step scales this constant, not the captured step.
  static constexpr float kSlomotionBaseStep = 0.02f;
  static constexpr float kRecoveredSlack = 1e-4f;

  void PauseGameEventRegisterListener(Engine::Component* sender, const Korvel::EventParams& param);
  void ContinueGameEventRegisterListener(Engine::Component* sender, const Korvel::EventParams& param);
  void SlomotionEventRegisterListener(Engine::Component* sender, const Korvel::EventParams& param);
  void ResetTimeEventRegisterListener(Engine::Component* sender, const Korvel::EventParams& param);
  bool listening_ = false;
};
