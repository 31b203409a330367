#pragma once
// Animator — runs an AnimatorController on a UI object tree.
//
//   controller                   the shared state machine (set before the object wakes, or call Rebind)
//   SetBool / GetBool, SetTrigger / ResetTrigger, SetFloat / GetFloat, SetInteger / GetInteger
//                                unknown names log once each and do nothing
//   Play(state, normalizedTime)  jump to a state
//   Rebind()                     animated properties back to the values they had when first bound,
//                                parameters to their defaults, the default state at time 0, evaluated now
//   speed                        playback multiplier (0 holds the clip where it is; no events fire)
//   updateMode                   Normal (game time: halts while the time scale is 0) or UnscaledTime
//   enabled (component)          a disabled animator neither advances nor writes values
//   currentStateName(), normalizedTime(), stateTime()
//
// Each frame (Update phase, after the components' Update and the timed sequences): transitions whose
// conditions hold are taken first (the new state starts at time 0 and its events at time 0 fire now);
// then time advances by delta × speed × state speed, the events passed (each once per pass of a loop)
// fire in time order, and the clip's values are written. Events call the handler of that name on the
// components of the animator's object (AnimationEventReceiver); an event nobody handles logs once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/UI/AnimatorController.h"
#include "Platform/UI/Behaviour.h"

namespace Engine::UI {

class Animator : public Behaviour {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  std::shared_ptr<const AnimatorController> controller;
  float speed = 1.0f;
  UpdateMode updateMode = UpdateMode::Normal;

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;

  void Play(const std::string& stateName, float normalizedTime = 0);
  void Rebind();

  std::string currentStateName() const;
  float stateTime() const { return time_; }
  float normalizedTime() const;

  // Advances by a duration now (the frame system calls it with the frame's delta).
  void Advance(float seconds);

  void OnEnable() override;
  void OnDisable() override;
  static void UpdateAll();

 private:
  struct Bound {
    Ref<GameObject> target;
    AnimProperty property;
    float defaultValue;
  };
  void EnsureBound();
  void Enter(int state, float time);
  bool TryTransitions();
  void FireEvents(float from, float to, bool inclusiveStart);
  void Sample();
  void Dispatch(const AnimationEvent& e);
  int Param(const std::string& name, ParameterType type) const;
  GameObject* Resolve(const std::string& path) const;

  std::shared_ptr<const AnimatorController> bound_;
  std::vector<float> params_;
  std::map<std::pair<GameObject*, int>, Bound> defaults_;
  int state_ = -1;
  float time_ = 0;
  bool freshState_ = true;
  uint64_t generation_ = 0;
  mutable std::vector<std::string> warned_;
};

}  // namespace Engine::UI
