#pragma once
// AnimatorController — the state machine an animator runs: parameters, states with clips, transitions.
// Built once and shared read-only; each Animator holds its own parameter values, state and time.
//
//   AddBool(name, default), AddTrigger(name), AddFloat(name, default), AddInt(name, default)
//   AddState(name, clip, speed = 1) → index; the first state added is the default (SetDefaultState)
//   AddTransition(from, to, conditions, hasExitTime = false, exitTime = 1)
//                       from = state name or "Any State"; conditions all must hold (a trigger condition
//                       consumes the trigger when the transition is taken); with hasExitTime the transition
//                       also waits until the state's normalized time reaches exitTime
//   Condition           {parameter, mode (If, IfNot, Greater, Less, Equals, NotEqual), threshold}
// Transitions are tried in the order added, those of "Any State" first; the first that holds is taken,
// and it switches at once (there is no cross-fade between the two clips).
#include <memory>
#include <string>
#include <vector>

#include "Platform/UI/AnimationClip.h"

namespace Engine::UI {

enum class ParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::Bool;
  float defaultValue = 0;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  std::string parameter;
  Mode mode = Mode::If;
  float threshold = 0;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float speed = 1;
};

struct AnimatorTransition {
  int from = -1;  // -1: any state
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
};

class AnimatorController {
 public:
  static constexpr const char* kAnyState = "Any State";

  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string name);
  AnimatorController& AddFloat(std::string name, float defaultValue = 0);
  AnimatorController& AddInt(std::string name, int defaultValue = 0);
  int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
  void SetDefaultState(const std::string& name);
  // Unknown state names log one line and add nothing.
  AnimatorController& AddTransition(const std::string& from, const std::string& to,
                                    std::vector<AnimatorCondition> conditions, bool hasExitTime = false,
                                    float exitTime = 1);

  int FindState(const std::string& name) const;
  int FindParameter(const std::string& name) const;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;
};

}  // namespace Engine::UI
