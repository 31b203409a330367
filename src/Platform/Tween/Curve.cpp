/*
 * Keeps keys in time order and evaluates them as cubic Hermite segments. Linear and Smooth differ
 * only in the slopes they derive from neighbouring points, so they sort the points first and then
 * share the same evaluation.
 */
#include "Platform/Tween/Curve.h"

#include <algorithm>

namespace Tween {

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  // The stable sort keeps keys of equal time in the order given, so two such keys make a jump from
  // the first value to the second.
  std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

Curve Curve::Linear(std::initializer_list<Engine::Vec2> points) {
  std::vector<Engine::Vec2> p(points);
  std::stable_sort(p.begin(), p.end(), [](Engine::Vec2 a, Engine::Vec2 b) { return a.x < b.x; });
  std::vector<CurveKey> keys(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    keys[i].time = p[i].x;
    keys[i].value = p[i].y;
    // Points at the same time leave the slope 0 instead of dividing by zero. For (0, 0), (0.5, 1),
    // (1, 0) the middle key arrives at slope 2 and leaves at -2.
    if (i > 0 && p[i].x > p[i - 1].x) keys[i].inSlope = (p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x);
    if (i + 1 < p.size() && p[i + 1].x > p[i].x) keys[i].outSlope = (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x);
  }
  return Curve(std::move(keys));
}

Curve Curve::Smooth(std::initializer_list<Engine::Vec2> points) {
  std::vector<Engine::Vec2> p(points);
  std::stable_sort(p.begin(), p.end(), [](Engine::Vec2 a, Engine::Vec2 b) { return a.x < b.x; });
  std::vector<CurveKey> keys(p.size());
  for (size_t i = 0; i < p.size(); ++i) {
    keys[i].time = p[i].x;
    keys[i].value = p[i].y;
    // Inner keys take the slope between their neighbours; the end keys stay flat, as an eased start and stop.
    if (i > 0 && i + 1 < p.size() && p[i + 1].x > p[i - 1].x) {
      float slope = (p[i + 1].y - p[i - 1].y) / (p[i + 1].x - p[i - 1].x);
      keys[i].inSlope = keys[i].outSlope = slope;
    }
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float t) const {
  if (keys_.empty()) return t;
  if (t <= keys_.front().time) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;
  // The two end checks leave t strictly inside the keys, so the key found has one before it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const CurveKey& k) { return v < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float u = (t - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1;
  float h10 = u3 - 2 * u2 + u;
  float h01 = -2 * u3 + 3 * u2;
  float h11 = u3 - u2;
  // Slopes are per unit of time while u runs 0 to 1, hence the factor span. Between (0, 0) and
  // (0.5, 1) with slopes 2, t = 0.25 gives 0.125 + 0.5 - 0.125 = 0.5.
  return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

}  // namespace Tween
