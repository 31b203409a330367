#pragma once
// Ease — the shapes a tween's progress can follow, each defined once.
//
//   Ease                          Linear and ten families (Sine ... Bounce), each In, Out and InOut
//   EaseValue(ease, t)            eased progress for t in 0–1 (Back and Elastic leave 0–1 on the way)
//   EaseValue(ease, t, a, p)      the same with Back's overshoot or Elastic's amplitude `a` and period `p`
//                                 (0 for either picks its default below)
//   EaseName(ease)                "OutQuad", ... for logs and test names
//
// Every ease answers exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween lands on its end value.
// Custom curves of key points live in Curve.h.
#include <cstdint>

namespace Tween {

enum class Ease : uint8_t {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

inline constexpr float kDefaultOvershoot = 1.70158f;  // Back: how far it swings past its ends
inline constexpr float kDefaultAmplitude = 1.0f;      // Elastic: height of the swing (values below 1 act as 1)
inline constexpr float kDefaultPeriod = 0.0f;         // Elastic: 0 picks 0.3 (In, Out) or 0.45 (InOut)

float EaseValue(Ease ease, float t);
float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period);
const char* EaseName(Ease ease);

}  // namespace Tween
