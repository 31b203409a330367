/*
 * Builds the tween records behind the templates in Create.h, once those have turned values into
 * four-channel form and wrapped the getter and setter. NewRecord fills in what the kinds share,
 * and each Create function then adds the fields its kind needs. Punch and shake are worked out in
 * full here as lists of offsets that end on zero. Options set here, such as the ease, are starting
 * values that the returned handle can still change.
 */
#include "Platform/Tween/Create.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Log.h"
#include "Platform/Tween/detail/Record.h"

namespace Tween {
namespace detail {
namespace {

struct Made {
  uint32_t index;
  Record& r;
  Handle handle() const { return HandleAccess::Make(index); }
};

// Stores a negative duration as 0 with a warning, so r.duration is the value to rely on
// afterwards, not the argument.
Made NewRecord(Target target, Accessors access, Kind kind, float duration) {
  uint32_t index = Allocate();
  Record& r = S().at(index);
  r.kind = kind;
  r.AssignTarget(std::move(target));
  r.width = static_cast<uint8_t>(access.width);
  r.get = std::move(access.get);
  r.set = std::move(access.set);
  if (duration < 0) {
    Engine::Log::Warning("Tween: a negative duration plays as 0");
    duration = 0;
  }
  r.duration = duration;
  return {index, r};
}

// Gives the number of waypoints: 10 a second over 0.5 seconds makes 5. The minimum of 2 leaves one
// visible stroke plus the closing zero, and keeps the n - 1 divisor in the fades above zero.
int Strokes(float duration, int vibrato) {
  return std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * std::max(0.0f, duration))));
}

}  // namespace

Handle CreateLerp(Target target, Accessors access, Value end, float duration) {
  Made m = NewRecord(std::move(target), std::move(access), Kind::Lerp, duration);
  Record& r = m.r;
  r.given = end;
  return m.handle();
}

// With hasFrom set, the start is the given value, which is why FromTo can pass a setter without a
// getter.
Handle CreateFromTo(Target target, Accessors access, Value start, Value end, float duration) {
  Made m = NewRecord(std::move(target), std::move(access), Kind::Lerp, duration);
  Record& r = m.r;
  r.given = end;
  r.from = start;
  r.hasFrom = true;
  return m.handle();
}

Handle CreatePunch(Target target, Accessors access, Value punch, float duration, int vibrato, float elasticity,
                   bool snapping) {
  Made m = NewRecord(std::move(target), std::move(access), Kind::Waypoints, duration);
  Record& r = m.r;
  r.snapping = snapping;
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  int n = Strokes(duration, vibrato);
  // All waypoints begin as zero and the loop stops before the last, so that one stays zero and
  // brings the value back to its start.
  r.waypoints.assign(static_cast<size_t>(n), Value{});
  // Out to the full punch, then alternately back past the start (scaled by elasticity) and out again,
  // shrinking linearly to rest on the start value.
  for (int i = 0; i + 1 < n; ++i) {
    // With n = 4, a punch of 9 and elasticity 0.5, the offsets are 9, -3, 3 and 0. Elasticity 0
    // removes the backward swings.
    float fade = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
    float sign = i % 2 == 0 ? 1.0f : -elasticity;
    for (int c = 0; c < r.width; ++c) r.waypoints[i].v[c] = punch.v[c] * fade * sign;
  }
  r.ease = Ease::InOutSine;  // a spring's smooth swing
  return m.handle();
}

Handle CreateShake(Target target, Accessors access, float duration, Value strength, int vibrato, float randomness,
                   bool snapping, bool fadeOut) {
  Made m = NewRecord(std::move(target), std::move(access), Kind::Waypoints, duration);
  Record& r = m.r;
  r.snapping = snapping;
  // At 0 each stroke exactly reverses the one before; at 180 it may turn to any direction.
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  int n = Strokes(duration, vibrato);
  r.waypoints.assign(static_cast<size_t>(n), Value{});
  // Each stroke heads roughly back the way the last came, turned by up to `randomness` degrees; a second
  // angle does the same for z. The last waypoint stays zero: the shake ends on its start value.
  float angle = NextRandom01() * 360.0f;
  float depth = NextRandom01() * 360.0f;
  for (int i = 0; i + 1 < n; ++i) {
    if (i > 0) {
      angle += 180.0f + (NextRandom01() * 2 - 1) * randomness;
      depth += 180.0f + (NextRandom01() * 2 - 1) * randomness;
    }
    // Without fadeOut the strokes keep full strength until the last waypoint, which is zero either
    // way.
    float fade = fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.0f;
    float a = angle * Engine::kDeg2Rad, d = depth * Engine::kDeg2Rad;
    // x and y share one angle, so they trace a circle scaled by strength, while z swings on its
    // own angle.
    float dir[3] = {std::cos(a), std::sin(a), std::cos(d)};
    for (int c = 0; c < r.width && c < 3; ++c) r.waypoints[i].v[c] = strength.v[c] * dir[c] * fade;
  }
  r.ease = Ease::OutQuad;
  return m.handle();
}

Handle CreateJump(Target target, Accessors access, Value end, float power, int count, float duration) {
  Made m = NewRecord(std::move(target), std::move(access), Kind::Jump, duration);
  Record& r = m.r;
  r.given = end;
  r.jumpPower = power;
  // A count of zero or less becomes a single hop.
  r.jumpCount = std::max(1, count);
  r.ease = Ease::Linear;
  return m.handle();
}

Handle CreatePath(Target target, Accessors access, std::vector<Engine::Vec3> points, float duration, PathType type) {
  Made m = NewRecord(std::move(target), std::move(access), Kind::Path, duration);
  Record& r = m.r;
  r.pathPoints = std::move(points);
  r.pathType = type;
  r.ease = Ease::Linear;
  return m.handle();
}

}  // namespace detail

// The wait is held entirely in the delay, with a duration of 0 and no accessors. The callback
// occupies the onComplete slot, so a later OnComplete on this handle replaces it.
Handle DelayedCall(float seconds, std::function<void()> callback, Target target) {
  using namespace detail;
  Made m = NewRecord(std::move(target), Accessors{}, Kind::Call, 0);
  Record& r = m.r;
  r.delay = std::max(0.0f, seconds);
  r.onComplete = std::move(callback);  // runs as the call
  r.ease = Ease::Linear;
  return m.handle();
}

}  // namespace Tween
