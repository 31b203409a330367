/*
 * Implements the parts of a component that need its game object or the engine's sequence runner:
 * enabling, activity checks and coroutines, whose ids are kept in a per-component list.
 */
#include "Platform/Engine/Component.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/detail/World.h"

namespace Engine {

namespace detail {
Coroutine StartSequence(Component* owner, Routine routine);
void StopSequence(Coroutine c);
}  // namespace detail

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
  // Returned by reference, so the empty name must outlive the call.
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Set before the notification, so code it runs already sees the new value through enabled().
  enabled_ = enabled;
  if (IsAlive()) detail::ComponentEnabledChanged(this, enabled);
}

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

Coroutine Component::StartCoroutine(Routine routine) {
  if (!isActiveAndEnabled()) {
    Log::Error(Log::Format("Coroutine couldn't be started because the game object '{0}' is inactive!", name()));
    return {};
  }
  return detail::StartSequence(this, std::move(routine));
}

void Component::StopCoroutine(Coroutine coroutine) {
  if (!coroutine) return;
  auto& ids = sequences_;
  // A handle whose id is not in this component's list is ignored, so one component cannot stop
  // another's sequence.
  if (std::find(ids.begin(), ids.end(), coroutine.id) == ids.end()) return;
  detail::StopSequence(coroutine);
}

void Component::StopAllCoroutines() { detail::StopSequencesOf(this); }

int Component::RunningCoroutineCount() const { return static_cast<int>(sequences_.size()); }

}  // namespace Engine
