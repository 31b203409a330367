/*
 * Builds a state machine by appending to lists of parameters, states and transitions. The default
 * state and the transitions refer to states by index, so add states before naming them, and do not
 * reorder them afterwards. An unknown state name is logged and leaves the machine unchanged.
 */
#include "Platform/UI/AnimatorController.h"

#include "Platform/Engine/Log.h"

namespace Engine::UI {

// Each parameter kind keeps its default as a float, so one list serves them all: true becomes 1,
// false 0, and a trigger starts at 0.
AnimatorController& AnimatorController::AddBool(std::string name, bool defaultValue) {
  parameters.push_back({std::move(name), ParameterType::Bool, defaultValue ? 1.0f : 0.0f});
  return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string name) {
  parameters.push_back({std::move(name), ParameterType::Trigger, 0});
  return *this;
}
AnimatorController& AnimatorController::AddFloat(std::string name, float defaultValue) {
  parameters.push_back({std::move(name), ParameterType::Float, defaultValue});
  return *this;
}
AnimatorController& AnimatorController::AddInt(std::string name, int defaultValue) {
  parameters.push_back({std::move(name), ParameterType::Int, float(defaultValue)});
  return *this;
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
  states.push_back({std::move(name), std::move(clip), speed});
  return int(states.size()) - 1;
}

void AnimatorController::SetDefaultState(const std::string& name) {
  int i = FindState(name);
  if (i < 0) {
    Log::Error(Log::Format("AnimatorController: no state '{0}' to make the default", name));
    return;
  }
  defaultState = i;
}

AnimatorController& AnimatorController::AddTransition(const std::string& from, const std::string& to,
                                                      std::vector<AnimatorCondition> conditions, bool hasExitTime,
                                                      float exitTime) {
  // Here -1 means any state, but FindState also answers -1 for an unknown name, so the check below
  // compares the name again to tell them apart.
  int f = from == kAnyState ? -1 : FindState(from);
  int t = FindState(to);
  if ((f < 0 && from != kAnyState) || t < 0) {
    Log::Error(Log::Format("AnimatorController: transition '{0}' -> '{1}' names an unknown state", from, to));
    return *this;
  }
  transitions.push_back({f, t, std::move(conditions), hasExitTime, exitTime});
  return *this;
}

// If names repeat, the first one added is found.
int AnimatorController::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return int(i);
  return -1;
}

// The index also fits Animator's params_, which is filled from parameters in the same order.
int AnimatorController::FindParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return int(i);
  return -1;
}

}  // namespace Engine::UI
