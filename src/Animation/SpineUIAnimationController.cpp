/*
 * Falls back to the UISkeleton on the controller's own object when none was assigned before Start,
 * and passes tints on; with no skeleton, a tint is dropped silently.
 */
#include "Animation/SpineUIAnimationController.h"

#include "Platform/Engine/Log.h"

namespace Korvel::SpineAnimation {

void SpineUIAnimationController::Start() {
  if (spineSkeleton) return;
  spineSkeleton = GetComponent<Skeletal::UISkeleton>();
  if (!spineSkeleton)
    Engine::Log::Error(
        Engine::Log::Format("SpineUIAnimationController on {0}: the UISkeleton component is missing", name()));
}

void SpineUIAnimationController::SetColor(Color32 color) {
  if (spineSkeleton) spineSkeleton->color = color.ToColor();
}

}  // namespace Korvel::SpineAnimation
