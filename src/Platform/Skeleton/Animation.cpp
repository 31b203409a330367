#include "Platform/Skeleton/Animation.h"

#include <algorithm>
#include <cmath>

namespace Skeletal {

namespace {
float BezierCoord(float s, float p1, float p2) {
  // B(s) with end points 0 and 1: 3(1-s)^2 s p1 + 3(1-s) s^2 p2 + s^3
  float r = 1 - s;
  return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}
float BezierSlope(float s, float p1, float p2) {
  float r = 1 - s;
  return 3 * r * r * p1 + 6 * r * s * (p2 - p1) + 3 * s * s * (1 - p2);
}
}  // namespace

float Curve::Evaluate(float u) const {
  switch (type) {
    case Type::Linear:
      return u;
    case Type::Stepped:
      return u >= 1 ? 1.0f : 0.0f;
    case Type::Bezier:
      break;
  }
  if (u <= 0) return 0;
  if (u >= 1) return 1;
  // x(s) is monotonic for control x in 0–1: Newton steps, falling back to bisection when a step leaves
  // the bracket or the slope flattens.
  float lo = 0, hi = 1, s = u;
  for (int i = 0; i < 12; ++i) {
    float x = BezierCoord(s, cx1, cx2) - u;
    if (std::abs(x) < 1e-6f) break;
    if (x > 0)
      hi = s;
    else
      lo = s;
    float slope = BezierSlope(s, cx1, cx2);
    float next = slope > 1e-6f ? s - x / slope : -1;
    s = (next > lo && next < hi) ? next : (lo + hi) * 0.5f;
  }
  return BezierCoord(s, cy1, cy2);
}

int CurveTimeline::valueCount() const {
  switch (kind) {
    case TimelineKind::Rotate:
      return 1;
    case TimelineKind::Translate:
    case TimelineKind::Scale:
      return 2;
    case TimelineKind::Color:
      return 4;
  }
  return 1;
}

void CurveTimeline::Sample(float time, float out[4]) const {
  const int n = valueCount();
  if (keys.empty()) {
    for (int i = 0; i < n; ++i) out[i] = 0;
    return;
  }
  if (time <= keys.front().time) {
    for (int i = 0; i < n; ++i) out[i] = keys.front().values[i];
    return;
  }
  if (time >= keys.back().time) {
    for (int i = 0; i < n; ++i) out[i] = keys.back().values[i];
    return;
  }
  // First key after `time`; timelines are short, but binary search keeps long ones cheap too.
  auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *it;
  const CurveKey& a = *(it - 1);
  float span = b.time - a.time;
  float f = a.curve.Evaluate(span > 0 ? (time - a.time) / span : 1.0f);
  for (int i = 0; i < n; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * f;
}

int KeyIndexAt(const std::vector<float>& times, float t) {
  auto it = std::upper_bound(times.begin(), times.end(), t);
  return it == times.begin() ? 0 : static_cast<int>(it - times.begin()) - 1;
}

int AttachmentTimeline::KeyAt(float time) const { return KeyIndexAt(times, time); }
int DrawOrderTimeline::KeyAt(float time) const { return KeyIndexAt(times, time); }

}  // namespace Skeletal
