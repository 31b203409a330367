#pragma once
// Curve — a custom ease drawn through key points, as designers author them.
//
//   Curve({{0, 0, 0, 0}, {1, 1, 2, 0}})     keys of time, value, in-slope and out-slope (Hermite segments)
//   Curve::Linear({{0, 0}, {0.5f, 1}, {1, 0}})   straight lines between points
//   Curve::Smooth({{0, 0}, {0.3f, 0.8f}, {1, 1}}) slopes chosen so the curve flows through the points
//   curve.Evaluate(t)                       value at t; before the first key or after the last, the end values
//
// A tween eased by a curve takes its value at the tween's progress (0–1); the curve's values need not stay
// in 0–1 (a curve back to 0 makes a there-and-back tween). Keys are sorted by time when the curve is built.
#include <initializer_list>
#include <vector>

#include "Platform/Engine/Math.h"

namespace Tween {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inSlope = 0;   // slope arriving at the key
  float outSlope = 0;  // slope leaving the key
};

class Curve {
 public:
  Curve() = default;  // empty: evaluates as linear
  Curve(std::vector<CurveKey> keys);
  Curve(std::initializer_list<CurveKey> keys) : Curve(std::vector<CurveKey>(keys)) {}
  static Curve Linear(std::initializer_list<Engine::Vec2> points);
  static Curve Smooth(std::initializer_list<Engine::Vec2> points);

  float Evaluate(float t) const;
  const std::vector<CurveKey>& keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace Tween
