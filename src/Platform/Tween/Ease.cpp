#include "Platform/Tween/Ease.h"

#include <cmath>

namespace Tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;

enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };

float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// The "in" shape of each family; Out and InOut are its reflections (see EaseValue). Bounce is the one
// family whose natural definition is the "out" shape, so its "in" is written as the reflection instead.
float In(Family family, float t, float a, float p) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      return t <= 0 ? 0.0f : std::exp2(10 * t - 10);
    case Family::Circ:
      return 1 - std::sqrt(std::fmax(0.0f, 1 - t * t));
    case Family::Back:
      return (a + 1) * t * t * t - a * t * t;
    case Family::Elastic: {
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      // An amplitude below 1 cannot reach the ends; it falls back to the plain swing.
      float amplitude = a < 1 ? 1 : a;
      float shift = p / (2 * kPi) * std::asin(1 / amplitude);
      return -(amplitude * std::exp2(10 * (t - 1)) * std::sin((t - 1 - shift) * 2 * kPi / p));
    }
    case Family::Bounce:
      return 1 - OutBounce(1 - t);
  }
  return t;
}

}  // namespace

float EaseValue(Ease ease, float t) { return EaseValue(ease, t, 0, kDefaultPeriod); }

float EaseValue(Ease ease, float t, float overshootOrAmplitude, float period) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  int index = static_cast<int>(ease) - 1;
  auto family = static_cast<Family>(index / 3);
  int kind = index % 3;  // 0 in, 1 out, 2 in-out

  float a = overshootOrAmplitude;
  float p = period;
  if (family == Family::Back) {
    if (a == 0) a = kDefaultOvershoot;
    // The in-out swing keeps the same look at half the length by scaling the overshoot.
    if (kind == 2) a *= 1.525f;
  } else if (family == Family::Elastic) {
    if (a == 0) a = kDefaultAmplitude;
    if (p <= 0) p = kind == 2 ? 0.45f : 0.3f;
  }

  switch (kind) {
    case 0:
      return In(family, t, a, p);
    case 1:
      return 1 - In(family, 1 - t, a, p);
    default:
      return t < 0.5f ? In(family, 2 * t, a, p) / 2 : 1 - In(family, 2 - 2 * t, a, p) / 2;
  }
}

const char* EaseName(Ease ease) {
  static const char* const names[kEaseCount] = {
      "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
      "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
      "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
      "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};
  int i = static_cast<int>(ease);
  return i >= 0 && i < kEaseCount ? names[i] : "Unknown";
}

}  // namespace Tween
