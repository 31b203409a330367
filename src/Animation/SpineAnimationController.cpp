/*
 * Binds the shared skeleton operations to a world skeleton and adds settings for its renderer and
 * ghost trail. Start fills in references that were left unset, and ChangeSpineSkeleton replaces
 * skeleton and renderer as a pair. The visibility, sorting and mask methods go through the stored
 * meshSkeleton_ and quietly do nothing while it is null. The ghost accessors go through Ghost()
 * instead, which logs an error when the trail is absent.
 */
#include "Animation/SpineAnimationController.h"

#include "Platform/Engine/Log.h"

namespace Korvel::SpineAnimation {

void SpineAnimationController::Start() {
  if (!spineSkeleton) {
    spineSkeleton = GetComponent<Skeletal::WorldSkeleton>();
    if (!spineSkeleton)
      Engine::Log::Error(
          Engine::Log::Format("SpineAnimationController on {0}: the WorldSkeleton component is missing", name()));
  }
  // The renderer comes from the skeleton, so this has to follow the lookup above. One already
  // given through SetMeshSkeleton is kept, and a missing skeleton logs just the first error.
  if (!meshSkeleton_ && spineSkeleton) {
    meshSkeleton_ = spineSkeleton->meshRenderer();
    if (!meshSkeleton_)
      Engine::Log::Error(Engine::Log::Format(
          "SpineAnimationController on {0}: the SkeletonMeshRenderer component is missing", name()));
  }
}

// Both references change together, so later sorting or mask calls cannot reach the previous
// skeleton's renderer. Null clears both.
void SpineAnimationController::ChangeSpineSkeleton(Skeletal::WorldSkeleton* skeleton) {
  spineSkeleton = skeleton;
  meshSkeleton_ = skeleton ? skeleton->meshRenderer() : nullptr;
}

void SpineAnimationController::ActiveMeshSkeleton(bool active) {
  if (meshSkeleton_) meshSkeleton_->SetEnabled(active);
}

void SpineAnimationController::SetOrderLayer(int order) {
  if (meshSkeleton_) meshSkeleton_->sortingOrder = order;
}

void SpineAnimationController::SetSortingLayer(const std::string& layer) {
  if (meshSkeleton_) meshSkeleton_->sortingLayerName = layer;
}

// None is also the answer without a renderer, so it does not prove that one exists.
Skeletal::SpriteMaskInteraction SpineAnimationController::SpriteMaskInteraction() const {
  return meshSkeleton_ ? meshSkeleton_->maskInteraction : Skeletal::SpriteMaskInteraction::None;
}

void SpineAnimationController::SetSpriteMaskInteraction(Skeletal::SpriteMaskInteraction mode) {
  if (meshSkeleton_) meshSkeleton_->maskInteraction = mode;
}

// ---- ghost trail ----

Skeletal::SkeletonGhost* SpineAnimationController::Ghost() const {
  // Nothing remembers that the error was logged, so reading a ghost value every frame without a
  // trail logs every frame.
  if (!skeletonGhost)
    Engine::Log::Error(
        Engine::Log::Format("SpineAnimationController on {0}: the SkeletonGhost component is missing", name()));
  return skeletonGhost.get();
}

bool SpineAnimationController::GhostEnable() const {
  auto* g = Ghost();
  return g && g->ghostingEnabled;
}
void SpineAnimationController::SetGhostEnable(bool on) {
  if (auto* g = Ghost()) g->ghostingEnabled = on;
}
float SpineAnimationController::GhostSpawnInterval() const {
  auto* g = Ghost();
  return g ? g->spawnInterval : 0;
}
void SpineAnimationController::SetGhostSpawnInterval(float seconds) {
  if (auto* g = Ghost()) g->spawnInterval = seconds;
}
int SpineAnimationController::GhostSpawnMaximum() const {
  auto* g = Ghost();
  return g ? g->maximumGhosts : 0;
}
void SpineAnimationController::SetGhostSpawnMaximum(int count) {
  if (auto* g = Ghost()) g->maximumGhosts = count;
}
float SpineAnimationController::GhostFadeSpeed() const {
  auto* g = Ghost();
  return g ? g->fadeSpeed : 0;
}
void SpineAnimationController::SetGhostFadeSpeed(float speed) {
  if (auto* g = Ghost()) g->fadeSpeed = speed;
}
Color32 SpineAnimationController::GhostColor() const {
  auto* g = Ghost();
  return g ? Color32::FromColor(g->color) : Color32{0, 0, 0, 0};
}
void SpineAnimationController::SetGhostColor(Color32 color) {
  if (auto* g = Ghost()) g->color = color.ToColor();
}

}  // namespace Korvel::SpineAnimation
