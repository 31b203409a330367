#pragma once
// What the two controllers and MixSkinManager do to a skeleton once it is ready, written once.
//
//   MixSkins(player, names)           one new skin named names[0] holding the listed skins (later ones
//                                     win); shown with the slots in setup pose, posed at once
//   Attach(entry, callBack, start)    parameterless actions on complete (every loop end) and start
//   AttachLoopCount(entry, n, ...)    start only at the first start; complete from the n-th completion on
//   SetSlotColors(skeleton, names, c) every named slot; a missing one is logged and skipped
//   FadeStep(alpha, target, speed, dt)   one frame of the opacity fade; true in the frame it arrives
//   Duration(data, name)              seconds; logs "{name} is null" and answers 0 when missing
//   LogMissingAnimation(name)         the "{name} is null" line
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Engine/Math.h"
#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/SkeletonPlayer.h"

namespace Korvel::SpineAnimation::detail {

using Action = std::function<void()>;

// The fade snaps to its target from this close.
inline constexpr float kFadeArrival = 0.05f;

void MixSkins(Skeletal::SkeletonPlayer& player, std::span<const std::string> names);
void Attach(Skeletal::TrackEntry& entry, Action callBack, Action callBackStart);
void AttachLoopCount(Skeletal::TrackEntry& entry, int loopCount, Action callBack, Action callBackStart);
void SetSlotColors(Skeletal::Skeleton& skeleton, std::span<const std::string> names, Engine::Color color);
bool FadeStep(float& alpha, float target, float speed, float deltaTime);
float Duration(const Skeletal::SkeletonData& data, std::string_view name);
void LogMissingAnimation(std::string_view name);
void LogMissingSkin(std::string_view name);

}  // namespace Korvel::SpineAnimation::detail
