/*
 * Applies skins, callbacks, slot colours and fades to a skeleton that is already loaded. The
 * functions keep no state between calls: a fade's progress lives in the caller's alpha, and a loop
 * count lives in the callbacks stored on the track entry.
 */
#include "Animation/detail/SkeletonOps.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Engine/Log.h"
#include "Platform/Skeleton/Skin.h"

namespace Korvel::SpineAnimation::detail {

void LogMissingAnimation(std::string_view name) { Engine::Log::Error(Engine::Log::Format("{0} is null", name)); }

void LogMissingSkin(std::string_view name) { Engine::Log::Error(Engine::Log::Format("Name skin {0} is null", name)); }

void MixSkins(Skeletal::SkeletonPlayer& player, std::span<const std::string> names) {
  Skeletal::Skeleton* skeleton = player.skeleton();
  if (!skeleton) return;
  if (names.empty()) {
    Engine::Log::Error("MixSkins: no skin names given; pass at least one");
    return;
  }
  std::vector<std::string> missing;
  // The first name serves twice, as the new skin's name and as a member of the mix. Missing names
  // are logged, yet the resulting skin is still applied.
  auto skin = Skeletal::Skin::Combine(skeleton->data(), names.front(), names, &missing);
  for (const std::string& name : missing) LogMissingSkin(name);
  skeleton->SetSkin(std::move(skin));
  skeleton->SetSlotsToSetupPose();
  // A zero step so the new skin is what this frame draws, whatever the order of the frame's steps.
  player.Advance(0);
}

void Attach(Skeletal::TrackEntry& entry, Action callBack, Action callBackStart) {
  if (callBackStart) entry.onStart = [start = std::move(callBackStart)](Skeletal::TrackEntry&) { start(); };
  if (callBack) entry.onComplete = [done = std::move(callBack)](Skeletal::TrackEntry&) { done(); };
}

// Both handlers are replaced even when the actions are empty, unlike in Attach. With loopCount 3,
// callBack runs at completions 3, 4, 5 and so on; with 0 or less, from the first.
void AttachLoopCount(Skeletal::TrackEntry& entry, int loopCount, Action callBack, Action callBackStart) {
  // Shared between the two callbacks: completions counted so far.
  auto count = std::make_shared<int>(0);
  entry.onStart = [count, start = std::move(callBackStart)](Skeletal::TrackEntry&) {
    if (*count == 0 && start) start();
  };
  entry.onComplete = [count, loopCount, done = std::move(callBack)](Skeletal::TrackEntry&) {
    ++*count;
    if (*count >= loopCount && done) done();
  };
}

void SetSlotColors(Skeletal::Skeleton& skeleton, std::span<const std::string> names, Engine::Color color) {
  for (const std::string& name : names) {
    if (Skeletal::Slot* slot = skeleton.FindSlot(name)) {
      slot->color = color;
    } else {
      Engine::Log::Error(Engine::Log::Format("Slot {0} was not found", name));
    }
  }
}

bool FadeStep(float& alpha, float target, float speed, float deltaTime) {
  // Each step covers a share of the remaining distance: from 0 to 1 at speed 5 and 0.02 s, the
  // share is 0.1, giving 0.1, then 0.19. Steps keep shrinking, so the snap below ends the fade,
  // here in frame 29. The clamp keeps a long frame from overshooting.
  alpha += (target - alpha) * std::clamp(speed * deltaTime, 0.0f, 1.0f);
  if (std::fabs(alpha - target) > kFadeArrival) return false;
  alpha = target;
  return true;
}

float Duration(const Skeletal::SkeletonData& data, std::string_view name) {
  if (const Skeletal::Animation* a = data.FindAnimation(name)) return a->duration;
  LogMissingAnimation(name);
  return 0;
}

}  // namespace Korvel::SpineAnimation::detail
