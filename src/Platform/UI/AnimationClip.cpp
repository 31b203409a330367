/*
 * Builds clips through chained calls and evaluates their curves. Curve sorts its keys by time, and
 * Evaluate relies on that order to find the two keys around a time.
 */
#include "Platform/UI/AnimationClip.h"

#include <algorithm>

namespace Engine::UI {

float AnimationCurve::Evaluate(float t) const {
  if (keys.empty()) return 0;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // With sorted keys, a numeric t now lies strictly between the first and last times, so it - 1 is
  // valid. For keys (0, 10) and (2, 20) at t = 0.5, u is 0.25: Linear gives 12.5, while Smooth
  // turns u into 0.15625 and gives 11.5625.
  auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *it;
  const Keyframe& a = *(it - 1);
  float span = b.time - a.time;
  float u = span > 0 ? (t - a.time) / span : 1.0f;
  switch (interpolation) {
    case Interpolation::Constant:
      return a.value;
    case Interpolation::Smooth:
      u = u * u * (3 - 2 * u);
      break;
    case Interpolation::Linear:
      break;
  }
  return a.value + (b.value - a.value) * u;
}

AnimationClip& AnimationClip::Curve(std::string path, AnimProperty property, std::vector<Keyframe> keys,
                                    AnimationCurve::Interpolation interpolation) {
  // Stable, so two keys at one time keep their given order and form a step; inside the curve, that
  // exact time yields the later key.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  CurveBinding binding;
  binding.path = std::move(path);
  binding.property = property;
  binding.curve.keys = std::move(keys);
  binding.curve.interpolation = interpolation;
  curves.push_back(std::move(binding));
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(functionName);
  events.push_back(std::move(e));
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return *this;
}

float AnimationClip::length() const {
  // Negative means no length was set; an explicit 0 is kept.
  if (length_ >= 0) return length_;
  float end = 0;
  for (const auto& c : curves)
    if (!c.curve.keys.empty()) end = std::max(end, c.curve.keys.back().time);
  for (const auto& e : events) end = std::max(end, e.time);
  return end;
}

}  // namespace Engine::UI
