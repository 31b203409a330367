#pragma once
// Internal state of the engine shared by its source files. Not for game code.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"

namespace Engine::detail {

// Steps that may throw run through here: the failure is logged with the object's name, the frame goes on.
template <typename F>
void Guarded(const Object* object, const char* step, F&& f);
void LogStepFailure(const Object* object, const char* step, const char* what);

// Lifecycle: the one place that runs creation, enable, disable and destroy steps.
void AwakeAndEnable(GameObject* object);  // object just became active in hierarchy (subtree)
void DisableSubtree(GameObject* object);  // object just stopped being active in hierarchy
void ComponentAdded(GameObject* object, Component* component);
void ComponentEnabledChanged(Component* component, bool enabled);
void DestroyObject(GameObject* object);
void DestroyComponent(Component* component);
bool InBuildScope();
void Graveyard(std::unique_ptr<GameObject> object);
void Graveyard(std::unique_ptr<Component> component);
void FreeGraveyard();
void ResetLifecycle();
uint64_t& LiveObjectCounter();

// Sequences.
void ResumeReadySequences();
void StopSequencesOf(Component* component);
void ResetSequences();
struct LogicalClock {
  bool active = false;
  double gameTime = 0;
  double realTime = 0;
};
LogicalClock& Logical();

// Clock.
void AdvanceClock(double realDelta);
void ResetClock();

template <typename F>
void Guarded(const Object* object, const char* step, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogStepFailure(object, step, e.what());
  } catch (...) {
    LogStepFailure(object, step, "unknown exception");
  }
}

}  // namespace Engine::detail
